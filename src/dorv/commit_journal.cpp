/*
 * Turns a list of box names and file lengths into a small checksummed text file, reads it back and
 * deletes it. Writing builds the text in memory, flushes it under a temporary name and renames it
 * into place. Reading checks the header, end line and checksum before it parses a single entry.
 * Nothing is kept between calls; the folder passed in decides the paths. Unusable content comes
 * back as a refusal without entries.
 */
#include "commit_journal.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "compaction.h"
#include "crc32.h"

namespace dorv {

namespace {

constexpr std::string_view kHeader = "dorv-commit 1\n";
constexpr std::string_view kEnd = "end ";

uint32_t crcOf(std::string_view text) {
    return Crc32::compute(reinterpret_cast<const uint8_t*>(text.data()), 0, text.size());
}

// Takes digits only, to the last character: "12" passes, while "", "12x" and "-5" fail.
bool parseNumber(std::string_view text, int64_t& into) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), into);
    return error == std::errc() && end == text.data() + text.size() && into >= 0;
}

}  // namespace

// For the folder "boxes" this gives "commit.dorvj" inside it, which no file of a box named
// "commit" shares.
std::string CommitJournal::pathIn(const std::string& dir) { return BoxPaths::of("commit", dir).box + "j"; }

std::string CommitJournal::unfinishedPathIn(const std::string& dir) { return pathIn(dir) + ".new"; }

void CommitJournal::write(FileSystem& fs, const std::string& dir, const std::vector<Entry>& entries) {
    std::string text(kHeader);
    for (const auto& entry : entries) text += std::to_string(entry.length) + " " + entry.box + "\n";
    // The checksum covers the header and entry lines but not this line. One box "a" of 120 bytes
    // gives "120 a" after the 14-byte header, so "end " starts at offset 20.
    text += std::string(kEnd) + std::to_string(crcOf(text)) + "\n";
    const std::string path = pathIn(dir);
    const std::string unfinished = unfinishedPathIn(dir);
    try {
        // Whole on the disk before it takes its name, so a journal found
        // under its name that is not whole was damaged afterwards.
        auto file = fs.open(unfinished, OpenMode::WriteTruncate);
        file->writeAll(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        file->flushToDisk();
        file->close();
        fs.renameOver(unfinished, path);
        // Until the folder is synced, a power cut could undo the rename and leave boxes written
        // with no journal.
        fs.syncDir(BoxPaths::of("commit", dir).dir);
    } catch (...) {
        // No box was written: a journal left behind only takes back nothing.
        for (const auto& left : {unfinished, path}) {
            // Each removal has its own try, so a failure neither skips the other path nor replaces
            // the error rethrown below.
            try {
                if (fs.fileExists(left)) fs.removeFile(left);
            } catch (...) {
            }
        }
        throw;
    }
}

CommitJournal::Contents CommitJournal::read(FileSystem& fs, const std::string& dir) {
    const std::string path = pathIn(dir);
    if (fs.entryKind(path) != EntryKind::RegularFile) return {{}, "it is not a regular file"};
    auto file = fs.open(path, OpenMode::Read);
    std::string text(static_cast<std::size_t>(std::min<int64_t>(file->length(), 1 << 20)), '\0');
    // A short read leaves fewer bytes than asked for; the unfilled rest must go before the checks.
    text.resize(file->read(reinterpret_cast<uint8_t*>(text.data()), text.size()));
    file->close();
    const Contents notWhole{{}, "it is not whole: cut short, zeroed or overwritten"};
    const std::size_t endAt = text.rfind(kEnd);
    if (!text.starts_with(kHeader) || endAt == std::string::npos || !text.ends_with("\n")) return notWhole;
    int64_t crc = 0;
    // The text ends with a newline and "end " does not, so the length taken here cannot go below
    // zero.
    if (!parseNumber(std::string_view(text).substr(endAt + kEnd.size(), text.size() - endAt - kEnd.size() - 1), crc) ||
        static_cast<uint32_t>(crc) != crcOf(std::string_view(text).substr(0, endAt)))
        return notWhole;
    Contents contents;
    std::set<std::string> named;
    for (std::size_t at = kHeader.size(); at < endAt;) {
        const std::size_t lineEnd = text.find('\n', at);
        const std::string_view line = std::string_view(text).substr(at, lineEnd - at);
        // Only the first space separates, so a name may hold spaces: "120 my box" gives 120 and
        // "my box".
        const std::size_t space = line.find(' ');
        Entry entry;
        if (space == std::string_view::npos || !parseNumber(line.substr(0, space), entry.length)) return notWhole;
        entry.box = std::string(line.substr(space + 1));
        if (!BoxPaths::isPlainName(entry.box))
            return {{}, "it names \"" + entry.box + "\", which is not a box of its folder"};
        if (!named.insert(entry.box).second) return {{}, "it names the box \"" + entry.box + "\" twice"};
        contents.entries.push_back(std::move(entry));
        at = lineEnd + 1;
    }
    return contents;
}

void CommitJournal::remove(FileSystem& fs, const std::string& dir) {
    fs.removeFile(pathIn(dir));
    // Without this sync a power cut could bring the journal back, and a finished commit would look
    // unfinished.
    fs.syncDir(BoxPaths::of("commit", dir).dir);
}

}  // namespace dorv
