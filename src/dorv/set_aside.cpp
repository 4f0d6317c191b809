/*
 * Copies a stretch of a box file into a side file and, for a damaged tail, then cuts it off the
 * box. The copy and its folder entry are flushed before the truncation, so an interruption cannot
 * lose the bytes from both.
 */
#include "set_aside.h"

#include "diagnostics.h"
#include "frame_window.h"

namespace dorv {

std::string setAside(FileSystem& fs, const BoxPaths& paths, RandomAccessFile& from, int64_t offset, int64_t length) {
    std::string badPath = paths.box + "." + std::to_string(offset) + ".bad";
    // Keeps earlier copies: for offset 4096 it tries ".4096.bad", then ".4096.bad.1".
    for (int n = 1; fs.fileExists(badPath); ++n)
        badPath = paths.box + "." + std::to_string(offset) + ".bad." + std::to_string(n);
    auto bad = fs.open(badPath, OpenMode::WriteTruncate);
    from.setPosition(offset);
    copyBytes(from, *bad, length);
    bad->flushToDisk();
    bad->close();
    debugPrint("Saved " + std::to_string(length) + " damaged bytes of \"" + paths.box + "\" to \"" + badPath + "\".");
    return badPath;
}

CutTail cutAside(FileSystem& fs, const BoxPaths& paths, RandomAccessFile& read, RandomAccessFile& write, int64_t from) {
    const int64_t end = read.length();
    if (end <= from) return {};
    CutTail cut{FrameWindow(read, end).walk(from, end).records, setAside(fs, paths, read, from, end - from)};
    fs.syncDir(paths.dir);
    write.truncate(from);
    write.setPosition(from);
    write.flushToDisk();
    return cut;
}

}  // namespace dorv
