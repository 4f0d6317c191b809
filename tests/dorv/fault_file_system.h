#pragma once

// FaultFileSystem passes every call on to another FileSystem, counts the
// calls by operation, and makes the ones it was told to fail throw FileError.
//
//   dorv::test::FaultFileSystem fs(dorv::FileSystem::native());
//   fs.failOn("writeAll", 2);       // the 2nd writeAll from now throws
//   fs.failOn("writeAll", 1, 10);   // the next writeAll writes its first 10
//                                   // bytes, then throws (a torn write)
//   fs.calls("flushToDisk");        // flushToDisk calls made so far
//   fs.clearFaults();
//   fs.observe([](const std::string& operation, const std::string& path) {});
//                                   // called before every call is made
//   fs.largestRead();               // the most bytes one read asked for
//   fs.limitRoom(4096);             // a disk with 4096 bytes free: a write
//                                   // past them writes what fits, then
//                                   // throws ENOSPC; a truncate frees room
//   fs.unlimitRoom();               // space freed: every write fits again
//   fs.track(&disk);                // reports the calls in the DiskModel's
//                                   // folder to it (nullptr: stops)
//
// Operations are named after the methods of FileSystem and RandomAccessFile:
// "entryKind", "dirExists", "createDirs", "createEmptyFile", "removeFile",
// "renameOver", "open", "tryLockExclusive", "syncDir", "writeAll",
// "read", "setPosition", "position", "truncate", "length", "flushToDisk",
// "close". Each operation holds at most one fault, which fires once; a
// failing call does nothing else, except that a failing close still closes
// the real handle, as a real close does. Handles opened here report back to
// the FaultFileSystem, so it must outlive them. Calls may come from several
// threads (a box flushes on its own); the observer is called outside the
// lock, so it may wait for another thread's calls.

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "disk_model.h"
#include "dorv/file_system.h"

namespace dorv::test {

class FaultFileSystem final : public FileSystem {
public:
    explicit FaultFileSystem(FileSystem& inner) : inner_(inner) {}

    void failOn(const std::string& operation, int nth, std::optional<size_t> tornBytes = std::nullopt) {
        const std::lock_guard lock(mutex_);
        faults_[operation] = Fault{nth, tornBytes};
    }
    void clearFaults() {
        const std::lock_guard lock(mutex_);
        faults_.clear();
    }
    void observe(std::function<void(const std::string&, const std::string&)> observer) {
        observer_ = std::move(observer);
    }
    void track(DiskModel* disk) { disk_ = disk; }
    void limitRoom(int64_t bytes) {
        const std::lock_guard lock(mutex_);
        room_ = bytes;
    }
    void unlimitRoom() {
        const std::lock_guard lock(mutex_);
        room_.reset();
    }
    std::size_t largestRead() const {
        const std::lock_guard lock(mutex_);
        return largestRead_;
    }
    int calls(const std::string& operation) const {
        const std::lock_guard lock(mutex_);
        const auto it = calls_.find(operation);
        return it == calls_.end() ? 0 : it->second;
    }

    EntryKind entryKind(const std::string& path) override {
        check("entryKind", path);
        return inner_.entryKind(path);
    }
    bool dirExists(const std::string& path) override {
        check("dirExists", path);
        return inner_.dirExists(path);
    }
    void createDirs(const std::string& path) override {
        check("createDirs", path);
        inner_.createDirs(path);
    }
    void createEmptyFile(const std::string& path) override {
        check("createEmptyFile", path);
        inner_.createEmptyFile(path);
        if (const std::string name = tracked(path); !name.empty()) disk_->opened(name, true);
    }
    void removeFile(const std::string& path) override {
        check("removeFile", path);
        const std::string name = tracked(path);
        if (!name.empty()) disk_->aboutToUnlink(name);
        inner_.removeFile(path);
        if (!name.empty()) disk_->removed(name);
    }
    void renameOver(const std::string& from, const std::string& to) override {
        check("renameOver", from);
        const std::string fromName = tracked(from), toName = tracked(to);
        if (!toName.empty()) disk_->aboutToUnlink(toName);
        inner_.renameOver(from, to);
        if (!fromName.empty() && !toName.empty()) disk_->renamed(fromName, toName);
    }
    std::unique_ptr<RandomAccessFile> open(const std::string& path, OpenMode mode) override;
    std::unique_ptr<FileLock> tryLockExclusive(const std::string& lockPath) override {
        check("tryLockExclusive", lockPath);
        return inner_.tryLockExclusive(lockPath);
    }
    void syncDir(const std::string& dirPath) override {
        check("syncDir", dirPath);
        inner_.syncDir(dirPath);
        if (disk_ && disk_->isFolder(dirPath)) disk_->synced();
    }

private:
    struct Fault {
        int countdown;
        std::optional<size_t> tornBytes;
    };
    class File;

