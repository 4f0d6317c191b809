#pragma once

#include <exception>
#include <functional>
#include <string>

namespace dorv {

// A failure of work the store finishes after the call that asked for it has
// returned (a written box's flush to the disk): no caller is left to throw
// to. The store hands it to the listener the application installs, on the
// owning thread in a later turn; without a listener it is printed as a
// diagnostic.
struct BackgroundFailure {
    std::string box;              // the box's folded name
    std::exception_ptr error;     // the file layer's error, with the path and the platform's reason
};

using FailureListener = std::function<void(const BackgroundFailure&)>;

}  // namespace dorv
