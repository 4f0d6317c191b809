#pragma once

#include <QObject>
#include <functional>

#include "screens/notice_screen/services/notice_store.h"
#include "screens/notice_screen/widgets/notice_tile_painter.h"

namespace notice {

class NoticePictures;

// What a tile shows of a stored notice. Its picture is taken when it is
// already here; otherwise it is fetched, and `onPicture` runs when it came,
// unless `context` is gone.
NoticeTileLook lookOf(const model::Notice& notice, NoticePictures& pictures, const QObject* context,
                      const std::function<void()>& onPicture);

}  // namespace notice
