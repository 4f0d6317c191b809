#pragma once

#include <QList>
#include <QWidget>
#include <functional>

class QLabel;
class QVariantAnimation;
class QScrollArea;
class QVBoxLayout;

namespace widgets {
class CustomTile;
class EmptyHolder;
}

namespace bill {

// The frame of a bill's line and payment lists: a header with the list's
// name, total and count that folds the rows between a share of the window's
// height, where they scroll, and their full length.
class FoldingListBox final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString name{};
        qreal foldedShare = 0.3;  // of the window's height
        QString emptyText{};
        QString emptyIcon{};  // a Material icon name
    };

    static constexpr int kWidth = 450;
    static constexpr int kFoldMs = 500;

    explicit FoldingListBox(Params params, QWidget* parent = nullptr);

    void setHeader(double total, int count);
    // Takes the rows, top to bottom; the placeholder shows when there are none.
    void setRows(const QList<widgets::CustomTile*>& rows);
    // Keeps the first `count` rows as they are, drops those past them and
    // adds `make(place)` at each place beyond the rows there were: a list
    // that grew or shrank at its end makes no row it already shows.
    void setRowCount(int count, const std::function<widgets::CustomTile*(int place)>& make);

    bool isFolded() const { return folded_; }
    void toggleFolded();

    QWidget* header() const { return header_; }
    QString totalText() const;
    QString countText() const;
    QList<widgets::CustomTile*> rows() const { return rows_; }
    widgets::EmptyHolder* placeholder() const { return placeholder_; }
    // The height the rows get now: the folded share, or all they need.
    int bodyHeight() const;
    QScrollArea* body() const { return scroll_; }
    QSize sizeHint() const override { return {kWidth, QWidget::sizeHint().height()}; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fold(bool animated);
    void dropRowsFrom(int place);
    void appendRow(widgets::CustomTile* row);
    void rowsChanged();

    Params params_;
    QWidget* header_;
    QLabel* total_;
    QLabel* count_;
    QLabel* arrow_;
    QScrollArea* scroll_;
    QWidget* content_;
    QVBoxLayout* rowsLayout_;
    widgets::EmptyHolder* placeholder_;
    QVariantAnimation* animation_;
    QList<widgets::CustomTile*> rows_;
    bool folded_ = true;
    QWidget* watchedWindow_ = nullptr;
};

}  // namespace bill
