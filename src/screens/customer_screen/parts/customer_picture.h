#pragma once

#include <QRectF>
#include <optional>
#include <string>

#include "page_kit/pictures/picture.h"

class QPainter;

namespace customer {

// A customer's picture as the panels and the card show it: the file at
// `image`, the placeholder when there is none or the file is gone, or a
// failure when the file is there but holds no picture.
struct CustomerPicture {
    enum class State { placeholder, picture, broken };

    static CustomerPicture load(const std::optional<std::string>& image, int longestSide = 900);

    // The picture over the whole rectangle, or the placeholder's person.
    void paintCover(QPainter& painter, const QRectF& rect) const;
    // A circle: the person on grey beneath, the picture over it.
    void paintAvatar(QPainter& painter, const QRectF& circle) const;

    State state = State::placeholder;
    imaging::Picture picture{};
};

}  // namespace customer
