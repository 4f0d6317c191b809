/*
 * Asks glibc to return free heap memory; elsewhere it does nothing.
 */
#include "release.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace jobs {

void giveMemoryBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace jobs
