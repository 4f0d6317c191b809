#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace dorv {
class BoxImpl;
}

namespace services {

// A subscription to a box's changes, cancelled when this goes.
class BoxWatch {
public:
    BoxWatch() = default;
    BoxWatch(std::shared_ptr<dorv::BoxImpl> box, uint64_t id);
    ~BoxWatch();
    BoxWatch(BoxWatch&& other) noexcept;
    BoxWatch& operator=(BoxWatch&& other) noexcept;
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;

private:
    void cancel();

    std::shared_ptr<dorv::BoxImpl> box_;
    uint64_t id_ = 0;
};

// An open box of any record type, as a page follows it.
class WatchedBox {
public:
    explicit WatchedBox(std::shared_ptr<dorv::BoxImpl> box);

    const std::string& name() const;
    // Calls onChange once for the changes of the box in one turn of the
    // event loop (a write of many records is one change), in a later turn
    // than the changes, for as long as the watch is kept.
    [[nodiscard]] BoxWatch watch(std::function<void()> onChange) const;

protected:
    // A write batch gathers writes for the box it names.
    friend class WriteBatch;

    std::shared_ptr<dorv::BoxImpl> box_;
};

}  // namespace services
