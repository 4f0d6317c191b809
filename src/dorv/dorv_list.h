#pragma once

#include <string>
#include <vector>

#include "key.h"

namespace dorv {

// A list of records of one box, stored as the box name and the records' keys.
class DorvListImpl {
public:
    DorvListImpl(std::string boxName, std::vector<Key> keys)
        : boxName_(std::move(boxName)), keys_(std::move(keys)) {}
    virtual ~DorvListImpl() = default;

    const std::string& boxName() const { return boxName_; }
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::string boxName_;
    std::vector<Key> keys_;
};

}  // namespace dorv
