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

// What cutting a box file's tail off took away.
struct CutTail {
    int64_t records = 0;  // about how many records it held
    std::string keptIn;   // the side file holding its bytes
};
// Sets the file's bytes from `from` to its end aside (through `read`), then
// cuts the file there (through `write`) and makes both durable, so that no
// power cut brings the tail back once this returns.
CutTail cutAside(FileSystem& fs, const BoxPaths& paths, RandomAccessFile& read, RandomAccessFile& write, int64_t from);

}  // namespace dorv
