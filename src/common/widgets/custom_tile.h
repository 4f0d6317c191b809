#pragma once

#include <QColor>
#include <QIcon>
#include <QPoint>
#include <QWidget>
#include <functional>

#include "brand.h"

class QAbstractButton;
class QTimer;
class QVariantAnimation;

namespace widgets {

class MyListTile;
class SlideActionButton;

// A list row on a white card that slides aside to uncover its actions at the
// end side: "جزئیات" when there is a details action, and always "حذف". The
// pane opens by dragging the row, a right click, a long press or the menu
// key (Shift+F10); dragging the row beyond three quarters of its width
// dismisses it and deletes without asking again.
class CustomTile final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        std::function<void()> onDelete{};
        qreal waveHeight = 60;
        QColor color = kBrandColor;
        QString subtitle{};
        QString title{};
        QString trailingValue{};
        QString trailingLabel{};
        QString trailingSecondLine{};
        QString caption{};
        QIcon icon{};
        std::function<void()> onDetails{};
        std::function<void()> onTap{};
        bool slideEnabled = true;
        bool tapOpensActions = false;
    };

    static constexpr int kMaxWidth = 550;

    explicit CustomTile(Params params, QWidget* parent = nullptr);
    ~CustomTile() override;

    // A rebuild of the page: new texts and actions, and an open pane closes.
    void setParams(Params params);
    const Params& params() const { return params_; }

    bool actionsOpen() const { return open_; }
    void openActions();
    void closeActions();
    void toggleActions();

    // The share of the row's width the pane takes when open.
    qreal paneShare() const { return params_.onDetails ? 0.4 : 0.2; }
    // How far the row has slid aside, in pixels.
    qreal slideOffset() const { return offset_; }
    QAbstractButton* detailsButton() const;
    QAbstractButton* deleteButton() const;
    MyListTile* listTile() const { return listTile_; }

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Card;

    int paneWidth() const;
    void setOffset(qreal offset);
    void slideTo(qreal offset, int milliseconds);
    void settleAfterDrag();
    void dismiss();
    void activate();
    void runAction(const std::function<void()>& action);
    void place();

    Params params_;
    // The pane lies under the card, so it is made first.
    QWidget* pane_;
    SlideActionButton* details_;
    SlideActionButton* delete_;
    Card* card_;
    MyListTile* listTile_;
    QVariantAnimation* slide_;
    QVariantAnimation* collapse_;
    QTimer* longPress_;

    qreal offset_ = 0;
    bool open_ = false;
    bool dismissed_ = false;
    // The pointer: where it went down, where the row was then, what it did since.
    QPoint pressPosition_;
    qreal pressOffset_ = 0;
    bool pressed_ = false;
    bool dragging_ = false;
    bool longPressed_ = false;
};

}  // namespace widgets
