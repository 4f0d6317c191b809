// Random sequences of store operations on real files: puts, deletes,
// batches, compactions (in the background and on demand), reopening, a
// process killed with its file cut at a random byte, and injected file
// failures. After every step the box must hold exactly what an in-memory
// model holds: the writes that returned, and none of those that threw.
#include <fuzzer/FuzzedDataProvider.h>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../tests/dorv/fault_file_system.h"
#include "dorv/diagnostics.h"
#include "dorv/dorv_impl.h"
#include "fuzz_support.h"

using namespace dorv;

namespace {

using Contents = std::map<Key, std::string, KeyLess>;

constexpr int kMaxSteps = 120;
constexpr int kKeys = 24;
// Operations a fault may be injected into: every call the store makes.
const char* const kFaultable[] = {"writeAll", "read",     "open",       "close",    "truncate",
                                  "renameOver", "syncDir", "flushToDisk", "setPosition", "length",
                                  "removeFile", "entryKind"};

// tmpfs where there is one: a flush there costs nothing.
std::string workFolder() {
    const std::string base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    return base + "/dorv-fuzz-file-ops-" + std::to_string(::getpid());
}

class Session {
public:
    explicit Session(FuzzedDataProvider& input) : input_(input), dir_(workFolder()) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        open();
    }
    ~Session() {
        root_.reset();
        std::filesystem::remove_all(dir_);
    }

    void step() {
        const bool faulty = input_.ConsumeIntegralInRange<int>(0, 5) == 0;
        if (faulty) fs_.failOn(input_.PickValueInArray(kFaultable), input_.ConsumeIntegralInRange<int>(1, 4),
                               input_.ConsumeBool() ? std::optional<size_t>(input_.ConsumeIntegralInRange<int>(0, 40))
                                                    : std::nullopt);
        switch (input_.ConsumeIntegralInRange<int>(0, 9)) {
            case 0: case 1: case 2: put(); break;
            case 3: remove(); break;
            case 4: batch(); break;
            case 5: attempt([&] { box_.compact(); }, [] {}); break;
            case 6: runner_->runAll(); break;
            case 7: attempt([&] { executor_->runAll(); }, [] {}); break;
            case 8: reopen(); break;
            case 9: killAndCut(); break;
        }
        fs_.clearFaults();
        check();
    }

private:
    Key key() { return Key(static_cast<int64_t>(input_.ConsumeIntegralInRange<int>(0, kKeys - 1))); }
    std::string value() {
        // Now and then one larger than the copy buffers.
        const std::size_t size = input_.ConsumeIntegralInRange<int>(0, 9) == 0 ? 70000 : input_.ConsumeIntegralInRange<int>(0, 300);
        ++written_;
        return std::to_string(written_) + std::string(size, static_cast<char>('a' + written_ % 26));
    }

    // Runs a store call; the model changes only when it returned.
    template <class Call, class Apply>
    void attempt(Call call, Apply apply) {
        try {
            call();
        } catch (const FileError&) {
            return;
        } catch (const DorvError&) {
            return;
        }
        apply();
    }

    void put() {
        const Key k = key();
        const std::string v = value();
        attempt([&] { box_.put(k, v); }, [&] { model_[k] = v; });
    }
    void remove() {
        const Key k = key();
        attempt([&] { box_.remove(k); }, [&] { model_.erase(k); });
    }
    // A batch is whole or absent after a cut: the file holds what it held
    // before the batch up to the batch's last byte, so only the batch's end
    // is a new length to cut back to (`check` records it).
    void batch() {
        std::vector<std::pair<Key, Value>> entries;
        for (int i = 0, n = input_.ConsumeIntegralInRange<int>(1, 4); i < n; ++i) entries.emplace_back(key(), value());
        attempt([&] { box_.impl().putAll(entries); }, [&] {
            for (const auto& [k, v] : entries) model_[k] = v.as<std::string>();
        });
    }

    void open() {
        root_ = std::make_unique<DorvImpl>();
        root_->init(executor_, &fs_, runner_);
        // An injected fault may fail the open: the store must open at the next try.
        for (int tries = 0;; ++tries) {
            try {
                box_ = root_->openBox<Value>("ops", dir_);
                break;
            } catch (const std::exception&) {
                fs_.clearFaults();
                if (tries > 0) fuzz::fail("the box does not open again after a failed open");
            }
        }
        history_ = {{box_.impl().backend().writeOffset(), model_}};
        renames_ = fs_.calls("renameOver");
    }
    void reopen() {
        attempt([&] { root_.reset(); }, [] {});
        executor_->runAll();
        open();
    }

    // The process dies: whatever the disk holds past the last rewrite of the
    // file may be cut anywhere; what came before it survives.
    void killAndCut() {
        fs_.clearFaults();
        const auto length = box_.impl().backend().writeOffset();
        const auto floor = history_.front().first;
        const auto cut = floor + static_cast<int64_t>(input_.ConsumeIntegralInRange<uint64_t>(0, static_cast<uint64_t>(length - floor)));
        root_.reset();
        executor_->runAll();
        std::filesystem::resize_file(dir_ + "/ops.dorv", static_cast<uintmax_t>(cut));
        Contents survived;
        for (const auto& [end, contents] : history_)
            if (end <= cut) survived = contents;
        model_ = survived;
        open();
    }

    void check() {
        if (fs_.calls("renameOver") != renames_ || box_.impl().backend().writeOffset() < history_.back().first) {
            // The file was rewritten or emptied: cuts stay past this point.
            history_ = {{box_.impl().backend().writeOffset(), model_}};
            renames_ = fs_.calls("renameOver");
        } else if (history_.back().second != model_ || history_.back().first != box_.impl().backend().writeOffset()) {
            history_.emplace_back(box_.impl().backend().writeOffset(), model_);
        }
        Contents held;
        for (const Key& k : box_.keys()) held.emplace(k, box_.get(k).as<std::string>());
        if (held != model_) fuzz::fail("the box differs from the writes that returned");
    }

    FuzzedDataProvider& input_;
    std::string dir_;
    std::shared_ptr<ManualExecutor> executor_ = std::make_shared<ManualExecutor>();
    std::shared_ptr<ManualRunner> runner_ = std::make_shared<ManualRunner>();
    test::FaultFileSystem fs_{FileSystem::native()};
    std::unique_ptr<DorvImpl> root_;
    Box<Value> box_;
    Contents model_;
    // File lengths since the last rewrite, each with what the file held there.
    std::vector<std::pair<int64_t, Contents>> history_;
    int renames_ = 0;
    uint64_t written_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        setDiagnosticSink([](const std::string&) {});
        return true;
    }();
    (void)quiet;
    FuzzedDataProvider input(data, size);
    Session session(input);
    for (int i = 0; i < kMaxSteps && input.remaining_bytes() > 0; ++i) session.step();
    return 0;
}
