#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "page_kit/pictures/picture.h"

class QAbstractButton;

namespace imaging {

// A small square picture slot, a quarter of its window wide (or less, when
// its owner has less room), whose owner
// picks and clears the picture itself: the label while empty, else the
// picture with a red close mark at its top right corner.
class ImagePickerHolder final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QString label{};
        std::optional<QString> file{};
        std::function<void()> onPick{};
        std::function<void()> onClear{};
    };

    explicit ImagePickerHolder(Params params, QWidget* parent = nullptr);
    void setParams(Params params);

    // The most the side may take besides the quarter of the window, for an
    // owner that has less room than that; none: the quarter alone.
    void setLargestSide(std::optional<int> side);

    QAbstractButton* clearButton() const { return clear_; }
    bool showsPicture() const { return params_.file.has_value(); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int side() const;
    void followWindow();

    Params params_;
    Picture picture_;
    QAbstractButton* clear_;
    QPointer<QWidget> followed_;
    std::optional<int> largestSide_;
};

}  // namespace imaging
