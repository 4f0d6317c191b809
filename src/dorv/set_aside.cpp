#include "set_aside.h"

#include "diagnostics.h"

namespace dorv {

std::string setAside(FileSystem& fs, const BoxPaths& paths, RandomAccessFile& from, int64_t offset, int64_t length) {
    std::string badPath = paths.box + "." + std::to_string(offset) + ".bad";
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

}  // namespace dorv
