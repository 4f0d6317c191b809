#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "key.h"

namespace dorv {

class BoxImpl;
class DorvObject;
class DorvImpl;
class TypeRegistryImpl;

// A list of records of one box, stored as the box name and the records'
// keys, and turned back into the live records of that box at first use.
class DorvListImpl {
public:
    DorvListImpl(std::string boxName, std::vector<Key> keys, const TypeRegistryImpl* root = nullptr)
        : boxName_(std::move(boxName)), keys_(std::move(keys)), root_(root) {}
    virtual ~DorvListImpl();
    DorvListImpl(const DorvListImpl&) = delete;
    DorvListImpl& operator=(const DorvListImpl&) = delete;

    const std::string& boxName() const { return boxName_; }
    // The keys as stored, or the keys of the live records once resolved.
    std::vector<Key> keys() const;

    // The open box the list refers to.
    std::shared_ptr<BoxImpl> box();
    // The live records, in list order; records that left the box are skipped.
    const std::vector<std::shared_ptr<const DorvObject>>& delegate();
    void add(std::shared_ptr<const DorvObject> object);

private:
    friend class Keystore;
    void invalidate() { invalidated_ = true; }

    std::string boxName_;
    std::vector<Key> keys_;
    const TypeRegistryImpl* root_;
    std::optional<std::vector<std::shared_ptr<const DorvObject>>> delegate_;
    std::weak_ptr<BoxImpl> box_;
    bool invalidated_ = false;
};

}  // namespace dorv
