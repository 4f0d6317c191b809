#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "box.h"

namespace dorv {

// Follows a box for a screen: every change event of the box calls every
// listener once, in a later turn than the change. It subscribes to the box
// only while it has listeners.
class BoxListenable {
public:
    using ListenerId = uint64_t;

    explicit BoxListenable(std::shared_ptr<BoxImpl> box) : box_(std::move(box)) {}
    ~BoxListenable();
    BoxListenable(const BoxListenable&) = delete;
    BoxListenable& operator=(const BoxListenable&) = delete;

    ListenerId addListener(std::function<void()> callback);
    void removeListener(ListenerId id);
    BoxImpl& value() const { return *box_; }

private:
    std::shared_ptr<BoxImpl> box_;
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    std::optional<ChangeNotifier::SubscriptionId> subscription_;
    ListenerId nextId_ = 1;
};

}  // namespace dorv
