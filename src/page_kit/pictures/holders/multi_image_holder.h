#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "page_kit/pictures/image_services.h"
#include "image_list_tools.h"

namespace imaging {

class ImageGalleryStrip;
class MainImageDisplay;

// The pictures of a ware: the main picture large, with edit, share and
// delete under the pointer, and below it a strip of every picture and a tile
// that adds one through the compression dialog. It keeps no pictures of its
// own: each action reports one change to the owner, which keeps the list,
// the main picture and the pictures to delete, and hands them back through
// setParams.
class MultiImageHolder final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        std::optional<QString> mainImagePath{};
        QStringList images{};
        std::function<void(const ImagesChange&)> onImagesChanged{};
    };

    explicit MultiImageHolder(Params params, ImageServices services = {}, QWidget* parent = nullptr);
    void setParams(Params params);

    MainImageDisplay* mainDisplay() const { return display_; }
    ImageGalleryStrip* strip() const { return strip_; }

    // The actions, as the panel's buttons and the strip's tiles start them.
    void _pickImage();
    void _editImage();
    void _deleteImage();
    void _shareImage();

private:
    void selectImage(const QString& path);
    void report(const ImagesChange& change);

    Params params_;
    ImageServices services_;
    MainImageDisplay* display_;
    ImageGalleryStrip* strip_;
};

}  // namespace imaging
