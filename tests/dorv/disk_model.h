#pragma once

// DiskModel follows the file calls made in one folder (a FaultFileSystem
// reports them) and tells what a power cut may leave there, from the syncs
// actually made: each file's bytes as of its last flush (fdatasync), the
// folder's entries as of its last sync; of what came since, any part: the
// folder's later changes up to any one of them, and of each file any prefix
// of what was written after its flush, maybe with zeros or garbage in place
// of its unflushed bytes.
//
//   dorv::test::DiskModel disk(dir, dorv::test::DiskModel::Bytes::kept);
//   fs.track(&disk);              // the FaultFileSystem reports to it
//   auto image = disk.powerCut(rng);  // the folder's files after a cut
//
// A model that keeps bytes copies each file's bytes at its flush and at its
// removal, so it can always tell. One told by events from another process
// (`apply`, fed what a `tap` sent there) knows only lengths, reads the
// files as they are, and gives nothing when they no longer hold what it
// needs (a file removed, or cut shorter than its flushed length).

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dorv/file_system.h"

namespace dorv::test {

// A folder's files by name (lock files aside) and their bytes.
using Image = std::map<std::string, std::vector<uint8_t>>;

inline Image imageOf(const std::string& dir) {
    Image image;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".lock") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        image[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return image;
}

// Puts the image's files in the folder in place of the files there.
inline void placeImage(const Image& image, const std::string& dir) {
    std::filesystem::create_directories(dir);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file()) std::filesystem::remove(entry.path());
    for (const auto& [name, bytes] : image) {
        std::ofstream out(dir + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

// One change the model follows, small enough to send whole through a pipe.
struct DiskEvent {
    enum Kind : uint32_t { opened, renamed, removed, flushed, synced };
    Kind kind = opened;
    uint32_t creates = 0;  // opened: the open creates the file when missing
    int64_t node = -1;     // flushed: the file's node
    int64_t length = 0;    // flushed: the bytes the flush made durable
    char name[64] = {};
    char to[64] = {};      // renamed: the new name
};

class DiskModel {
public:
    enum class Bytes { kept, lengthsOnly };

    DiskModel(std::string dir, Bytes bytes) : dir_(std::move(dir)), keepsBytes_(bytes == Bytes::kept) {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            if (entry.is_regular_file() && entry.path().extension() != ".lock")
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const auto& name : names) {
            const int64_t node = link(name);
            nodes_[node].durable = static_cast<int64_t>(std::filesystem::file_size(dir_ + "/" + name));
            if (keepsBytes_) nodes_[node].durableBytes = read(name);
        }
        durableNames_ = names_;
    }

    // Hears every change as an event (to send it to another process's model).
    void tap(std::function<void(const DiskEvent&)> tap) { tap_ = std::move(tap); }

    bool isFolder(const std::string& path) const { return std::filesystem::path(path) == std::filesystem::path(dir_); }
    // The name of `path` when it lies in the folder, else empty.
    std::string nameOf(const std::string& path) const {
        if (std::filesystem::path(path).parent_path() != std::filesystem::path(dir_)) return {};
        const std::string name = std::filesystem::path(path).filename().string();
        return name.ends_with(".lock") ? std::string() : name;
    }

    // The calls, after they succeeded (a removal or a rename over a file
    // also before, so that the bytes it unlinks are kept).
    int64_t opened(const std::string& name, bool creates) {
        DiskEvent event{DiskEvent::opened, creates};
        copyName(event.name, name);
        return tell(event);
    }
    void aboutToUnlink(const std::string& name) {
        const std::lock_guard lock(mutex_);
        const auto it = names_.find(name);
        if (keepsBytes_ && it != names_.end()) nodes_[it->second].lastBytes = read(name);
    }
    void renamed(const std::string& from, const std::string& to) {
        DiskEvent event{DiskEvent::renamed};
        copyName(event.name, from);
        copyName(event.to, to);
        tell(event);
    }
    void removed(const std::string& name) {
        DiskEvent event{DiskEvent::removed};
        copyName(event.name, name);
        tell(event);
    }
    // `length`: the file's length before its flush began.
    void flushed(int64_t node, int64_t length) {
        DiskEvent event{DiskEvent::flushed};
        event.node = node;
        event.length = length;
        tell(event);
    }
    void synced() { tell(DiskEvent{DiskEvent::synced}); }

    // Follows one change; gives the node an open concerns.
    int64_t apply(const DiskEvent& event) {
        const std::lock_guard lock(mutex_);
        return applyLocked(event);
    }

    // The folder's files after a power cut now, or nothing when this model
    // cannot tell them.
    std::optional<Image> powerCut(std::mt19937_64& rng) const {
        const std::lock_guard lock(mutex_);
        // The folder's changes since its last sync reached the disk up to one of them.
        auto names = durableNames_;
        const std::size_t kept = rng() % (pending_.size() + 1);
        for (std::size_t i = 0; i < kept; ++i) {
            if (pending_[i].node < 0)
                names.erase(pending_[i].name);
            else
                names[pending_[i].name] = pending_[i].node;
        }
        Image image;
        for (const auto& [name, id] : names) {
            auto bytes = bytesAfterCut(nodes_.at(id), rng);
            if (!bytes) return std::nullopt;
            image[name] = std::move(*bytes);
        }
        return image;
    }

    // Whether the folder holds the files this model believes it holds (a
    // writer killed between a change and its report leaves it behind).
    bool matchesFolder() const {
        const std::lock_guard lock(mutex_);
        std::vector<std::string> present;
        for (const auto& entry : std::filesystem::directory_iterator(dir_))
            if (entry.is_regular_file() && entry.path().extension() != ".lock")
                present.push_back(entry.path().filename().string());
        std::sort(present.begin(), present.end());
        std::vector<std::string> believed;
        for (const auto& [name, node] : names_) believed.push_back(name);
        return present == believed;
    }

private:
    struct Node {
        std::string name;  // where it is linked now; empty once unlinked
        int64_t durable = 0;
        std::optional<std::vector<uint8_t>> durableBytes;
        std::optional<std::vector<uint8_t>> lastBytes;  // its bytes when it was unlinked
    };
    struct NameChange {
        std::string name;
        int64_t node;  // -1: the name went
    };

    static void copyName(char (&into)[64], const std::string& name) {
        std::strncpy(into, name.c_str(), sizeof into - 1);
    }

    // The tap hears the changes in the order they were made.
    int64_t tell(const DiskEvent& event) {
        const std::lock_guard lock(mutex_);
        const int64_t node = applyLocked(event);
        if (tap_) tap_(event);
        return node;
    }

    int64_t applyLocked(const DiskEvent& event) {
        switch (event.kind) {
            case DiskEvent::opened: {
                const auto it = names_.find(event.name);
                if (it != names_.end()) return it->second;
                if (!event.creates) return -1;
                const int64_t node = link(event.name);
                pending_.push_back({event.name, node});
                return node;
            }
            case DiskEvent::renamed: {
                const auto it = names_.find(event.name);
                if (it == names_.end()) return -1;
                const int64_t node = it->second;
                unlink(event.to);
                names_.erase(it);
                names_[event.to] = node;
                nodes_[node].name = event.to;
                pending_.push_back({event.name, -1});
                pending_.push_back({event.to, node});
                return node;
            }
            case DiskEvent::removed:
                unlink(event.name);
                pending_.push_back({event.name, -1});
                return -1;
            case DiskEvent::flushed: {
                if (!nodes_.count(event.node)) return -1;
                Node& node = nodes_[event.node];
                node.durable = event.length;
                if (keepsBytes_) {
                    auto bytes = node.name.empty() ? node.lastBytes.value_or(std::vector<uint8_t>{}) : read(node.name);
                    bytes.resize(std::min<std::size_t>(bytes.size(), static_cast<std::size_t>(event.length)));
                    node.durableBytes = std::move(bytes);
                }
                return event.node;
            }
            case DiskEvent::synced:
                durableNames_ = names_;
                pending_.clear();
                return -1;
        }
        return -1;
    }

    int64_t link(const std::string& name) {
        const int64_t node = nextNode_++;
        nodes_[node].name = name;
        names_[name] = node;
        return node;
    }
    void unlink(const std::string& name) {
        const auto it = names_.find(name);
        if (it == names_.end()) return;
        nodes_[it->second].name.clear();
        names_.erase(it);
    }

    std::vector<uint8_t> read(const std::string& name) const {
        std::ifstream in(dir_ + "/" + name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::optional<std::vector<uint8_t>> bytesAfterCut(const Node& node, std::mt19937_64& rng) const {
        std::optional<std::vector<uint8_t>> now;
        if (!node.name.empty())
            now = read(node.name);
        else if (node.lastBytes)
            now = node.lastBytes;
        if (!now) return std::nullopt;
        std::vector<uint8_t> durable;
        if (node.durableBytes)
            durable = *node.durableBytes;
        else if (static_cast<int64_t>(now->size()) >= node.durable)
            durable.assign(now->begin(), now->begin() + node.durable);
        else
            return std::nullopt;
        // A file changed since its flush other than by appending (cut back,
        // or emptied and written again) holds either what was flushed or
        // what it holds now, cut anywhere past the bytes both share.
        const auto common = static_cast<std::size_t>(
            std::mismatch(durable.begin(), durable.end(), now->begin(), now->end()).first - durable.begin());
        if (common < durable.size() && rng() % 2) return durable;
        std::vector<uint8_t> bytes = std::move(*now);
        const std::size_t from = common;
        bytes.resize(from + rng() % (bytes.size() - from + 1));
        // A cut may leave zeros or other bytes where unflushed data was.
        const std::size_t stretch = bytes.size() - from;
        if (stretch > 0 && rng() % 3 != 0) {
            const std::size_t at = from + rng() % stretch;
            const bool zeros = rng() % 2;
            for (std::size_t i = at; i < bytes.size(); ++i) bytes[i] = zeros ? 0 : static_cast<uint8_t>(rng());
        }
        return bytes;
    }

    std::string dir_;
    bool keepsBytes_;
    mutable std::mutex mutex_;
    std::function<void(const DiskEvent&)> tap_;
    std::map<int64_t, Node> nodes_;
    std::map<std::string, int64_t> names_;
    std::map<std::string, int64_t> durableNames_;
    std::vector<NameChange> pending_;  // the folder's changes since its last sync, in order
    int64_t nextNode_ = 0;
};

}  // namespace dorv::test
