#include "dorv_impl.h"

#include "builtin_adapters.h"
#include "diagnostics.h"
#include "dorv_error.h"

namespace dorv {

DorvImpl::DorvImpl()
    : executor_(std::make_shared<ManualExecutor>()),
      fileSystem_(&FileSystem::native()),
      runner_(std::make_shared<ThreadRunner>()) {
    registerBuiltinAdapters(*this);
}

DorvImpl::~DorvImpl() {
    // Close every box while the executor and file system are still here.
    auto boxes = std::move(boxes_);
    for (auto& [name, box] : boxes) {
        // A failed last flush is reported, never thrown out of a destructor.
        try {
            box->close();
        } catch (const std::exception& e) {
            debugPrint("Could not close box \"" + name + "\": " + e.what());
        }
    }
}

void DorvImpl::init(std::shared_ptr<Executor> executor, FileSystem* fileSystem,
                    std::shared_ptr<BackgroundRunner> runner) {
    if (executor) executor_ = std::move(executor);
    if (fileSystem) fileSystem_ = fileSystem;
    if (runner) runner_ = std::move(runner);
}

std::string DorvImpl::foldName(const std::string& name) {
    std::string out = name;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::shared_ptr<BoxImpl> DorvImpl::openBoxImpl(const std::string& name, const std::string& dir,
                                               std::type_index type, const std::string& typeName) {
    const std::string n = foldName(name);
    if (boxes_.count(n)) return boxImpl(n, type);
    // Opening is synchronous, so no second open of the name can start meanwhile.
    auto backend = std::make_shared<StorageBackend>(*fileSystem_, *executor_, *runner_, BoxPaths::of(n, dir),
                                                    failureListener_);
    auto box = std::make_shared<BoxImpl>(*this, n, type, typeName, backend);
    try {
        box->initialize();
    } catch (...) {
        // A failed open leaves no trace: the box file and its lock are released.
        try {
            box->close();
        } catch (...) {
        }
        throw;
    }
    boxes_.emplace(n, box);
    return box;
}

std::shared_ptr<BoxImpl> DorvImpl::boxImpl(const std::string& name, std::type_index type) const {
    const std::string n = foldName(name);
    auto it = boxes_.find(n);
    if (it == boxes_.end()) throw DorvError("Box not found. Did you forget to call Dorv.openBox()?");
    if (it->second->recordType() != type)
        throw DorvError("The box \"" + n + "\" is already open and of type Box<" + it->second->recordTypeName() +
                        ">.");
    return it->second;
}

bool DorvImpl::isBoxOpen(const std::string& name) const { return boxes_.count(foldName(name)) > 0; }

void DorvImpl::unregisterBox(const std::string& name) { boxes_.erase(foldName(name)); }

std::shared_ptr<BoxImpl> DorvImpl::getBoxWithoutCheckInternal(const std::string& name) const {
    auto it = boxes_.find(foldName(name));
    return it == boxes_.end() ? nullptr : it->second;
}

DorvImpl& Dorv() {
    static DorvImpl root;
    return root;
}

}  // namespace dorv
