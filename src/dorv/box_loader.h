#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "file_system.h"
#include "frame_helper.h"
#include "frame_window.h"
#include "type_registry.h"

namespace dorv {

// Loads a box file into a sink, frame by frame in file order, and finds the
// stretches that must be set aside: damaged bytes, sound frames whose
// content cannot be read, and every batch that is not whole.
//
// Past damage it takes up the sound frames again, so a few bad bytes cost
// only the records they hit. Where it takes up again matters: a value may
// hold the bytes of whole frames (a description holding a deletion frame of
// another record, made with the store's own encoder), and such bytes must
// never come back as records. Past the damaged frame at `at` it takes up:
//   1. where the frame truly ends, when that can be known: where its
//      checksum holds with its length field taken as the distance from
//      `at` (a damaged length field; the end is found by decoding the key
//      and value, so no bytes inside the value can pose as it), or where its
//      length field says, when a sound frame stands there;
//   2. else, when its head is legible (a key of a known kind): never inside
//      the span its length field claims. A claim past the end of the file is
//      a torn last write, set aside to the end: a write is torn only at the
//      end of the file, and whatever its value holds is still its value;
//   3. else (a head that damage hid): at the first place past `at` whose
//      chain of sound frames holds on to the end of the file, across later
//      damage only where the damaged frame's end is sure as in 1, or to a
//      torn last write: a legible head claiming past the end with no sound
//      frame after it, or zeros to the end of the file. Frames inside a value
//      chain on only to the end of that value: the bytes after them are
//      the rest of the value and its checksum, which no sound frame
//      follows. So two damaged places whose frames' ends cannot be found
//      set aside the sound frames between them too: from the bytes alone
//      they cannot be told from frames inside the first damaged frame.
// So frames the store's encoder wrote into a value never come back as
// records, whatever damage hits the frame holding them or wherever the file
// ends inside it, short of a checksum coincidence or of a length read from
// other bytes landing exactly on a frame's start. They could only if damage
// hid the head of the frame holding them and either the value's bytes after
// them were crafted to pose as the head of a damaged frame whose end lies
// out of the value (or to forge checksums), or a power cut lost the first
// bytes of the last write yet kept its bytes up to exactly the end of one of
// those frames (then the end of the file or zeros). The search costs time
// linear in the file: each place is looked at once, and a frame's checksum
// costs a few KiB however long it claims to be (see FrameWindow::crcOf).
//
// A batch (see BatchMark) with any damage in it is set aside whole: its
// frames were written as one and none of them may stand alone. It is the
// batch's mark that says where it ends, so loading takes up after it. A
// damaged mark whose length is still legible, and that the frames after it
// bear out, sets its batch aside whole too. Where damage may have hidden a
// mark, the records read after it up to the next mark may be the rest of
// that batch: they are listed (Damage::following) so the user can check them.
class BoxLoader {
public:
    // The longest frame whose true end is searched for past a damaged length field.
    static constexpr int64_t kLongestRepair = int64_t{64} << 20;

    struct Damage {
        int64_t from = 0;
        int64_t to = 0;
        std::string cause;  // the reader's reason for a sound frame it could not read
        // About how many records it held, and the keys still legible in it.
        int64_t records = 0;
        std::vector<Key> keys;
        // Whether it may have held a batch's mark that could not be read.
        bool mayHideMark = false;
        // The keys of the records read right after it, up to the next mark,
        // when it may hide a mark: they may be the rest of its batch.
        std::vector<Key> following;
    };

    // `shared`: the table of values the records share, when the opens share one.
    BoxLoader(RandomAccessFile& file, const TypeRegistryImpl& registry, FrameHelper::FrameSink sink,
              SharedValues* shared = nullptr);

    // Loads the whole file; gives what must be set aside, in file order.
    std::vector<Damage> load();

private:
    struct Batch {
        int64_t start = 0;
        int64_t end = 0;
        std::vector<Frame> held;
    };
    using Head = FrameWindow::Head;

    void take(Frame&& frame);
    // Where loading takes up again after damage at `at`; fills in the damage.
    int64_t resume(int64_t at, const std::exception_ptr& error, Damage& damage);
    // Where loading takes up at a place where a frame surely starts (or the end).
    int64_t from(int64_t at, bool& mayHideMark);
    // Where loading takes up past the damaged frame at `at` (rules 1 to 3 above).
    int64_t pastDamagedFrame(int64_t at, bool& mayHideMark);
    // The end of the batch a damaged mark at `at` marks, when its length is
    // legible and the frames after it bear it out.
    std::optional<int64_t> markedEnd(int64_t at, const Head& head);
    // Where the damaged frame at `at` surely ends (rule 1), or nothing.
    std::optional<int64_t> sureEnd(int64_t at, const Head& head);
    std::optional<int64_t> trueEnd(int64_t at, const Head& head);
    bool checksumHolds(int64_t at, int64_t end);
    // The first place at or after `at` whose chain holds on (rule 3), or the end.
    int64_t resync(int64_t at);
    // The first place at or after `at` where a sound frame starts, or the end.
    int64_t nextSound(int64_t at);
    bool soundAt(int64_t at);
    // Where the chain of sound frames from `at` breaks off (the end of the file at most).
    int64_t chainEnd(int64_t at);
    bool holdsOn(int64_t at);
    // Where the zeros at the end of the file begin (the end when it ends otherwise).
    int64_t zeroTail();
    void add(Damage damage);

    RandomAccessFile& file_;
    const TypeRegistryImpl& registry_;
    FrameHelper::FrameSink sink_;
    SharedValues* shared_;
    FrameWindow window_;
    int64_t end_;
    int64_t next_ = 0;  // where the frame the sink gets next began
    std::optional<Batch> batch_;
    std::vector<Damage> damage_;
    // Whether the records read now are listed in the last damage's `following`.
    bool listing_ = false;
    // The sound frames read, for the size of a record the damage hid.
    int64_t frames_ = 0;
    int64_t frameBytes_ = 0;
    // Bytes the searches for a true end may still read: bounded by the file's size.
    int64_t repairBudget_;
    std::unordered_map<int64_t, int64_t> chainEnd_;
    std::unordered_map<int64_t, std::optional<int64_t>> sureEnd_;
    // Stretches known to hold no sound frame: from each key to its value,
    // where one starts (or the end).
    std::map<int64_t, int64_t> noSoundFrom_;
    std::optional<int64_t> zeroTail_;
};

}  // namespace dorv
