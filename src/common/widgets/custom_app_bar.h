#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

#include "common/screen_type.h"

namespace widgets {

class BackButton;
class CText;

// The bar at the top of a page: its title in white over the brand gradient,
// the actions wrapping at the end side. In a page that can be left (see
// BackTarget) it leads with a back button, at every width, beside the title;
// a back button given among the actions takes that same place, so every
// page has its way back in one spot. It is 60 high in the wide layout and
// 100 in the others, following the window as it is resized; its corners are
// round only on the home page, which asks for them.
class CustomAppBar final : public QWidget {
    Q_OBJECT
public:
    enum class Corners { square, round };
    // Below the bar its shadow falls on the page; the bar's widget reaches that far.
    static constexpr int kShadowRoom = 8;

    explicit CustomAppBar(const QString& title, const QList<QWidget*>& actions = {}, Corners corners = Corners::square,
                          int height = 60, QWidget* parent = nullptr);

    static int preferredHeight(common::ScreenType layout, int wideHeight = 60);
    // The bar's height for its window's width now, without the shadow.
    int preferredHeight() const;
    bool hasRoundedCorners() const { return corners_ == Corners::round; }
    QString title() const;
    void setTitle(const QString& title);
    // A plain fill in place of the brand gradient (a purchase bill is red); none: the gradient.
    void setColor(const std::optional<QColor>& color);
    const std::optional<QColor>& color() const { return color_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Its height follows the window, not its own width.
    bool hasHeightForWidth() const override { return false; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void followWindow();
    // Shown when the bar is: the page it stands in may have been pushed or
    // uncovered since.
    void offerBack();
    // Splits the row's width between the title and the actions.
    void shareRow();

    Corners corners_;
    int wideHeight_;
    CText* title_;
    BackButton* back_ = nullptr;     // offered to a page that can be left
    BackButton* ownBack_ = nullptr;  // the page's own, given among the actions
    std::optional<QColor> color_;
    QWidget* actionBox_;
    QPointer<QWidget> window_;
};

}  // namespace widgets
