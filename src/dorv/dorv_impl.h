#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "background_failure.h"
#include "background_runner.h"
#include "box.h"
#include "executor.h"
#include "file_system.h"
#include "recovery_report.h"
#include "shared_values.h"
#include "type_name.h"
#include "type_registry.h"
#include "typed_box.h"

namespace dorv {

// The store root: the type registry and the table of open boxes. A box is
// opened once by its case-folded name and handed out with a check of its
// record type.
class DorvImpl : public TypeRegistryImpl {
public:
    DorvImpl();
    ~DorvImpl() override;

    // Chooses how events and end-of-turn flushes are scheduled, which file
    // system is used and where compactions copy and boxes flush. Until
    // called, a manual executor, the native file system and threads serve.
    void init(std::shared_ptr<Executor> executor, FileSystem* fileSystem = nullptr,
              std::shared_ptr<BackgroundRunner> runner = nullptr);
    // Where failures of background work go (see BackgroundFailure), for
    // every box, open already or not; an empty listener prints them.
    void setFailureListener(FailureListener listener) { *failureListener_ = std::move(listener); }

    // T is a record type, or Value for a box of plain values.
    template <class T>
    Box<T> openBox(const std::string& name, const std::string& dir) {
        return Box<T>(openBoxImpl(name, dir, std::type_index(typeid(T)), typeNameOf<T>()));
    }

    template <class T>
    Box<T> box(const std::string& name) const {
        return Box<T>(boxImpl(name, std::type_index(typeid(T))));
    }

    // While one lives, the boxes opened share one table of the values their
    // records share (see SharedValues): a value stored alike in several
    // boxes is then held once instead of once per box. The table keeps a copy of each value's bytes, so it
    // lives only as long as the opens that need it. Within one, another
    // changes nothing.
    class SharedOpens {
    public:
        explicit SharedOpens(DorvImpl& root);
        ~SharedOpens();
        SharedOpens(const SharedOpens&) = delete;
        SharedOpens& operator=(const SharedOpens&) = delete;

    private:
        DorvImpl& root_;
        bool owns_;
    };
    // The table the opens share now, or nullptr.
    SharedValues* valuesSharedByOpens() const { return openingValues_.get(); }

    bool isBoxOpen(const std::string& name) const;
    void unregisterBox(const std::string& name);
    std::shared_ptr<BoxImpl> getBoxWithoutCheckInternal(const std::string& name) const;

    Executor& executor() { return *executor_; }
    BackgroundRunner& runner() { return *runner_; }
    FileSystem& fileSystem() { return *fileSystem_; }

    static std::string foldName(const std::string& name);

    // What opening boxes set aside and which unfinished commits it took
    // back, since the root was made.
    const std::vector<BoxRecovery>& recoveries() const { return recoveries_; }
    const std::vector<RolledBackCommit>& rolledBackCommits() const { return rolledBack_; }
    const std::vector<RefusedJournal>& refusedJournals() const { return refusedJournals_; }
    void noteRecovery(BoxRecovery recovery) { recoveries_.push_back(std::move(recovery)); }
    void noteRolledBack(RolledBackCommit commit) { rolledBack_.push_back(std::move(commit)); }

    // A commit taken back in this process whose journal had to stay (a box
    // could not be cut back, or the journal not removed): every write first
    // settles it, and fails while it cannot.
    void leaveUnfinishedCommit(const std::string& dir) { unfinishedCommitDir_ = dir; }
    void settleUnfinishedCommit();

private:
    template <class T>
    static std::string typeNameOf() {
        if constexpr (requires { T::kTypeName; })
            return std::string(T::kTypeName);
        else
            return typeName(std::type_index(typeid(T)));
    }

    std::shared_ptr<BoxImpl> openBoxImpl(const std::string& name, const std::string& dir, std::type_index type,
                                         const std::string& typeName);
    std::shared_ptr<BoxImpl> boxImpl(const std::string& name, std::type_index type) const;
    // Cuts every box a commit journal in `dir` names back to its length
    // before the commit and removes the journal; gives what it took back,
    // or nothing when the journal was refused.
    std::optional<RolledBackCommit> settleJournal(const std::string& dir);
    RolledBackCommit::Box cutBoxFile(const std::string& dir, const std::string& name, int64_t length);

    std::unordered_map<std::string, std::shared_ptr<BoxImpl>> boxes_;
    std::shared_ptr<Executor> executor_;
    FileSystem* fileSystem_;
    std::shared_ptr<BackgroundRunner> runner_;
    // Shared with the boxes' backends, which report through it.
    std::shared_ptr<FailureListener> failureListener_ = std::make_shared<FailureListener>();
    std::vector<BoxRecovery> recoveries_;
    std::vector<RolledBackCommit> rolledBack_;
    std::vector<RefusedJournal> refusedJournals_;
    std::optional<std::string> unfinishedCommitDir_;
    std::unique_ptr<SharedValues> openingValues_;
};

// The one store root of the process.
DorvImpl& Dorv();

}  // namespace dorv
