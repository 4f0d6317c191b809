#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/files/pickers.h"
#include "page_kit/pictures/picture.h"

class QAbstractButton;
class QLabel;

namespace widgets {
class EmptyHolder;
class Spinner;
}  // namespace widgets

namespace imaging {

// One picture slot, as the customer and operator editors hold a picture: an
// empty slot that picks a file when tapped, or the picture with a delete
// button. It hands the picked path to its owner unchanged (the owner copies
// the file when it saves) and deletes no file.
class ItemImageHolder final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        std::optional<QString> imagePath{};  // the empty text counts as none
        std::function<void(const std::optional<QString>&)> onChanged{};
    };

    explicit ItemImageHolder(Params params, app::PathPicker pickFile = app::pickPictureWithDialog,
                             QWidget* parent = nullptr);
    void setParams(Params params);

    bool isLoading() const { return isLoading_; }
    bool showsPicture() const;
    // The picture could not be read; its message stands in its place.
    bool showsLoadFailure() const;
    QAbstractButton* deleteButton() const { return delete_; }

    // Starts a pick; only an empty slot picks.
    void chooseImageFunction();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool hasPath() const;
    void refresh();
    void recordLoadFailure();
    QRect area() const;

    Params params_;
    app::PathPicker pickFile_;
    Picture picture_;
    bool isLoading_ = false;
    std::optional<QString> recordedFailure_;  // the path whose failure is recorded
    QWidget* loading_;
    QWidget* empty_;
    widgets::EmptyHolder* broken_;
    QAbstractButton* delete_;
};

}  // namespace imaging