    // Counts the call and hands back the fault due now, if any.
    std::optional<Fault> arrive(const std::string& operation, const std::string& path) {
        if (observer_) observer_(operation, path);
        const std::lock_guard lock(mutex_);
        ++calls_[operation];
        const auto it = faults_.find(operation);
        if (it == faults_.end() || --it->second.countdown > 0) return std::nullopt;
        const Fault due = it->second;
        faults_.erase(it);
        return due;
    }
    void check(const std::string& operation, const std::string& path) {
        if (arrive(operation, path)) throw injected(operation, path);
    }
    // The name of a path the disk model follows, else empty.
    std::string tracked(const std::string& path) const { return disk_ ? disk_->nameOf(path) : std::string(); }
    static FileError injected(const std::string& operation, const std::string& path) {
        return FileError(operation, path, "injected fault");
    }

    void noteRead(std::size_t n) {
        const std::lock_guard lock(mutex_);
        largestRead_ = std::max(largestRead_, n);
    }
    // How many of n bytes fit on the disk now; takes them.
    std::size_t take(std::size_t n) {
        const std::lock_guard lock(mutex_);
        if (!room_) return n;
        const auto fits = std::min<std::size_t>(n, static_cast<std::size_t>(std::max<int64_t>(*room_, 0)));
        *room_ -= static_cast<int64_t>(fits);
        return fits;
    }
    void giveBack(int64_t bytes) {
        const std::lock_guard lock(mutex_);
        if (room_ && bytes > 0) *room_ += bytes;
    }
    static FileError noSpace(const std::string& path) {
        return FileError("writeAll", path, "No space left on device", std::make_error_code(std::errc::no_space_on_device));
    }

    FileSystem& inner_;
    mutable std::mutex mutex_;
    std::map<std::string, Fault> faults_;
    std::map<std::string, int> calls_;
    std::function<void(const std::string&, const std::string&)> observer_;
    std::size_t largestRead_ = 0;
    std::optional<int64_t> room_;
    DiskModel* disk_ = nullptr;
};

class FaultFileSystem::File final : public RandomAccessFile {
public:
    File(FaultFileSystem& owner, std::unique_ptr<RandomAccessFile> inner, std::string path, int64_t node)
        : owner_(owner), inner_(std::move(inner)), path_(std::move(path)), node_(node) {}

    void writeAll(const uint8_t* data, size_t n) override {
        if (const auto fault = owner_.arrive("writeAll", path_)) {
            if (fault->tornBytes) inner_->writeAll(data, std::min(n, *fault->tornBytes));
            throw injected("writeAll", path_);
        }
        const std::size_t fits = owner_.take(n);
        if (fits < n) {
            if (fits > 0) inner_->writeAll(data, fits);
            throw noSpace(path_);
        }
        inner_->writeAll(data, n);
    }
    size_t read(uint8_t* into, size_t n) override {
        owner_.check("read", path_);
        owner_.noteRead(n);
        return inner_->read(into, n);
    }
    void setPosition(int64_t position) override {
        owner_.check("setPosition", path_);
        inner_->setPosition(position);
    }
    int64_t position() override {
        owner_.check("position", path_);
        return inner_->position();
    }
    void truncate(int64_t length) override {
        owner_.check("truncate", path_);
        const int64_t before = inner_->length();
        inner_->truncate(length);
        owner_.giveBack(before - length);
    }
    int64_t length() override {
        owner_.check("length", path_);
        return inner_->length();
    }
    void flushToDisk() override {
        owner_.check("flushToDisk", path_);
        // Whatever was written before the flush began is on the disk after it.
        const int64_t length = node_ >= 0 && owner_.disk_ ? inner_->length() : 0;
        inner_->flushToDisk();
        if (node_ >= 0 && owner_.disk_) owner_.disk_->flushed(node_, length);
    }
    void close() override {
        const bool fails = owner_.arrive("close", path_).has_value();
        inner_->close();
        if (fails) throw injected("close", path_);
    }

private:
    FaultFileSystem& owner_;
    std::unique_ptr<RandomAccessFile> inner_;
    std::string path_;
    int64_t node_;  // the disk model's node, or -1
};

inline std::unique_ptr<RandomAccessFile> FaultFileSystem::open(const std::string& path, OpenMode mode) {
    check("open", path);
    auto file = inner_.open(path, mode);
    const std::string name = tracked(path);
    const int64_t node = name.empty() ? -1 : disk_->opened(name, mode != OpenMode::Read);
    return std::make_unique<File>(*this, std::move(file), path, node);
}

}  // namespace dorv::test
