#pragma once

#include <cstddef>
#include <functional>

#include "thread_flag.h"

namespace printing {

// Runs work(k) for every k below count on Qt's global pool and the calling
// thread at once, and returns when all are done. The calling thread takes
// whatever no pool thread has taken yet, so it never waits for the pool
// (perhaps busy) to find a thread; a pool thread that starts late finds
// nothing left and touches nothing of the caller's. Every item is counted
// done even when its work throws, so the caller always waits for the pool
// to leave `work` before it returns; the first failure is thrown then.
// While an OnThisThreadAlone lives on the thread, all of it is done there.
void workInParallel(size_t count, const std::function<void(size_t)>& work);

// Keeps workInParallel on the calling thread for as long as it lives: what is
// made there is then made on the thread that goes on to use it.
struct WorkOnThisThread;
using OnThisThreadAlone = ThreadFlag<WorkOnThisThread>::Scope;

}  // namespace printing
