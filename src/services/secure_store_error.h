#pragma once

#include <stdexcept>

namespace services {

// A secure store that cannot do what was asked: not initialised, or the
// platform's credential store is missing, locked or refused. The message is
// meant for the user and never holds a stored value.
class SecureStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace services
