/*
 * Preloaded into the compilers of a build (see scripts/with-compile-pages) to
 * spare them page faults, which are slow on virtual machines: a fault there
 * can cost tens of microseconds, and they made up a third of a compile.
 *
 * GCC maps a precompiled header into memory privately and then writes into
 * much of it; every first write to a page copies it and flushes the TLB. Told
 * that such a mapping cannot be made, GCC takes the fallback it was written
 * with: it reserves plain memory at the same address and reads the file into
 * it. The result is the same object file.
 *
 * Large anonymous mappings (the compiler's heap chunks, and that fallback)
 * are offered to transparent huge pages, one fault per 2 MiB instead of 512.
 * Nothing else changes, so any other program of the build is unaffected.
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/types.h>
#include <unistd.h>

enum { kHugePage = 2 << 20 };

typedef void *(*MmapFunction)(void *, size_t, int, int, int, off_t);

static MmapFunction realMmap(void) {
  static MmapFunction function;
  if (!function) function = (MmapFunction)dlsym(RTLD_NEXT, "mmap");
  return function;
}

/* A header being read, not the one GCC writes (and maps) while making it. */
static int isPrecompiledHeaderRead(int fd) {
  int mode = fcntl(fd, F_GETFL);
  if (mode < 0 || (mode & O_ACCMODE) != O_RDONLY) return 0;
  char link[64];
  char path[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  ssize_t length = readlink(link, path, sizeof path - 1);
  if (length < 4) return 0;
  path[length] = '\0';
  return strcmp(path + length - 4, ".gch") == 0;
}

void *mmap(void *address, size_t length, int protection, int flags, int fd, off_t offset) {
  if (fd >= 0 && (flags & MAP_PRIVATE) && (protection & PROT_WRITE) && isPrecompiledHeaderRead(fd)) {
    errno = ENODEV;
    return MAP_FAILED;
  }
  MmapFunction real = realMmap();
  if (!real) {
    errno = ENOSYS;
    return MAP_FAILED;
  }
  void *mapped = real(address, length, protection, flags, fd, offset);
  if (mapped != MAP_FAILED && fd < 0 && length >= kHugePage) madvise(mapped, length, MADV_HUGEPAGE);
  return mapped;
}

void *mmap64(void *address, size_t length, int protection, int flags, int fd, off_t offset)
    __attribute__((alias("mmap")));
