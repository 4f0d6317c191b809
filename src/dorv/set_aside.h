#pragma once

#include <cstdint>
#include <string>

#include "compaction.h"
#include "file_system.h"

namespace dorv {

// Nothing is destroyed silently: before the store cuts bytes out of a box
// file it copies them, streamed, to a side file beside the box named after
// their offset ("<box>.dorv.<offset>.bad", numbered when taken) and flushes
// it. Gives the side file's path; the caller syncs the folder.
std::string setAside(FileSystem& fs, const BoxPaths& paths, RandomAccessFile& from, int64_t offset, int64_t length);

}  // namespace dorv
