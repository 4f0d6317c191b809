#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFuture>
#include <QMargins>
#include <functional>
#include <optional>

#include "box_tween.h"
#include "common/widgets/brand.h"

template <typename T>
class QFutureWatcher;

namespace widgets {

class Spinner;
struct ButtonContent;

// A button whose action runs asynchronously: it shows a spinner until the
// action's future finishes, ignores taps meanwhile, and clears the spinner
// however the action ends. A failure, thrown at once or carried by the
// future, is recorded with the button's label in its title and shown on
// the page. Narrower than 100 it shows only its icon.
class DynamicButton final : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        std::function<QFuture<void>()> onPressed{};
        QString icon{};  // a Material icon name; none when empty
        QString label{};
        QColor backgroundColor = kBrandColor;
        QColor iconColor = Qt::white;
        int height = 40;
        std::optional<int> width{};  // none: as wide as the content
        int iconSize = 17;
        qreal borderRadius = 10;
        QMargins margin{3, 3, 3, 3};
        QMargins padding{5, 0, 5, 0};
        QColor textColor = Qt::white;
        int fontSize = 14;
        std::optional<QColor> borderColor{};
    };

    // Below this width the label gives way to the icon.
    static constexpr int kLabelWidth = 100;

    explicit DynamicButton(Params params, QWidget* parent = nullptr);
    ~DynamicButton() override;

    const Params& params() const { return params_; }
    // Keeps a running action and its spinner.
    void setParams(Params params);
    bool isLoading() const { return loading_; }
    // The label is drawn at the current width.
    bool showsLabel() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void run();
    void finish();
    void report(const std::exception_ptr& error);
    void setLoading(bool loading);
    void apply();
    ButtonContent content(bool withLabel) const;
    QSize targetSize() const;
    QRectF buttonRect() const;

    Params params_;
    bool loading_ = false;
    Spinner* spinner_;
    QFutureWatcher<void>* watcher_;
    BoxTween tween_;
};

}  // namespace widgets
