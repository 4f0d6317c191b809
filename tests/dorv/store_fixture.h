#pragma once

// A small record type with its own adapter, and a fixture that opens boxes
// of it in a fresh folder with a hand-run event loop and a fault-injecting
// file layer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "dorv/dorv_impl.h"
#include "dorv/executor.h"
#include "fault_file_system.h"

namespace dorv::test {

struct Item : DorvObject {
    std::string name;
    int64_t count = 0;
    Item(std::string n = {}, int64_t c = 0) : name(std::move(n)), count(c) {}
};

using ItemPtr = std::shared_ptr<const Item>;

inline ItemPtr item(std::string name, int64_t count = 0) {
    return std::make_shared<const Item>(std::move(name), count);
}

class ItemAdapter final : public TypeAdapter {
public:
    int typeId() const override { return 1; }
    Value read(BinaryReader& reader) const override {
        auto it = std::make_shared<Item>();
        const uint8_t fields = reader.readByte();
        for (uint8_t i = 0; i < fields; ++i) {
            const uint8_t field = reader.readByte();
            const Value v = reader.read();
            if (field == 0) it->name = v.as<std::string>();
            if (field == 1) it->count = v.as<int64_t>();
        }
        return ObjectPtr(it);
    }
    void write(BinaryWriter& writer, const Value& value) const override {
        const auto& it = static_cast<const Item&>(*value.as<ObjectPtr>());
        writer.writeByte(2);
        writer.writeByte(0);
        writer.write(it.name);
        writer.writeByte(1);
        writer.write(it.count);
    }
};

class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        static std::mt19937_64 seed{std::random_device{}()};
        dir_ = (std::filesystem::temp_directory_path() / ("dorv-test-" + std::to_string(seed()))).string();
        std::filesystem::create_directories(dir_);
        reopenRoot();
    }
    ~StoreTest() override {
        root_.reset();
        std::filesystem::remove_all(dir_);
    }

    // A fresh store root, as after a restart of the application.
    void reopenRoot() {
        root_.reset();
        root_ = std::make_unique<DorvImpl>();
        root_->init(executor_, &fs_, runner_);
        root_->registerAdapter<Item>(std::make_shared<ItemAdapter>());
    }

    Box<Item> openItems(const std::string& name = "items") { return root_->openBox<Item>(name, dir_); }

    std::string boxFile(const std::string& name = "items") const { return dir_ + "/" + name + ".dorv"; }

    std::vector<uint8_t> fileBytes(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Runs the event loop's pending turns, each with the flushes it queued,
    // as if the boxes' flushing threads kept up.
    void turn() {
        do executor_->runAll();
        while (runner_->runQueued() > 0);
    }
    // Runs the compaction copies started so far, as a worker thread would,
    // then the turns that follow, which put the compacted files in place.
    void finishBackgroundWork() {
        runner_->runAll();
        turn();
    }

    std::string dir_;
    std::shared_ptr<ManualExecutor> executor_ = std::make_shared<ManualExecutor>();
    std::shared_ptr<ManualRunner> runner_ = std::make_shared<ManualRunner>();
    FaultFileSystem fs_{FileSystem::native()};
    std::unique_ptr<DorvImpl> root_;
};

}  // namespace dorv::test
