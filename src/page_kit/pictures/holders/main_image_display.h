#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "page_kit/pictures/picture.h"

namespace widgets {
class ActionButton;
class EmptyHolder;
}  // namespace widgets

namespace imaging {

// The large panel of the picture holder: the main picture covering it, or
// the empty-state message. While the pointer is over a picture a dark veil
// offers "ویرایش", "اشتراک" and "حذف".
class MainImageDisplay final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        std::optional<QString> imagePath{};
        std::function<void()> onEdit{};
        std::function<void()> onDelete{};
        std::function<void()> onShare{};
    };

    static constexpr int kHeight = 250;

    explicit MainImageDisplay(Params params, QWidget* parent = nullptr);
    void setParams(Params params);

    bool isHovered() const { return isHovered_; }
    bool showsActions() const;
    widgets::ActionButton* editButton() const { return edit_; }
    widgets::ActionButton* shareButton() const { return share_; }
    widgets::ActionButton* deleteButton() const { return delete_; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();

    Params params_;
    Picture picture_;
    bool isHovered_ = false;
    widgets::EmptyHolder* empty_;
    widgets::EmptyHolder* broken_;
    QWidget* actions_;
    widgets::ActionButton* edit_;
    widgets::ActionButton* share_;
    widgets::ActionButton* delete_;
};

}  // namespace imaging
