#pragma once

#include <QAbstractButton>
#include <QScrollArea>
#include <QStringList>
#include <functional>
#include <optional>

#include "page_kit/pictures/picture.h"

class QHBoxLayout;

namespace imaging {

// One square of the strip: a thumbnail, framed and ticked when it is the
// main picture, or the tile that adds a picture.
class GalleryTile final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int kSide = 80;

    // A thumbnail of `path`; none makes the add tile.
    explicit GalleryTile(std::optional<QString> path, QWidget* parent = nullptr);

    const std::optional<QString>& path() const { return path_; }
    bool isSelected() const { return selected_; }
    void setSelected(bool selected);

    QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QString> path_;
    Picture picture_;
    bool selected_ = false;
};

// The row of thumbnails under the main picture, in the order of the list,
// with the add tile after them; it scrolls sideways when it overflows.
class ImageGalleryStrip final : public QScrollArea {
    Q_OBJECT
public:
    struct Params {
        QStringList images{};
        std::optional<QString> selectedPath{};
        std::function<void(const QString&)> onSelect{};
        std::function<void()> onAdd{};
    };

    explicit ImageGalleryStrip(Params params, QWidget* parent = nullptr);
    void setParams(Params params);

    // The thumbnails in order, then the add tile.
    QList<GalleryTile*> tiles() const;
    GalleryTile* addTile() const { return addTile_; }

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    Params params_;
    QHBoxLayout* row_;
    GalleryTile* addTile_;
};

}  // namespace imaging
