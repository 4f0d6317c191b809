#pragma once

#include <QColor>
#include <QStyledItemDelegate>
#include <optional>

#include "list_row.h"

namespace widgets {

// The parts of a row a model gives, by role.
enum ListRowRole {
    TitleRole = Qt::DisplayRole,
    IconRole = Qt::DecorationRole,
    SubtitleRole = Qt::UserRole + 256,
    TrailingValueRole,
    TrailingLabelRole,
    TrailingSecondLineRole,
    CaptionRole,
    IconColorRole,
    WaveColorRole,  // the card's band, over the delegate's own colour
    BorderColorRole,  // a selected card's outline, when the delegate has no selected look
};

ListRow listRowAt(const QModelIndex& index);

// Paints the rows of a long list the way the row controls look, one painted
// row per visible record rather than one control per record. Lists of many
// thousand rows turn on QListView::setUniformItemSizes: the view then lays
// out at once whatever the count, every row as high as the first, and a long
// title keeps to one line.
class ListRowDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Look {
        plain,  // CListTile
        card,   // the card of CustomTile, with its waves
    };

    explicit ListRowDelegate(Look look, QObject* parent = nullptr);

    void setWave(const QColor& color, qreal height);
    // A selected card shows this wave colour inside a border of its own.
    void setSelectedLook(const QColor& wave, const QColor& border);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int rowWidth(const QStyleOptionViewItem& option) const;
    QRect rowRect(const QRect& item) const;

    Look look_;
    ListRowOptions options_;
    QColor waveColor_;
    qreal waveHeight_ = 60;
    std::optional<QColor> selectedWave_;
    std::optional<QColor> selectedBorder_;
};

}  // namespace widgets
