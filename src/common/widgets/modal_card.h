#pragma once

#include <QColor>
#include <QMargins>
#include <QWidget>
#include <any>
#include <functional>
#include <optional>

namespace widgets {

// How a modal card closed: empty when it closed without a result.
using DialogResult = std::any;
using DialogCallback = std::function<void(const DialogResult&)>;

// The surface of a card.
struct CardLook {
    QColor fill = Qt::white;
    qreal cornerRadius = 20;
    std::optional<QColor> border;
};

// A card shown in its window over a blurred copy of what is behind it. It
// closes once, with a result or without one (its close button, a tap outside,
// Escape), and whoever opened it hears which through the callback.
class ModalCard : public QWidget {
    Q_OBJECT
public:
    explicit ModalCard(QWidget* parent = nullptr);

    // Shows the card over the window of `context` (none: the current window,
    // see OverlayHost::currentWindow). From then on the window's overlay host
    // owns the card and deletes it after it closes. A card opens once.
    void open(QWidget* context, DialogCallback onClosed = {});

    // Closes the card; the callback runs after the card left the screen, so it
    // may open the next one. Later calls do nothing.
    void closeWith(DialogResult result);
    void dismiss() { closeWith({}); }
    bool isClosed() const { return closed_; }

    // Whether a tap outside the card or Escape closes it; true unless changed.
    bool isDismissible() const { return dismissible_; }
    void setDismissible(bool dismissible) { dismissible_ = dismissible; }

    // The widest the card gets; narrower windows make it narrower.
    virtual int preferredWidth() const = 0;
    // Space kept free between the card and the window's edges.
    QMargins outerMargins() const { return outerMargins_; }
    // The widget that takes the keyboard when the card opens; with none, the
    // first Tab enters the card.
    virtual QWidget* initialFocus() const { return nullptr; }

    const CardLook& look() const { return look_; }

signals:
    void closing();

protected:
    void setLook(const CardLook& look);
    void setOuterMargins(const QMargins& margins) { outerMargins_ = margins; }
    void paintEvent(QPaintEvent* event) override;
    // QWidget::close() on a card dismisses it like its close button.
    void closeEvent(QCloseEvent* event) override;

private:
    CardLook look_;
    QMargins outerMargins_{16, 16, 16, 16};
    bool dismissible_ = true;
    bool opened_ = false;
    bool closed_ = false;
    DialogCallback onClosed_;
};

}  // namespace widgets
