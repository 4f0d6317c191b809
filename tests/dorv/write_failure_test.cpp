/*
 * Puts a box, and the keystore beneath it, through failing writes and checks that memory, file and
 * announced events go back to where they were. The StoreTest cases work on box files through a
 * file layer told to fail, while the KeystoreTest cases call beginTransaction and
 * cancelTransaction directly. Changes are queued and reach watchers only when the event loop runs,
 * so the tests drain the queue at chosen points to tell setup events from those under test. Later
 * tests compare lookups with key order under random writes, and bulk loading with inserting frame
 * by frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>
#include <utility>

#include "dorv/keystore.h"
#include "store_fixture.h"

using namespace dorv;
using namespace dorv::test;

namespace {

// Turns an event into text such as "k=old", "k=0" or "k deleted", so that expected events can be
// listed as strings. A record is reduced to its name, and the cast holds only while each record
// stored here is an Item.
std::string describe(const BoxEvent& e) {
    if (e.deleted) return e.key.toString() + " deleted";
    if (const auto* record = e.value.getIf<ObjectPtr>())
        return e.key.toString() + "=" + static_cast<const Item&>(**record).name;
    return e.key.toString() + "=" + e.value.toString();
}

}  // namespace

TEST_F(StoreTest, FailedAppendIsUndoneInMemoryAndOnDiskAndTheNextPutWorks) {
    struct Case {
        std::string box;
        bool replaces;
        // Handed to failOn as its last argument; with 5 or with none, the file must end up byte
        // for byte as it was.
        std::optional<std::size_t> tornBytes;
        // The failed put's own event stays in the queue, so the watcher gets two: the new value,
        // then the undo, which is the old value or a deletion.
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"replace", true, std::nullopt, {"k=new", "k=old"}},
        {"replace_torn", true, 5, {"k=new", "k=old"}},
        {"insert", false, std::nullopt, {"k=new", "k deleted"}},
        {"insert_torn", false, 5, {"k=new", "k deleted"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        reopenRoot();
        auto box = openItems(c.box);
        box.put("other", item("other"));
        const auto old = item("old");
        if (c.replaces) box.put("k", old);
        // Delivers the setup events before the watcher exists, so that the list below holds only
        // what the failing put causes.
        turn();
        std::vector<std::string> events;
        box.impl().watch([&](const BoxEvent& e) { events.push_back(describe(e)); });
        const auto before = fileBytes(boxFile(c.box));

        const auto failed = item("new");
        // Armed after the setup puts, which must reach the file; the later put of "stored" has to
        // go through again.
        fs_.failOn("writeAll", 1, c.tornBytes);
        EXPECT_THROW(box.put("k", failed), FileError);
        // Compares pointers, so the very object put earlier must be back, not an equal copy.
        EXPECT_EQ(box.get("k"), c.replaces ? old : nullptr);
        EXPECT_EQ(box.length(), c.replaces ? 2u : 1u);
        EXPECT_EQ(fileBytes(boxFile(c.box)), before);
        // The record that never made it is in no box; the restored one is in its own again.
        EXPECT_FALSE(failed->isInBox());
        // In the insert cases the old item was never put, so it has no box to return to.
        if (c.replaces) {
            EXPECT_EQ(old->box(), &box.impl());
        }
        turn();
        EXPECT_EQ(events, c.events);

        box.put("k", item("stored"));
        // An offset left beyond the end by the failed append, say by 5 torn bytes, would show here
        // as a difference from the file size.
        EXPECT_EQ(box.impl().backend().writeOffset(), static_cast<int64_t>(fileBytes(boxFile(c.box)).size()));
        // Reopening reads the entries back from the file, which shows that the frame written after
        // the failure is readable.
        reopenRoot();
        box = openItems(c.box);
        EXPECT_EQ(box.keys(), (std::vector<Key>{"k", "other"}));
        EXPECT_EQ(box.get("k")->name, "stored");
    }
}

// Fifty puts in one box and one in another must cost two flushes, one per written box, and none
// before the turn ends.
TEST_F(StoreTest, EveryWrittenBoxIsFlushedOnceAtTheEndOfTheTurn) {
    auto items = openItems();
    auto others = openItems("others");
    // Runs whatever opening the boxes left pending, so it does not count towards the flushes
    // below.
    turn();
    const int before = fs_.calls("flushToDisk");
    for (int i = 0; i < 50; ++i) items.put(i, item("i"));
    others.put("x", item("x"));
    EXPECT_EQ(fs_.calls("flushToDisk"), before);
    turn();
    EXPECT_EQ(fs_.calls("flushToDisk"), before + 2);
    turn();  // nothing written: nothing to flush
    EXPECT_EQ(fs_.calls("flushToDisk"), before + 2);
}

namespace {

// Lookups by key agree exactly with the frames in key order: each of those
// frames is the very one its key finds, and no other probed key is found.
::testing::AssertionResult lookupsAgreeWithOrder(const Keystore& keystore, const std::vector<Key>& probes) {
    std::set<Key, KeyLess> ordered;
    for (const Frame& frame : keystore.frames()) {
        ordered.insert(frame.key);
        // Compares addresses: a second frame with an equal key would be caught even if its value
        // were the same.
        if (keystore.frame(frame.key) != &frame)
            return ::testing::AssertionFailure() << "\"" << frame.key.toString() << "\" finds another frame";
    }
    // The set drops equal keys, so a key held twice, or a length that has drifted, makes the two
    // counts differ.
    if (ordered.size() != keystore.length())
        return ::testing::AssertionFailure() << keystore.length() << " entries but " << ordered.size() << " in order";
    for (const Key& key : probes)
        if (keystore.containsKey(key) != (ordered.count(key) > 0))
            return ::testing::AssertionFailure() << "\"" << key.toString() << "\" is found but not in order, or back";
    return ::testing::AssertionSuccess();
}

// A keystore of plain values with a hand-run event loop, as a box has one.
class KeystoreTest : public ::testing::Test {
protected:
    KeystoreTest() {
        notifier_.subscribe([this](const BoxEvent& e) { events_.push_back(describe(e)); });
    }

    // Runs the queued deliveries and empties the list, so each call returns only the events since
    // the last one.
    std::vector<std::string> delivered() {
        executor_.runAll();
        return std::exchange(events_, {});
    }
    // The text "absent" stands for a missing key, so no test here may store that text as a value.
    Value valueOf(const Key& key) const {
        const Frame* frame = keystore_.frame(key);
        return frame ? frame->value : Value("absent");
    }

    // The order of these members matters: the notifier is built on the executor and the keystore
    // on the notifier, and members are constructed as declared.
    ManualExecutor executor_;
    ChangeNotifier notifier_{executor_};
    Keystore keystore_{nullptr, notifier_};
    std::vector<std::string> events_;
};

}  // namespace

TEST_F(KeystoreTest, FailedWriteIsUndoneInMemoryAndTheUndoAnnounced) {
    struct Case {
        const char* what;
        std::optional<Value> before;  // of "k"
        std::vector<Frame> batch;
        // The undo announces one event per key, not per frame: writing "k" as 1 and then 2 over 0
        // gives two events, but undoing it gives just "k=0".
        std::vector<std::string> undoEvents;
    };
    const Case cases[] = {
        {"put over a value", Value(0), {Frame::of("k", 1)}, {"k=0"}},
        {"put of a new key", std::nullopt, {Frame::of("k", 1)}, {"k deleted"}},
        {"key written twice in the batch", Value(0), {Frame::of("k", 1), Frame::of("k", 2)}, {"k=0"}},
        {"new key written twice", std::nullopt, {Frame::of("k", 1), Frame::of("k", 2)}, {"k deleted"}},
        {"deletion", Value(0), {Frame::deletion("k")}, {"k=0"}},
        {"put then deletion", Value(0), {Frame::of("k", 1), Frame::deletion("k")}, {"k=0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        keystore_.clear();
        if (c.before) keystore_.insert(Frame::of("k", *c.before), false);
        // Throws away whatever clear() queued, so the next count covers the batch alone.
        delivered();
        const int64_t staleBefore = keystore_.deletedEntries();

        auto undo = keystore_.beginTransaction(c.batch);
        ASSERT_TRUE(undo.has_value());
        EXPECT_EQ(delivered().size(), c.batch.size());
        const int64_t stale = keystore_.deletedEntries();
        // With a value before, the batch must raise the stale count. For a new key the bound is
        // one lower, so an unchanged count passes too: a single put displaces nothing.
        EXPECT_GT(stale, staleBefore - (c.before ? 0 : 1));
        keystore_.cancelTransaction(std::move(*undo));
        EXPECT_EQ(valueOf("k"), c.before.value_or(Value("absent")));
        EXPECT_EQ(delivered(), c.undoEvents);
        EXPECT_EQ(keystore_.deletedEntries(), stale) << "the stale frames stay counted";
        EXPECT_TRUE(lookupsAgreeWithOrder(keystore_, {"k"}));
    }
}

// A batch that changes nothing hands back no undo, so callers must test the result before using
// it.
TEST_F(KeystoreTest, DeletingAbsentKeysChangesAndAnnouncesNothing) {
    keystore_.insert(Frame::of("present", 1), false);
    const std::vector<Frame> absent{Frame::deletion("x"), Frame::deletion("y")};
    EXPECT_FALSE(keystore_.beginTransaction(absent).has_value());
    EXPECT_EQ(keystore_.deletedEntries(), 0);
    EXPECT_TRUE(delivered().empty());
}

// Three frames for "a" leave one live and two stale. Key 41 is loaded before 7, so the expected 42
// comes from the highest integer key and not the last.
TEST_F(KeystoreTest, LoadingCountsStaleFramesAndTheHighestIntegerKey) {
    for (int i = 0; i < 3; ++i) keystore_.insert(Frame::of("a", i), false);
    keystore_.insert(Frame::of(41, "forty-one"), false);
    keystore_.insert(Frame::of(7, "seven"), false);
    EXPECT_EQ(keystore_.length(), 3u);
    EXPECT_EQ(keystore_.deletedEntries(), 2);
    EXPECT_EQ(valueOf("a"), Value(2));
    EXPECT_EQ(keystore_.nextAutoIncrement(), 42);
    EXPECT_TRUE(delivered().empty());
}

TEST_F(KeystoreTest, LookupsStayExactThroughWritesTheirUndoAndClear) {
    // Six keys over 5000 steps make overwrites and deletions of present keys frequent, with
    // integers and strings mixed.
    const std::vector<Key> keys{0, 1, 2, "a", "b", "c"};
    // The fixed seed makes a failure at a given step repeatable.
    std::mt19937 rng(2024);
    for (int step = 0; step < 5000; ++step) {
        if (rng() % 50 == 0) {
            keystore_.clear();
        } else {
            std::vector<Frame> batch;
            for (int i = 0, n = 1 + static_cast<int>(rng() % 3); i < n; ++i) {
                const Key& key = keys[rng() % keys.size()];
                batch.push_back(rng() % 10 < 3 ? Frame::deletion(key) : Frame::of(key, step));
            }
            // Half the writes fail their append and are undone.
            auto undo = keystore_.beginTransaction(batch);
            // The undo is empty when the batch only deleted absent keys. Where it is not cancelled
            // it is simply dropped and the write stands.
            if (undo && rng() % 2) keystore_.cancelTransaction(std::move(*undo));
        }
        ASSERT_TRUE(lookupsAgreeWithOrder(keystore_, keys)) << "step " << step;
    }
}

namespace {

// A frame stream such as a box file holds: puts and deletions over keys whose
// order tests every part of the key order: integers; strings alike in their
// first eight bytes or more; a proper prefix; a NUL; characters where UTF-16
// order is not byte order, early and late in the key.
class FileLikeFrames {
public:
    // Two streams with the same seed yield the same keys and values, but each makes record objects
    // of its own.
    explicit FileLikeFrames(uint32_t seed) : rng_(seed) {}

    static const std::vector<Key>& keys() {
        // The explicit length of 3 keeps the whole key "a\0b"; built from the bare literal it
        // would stop at "a".
        static const std::vector<Key> all{
            0, 7, 4294967295, "", "a", std::string("a\0b", 3), "ab", "abcdefgh", "abcdefgh1", "abcdefgh2", "abcdefgi",
            "abcdefg\u00E9", "abcdefg\uE000", "abcdefg\U00010000", "abcdefg\uFFFD", "\uE000", "\uFFFD",
            "\U00010000", "\U0001F600", "\u00E9z", "\u00EA", "Z", "zzzzzzzzzzzz"};
        return all;
    }

    // The next frame; a put holds a fresh record two times in three, as the
    // decoder makes one per frame, else a number.
    Frame next() {
        const Key& key = keys()[rng_() % keys().size()];
        if (rng_() % 10 < 3) return Frame::deletion(key);
        // Counts puts only, which gives each record of a stream a name of its own.
        ++count_;
        if (rng_() % 3 == 0) return Frame::of(key, count_);
        return Frame::of(key, ObjectPtr(item("record " + std::to_string(count_))));
    }

private:
    std::mt19937 rng_;
    int64_t count_ = 0;
};

ObjectPtr recordIn(const Frame& frame) {
    const auto* object = frame.value.getIf<ObjectPtr>();
    return object ? *object : nullptr;
}

std::string nameOf(const ObjectPtr& record) { return static_cast<const Item&>(*record).name; }

}  // namespace

TEST_F(KeystoreTest, LoadingGivesExactlyWhatInsertingEveryFrameWithoutEventsGives) {
    // The number serves as both frame count and seed. Zero covers an empty load, and 3000 frames
    // over 23 keys replace and delete each key many times.
    for (const int frames : {0, 1, 30, 3000}) {
        SCOPED_TRACE(std::to_string(frames) + " frames");
        Keystore inserted(nullptr, notifier_);
        Keystore loaded(nullptr, notifier_);
        FileLikeFrames forInsert(frames), forLoad(frames);
        std::vector<std::pair<ObjectPtr, ObjectPtr>> records;  // the same record of each stream
        for (int i = 0; i < frames; ++i) {
            Frame a = forInsert.next();
            Frame b = forLoad.next();
            // The pointers are taken before the frames are moved away below, so displaced records
            // can still be examined at the end.
            if (ObjectPtr record = recordIn(a)) records.emplace_back(record, recordIn(b));
            inserted.insert(std::move(a), false);
            loaded.loadFrame(std::move(b));
        }
        // Ends the load after the last frame, before anything is looked up.
        loaded.finishLoading();

        ASSERT_EQ(loaded.length(), inserted.length());
        for (std::size_t i = 0; i < inserted.length(); ++i) {
            const auto at = static_cast<int64_t>(i);
            ASSERT_EQ(loaded.keyAt(at), inserted.keyAt(at)) << "position " << i;
            const Frame& frame = loaded.frameAt(at);
            // The two streams hold different record objects, so records are compared by their
            // unique names and plain values directly.
            if (const ObjectPtr record = recordIn(frame)) {
                EXPECT_EQ(nameOf(record), nameOf(recordIn(inserted.frameAt(at))));
            } else {
                EXPECT_EQ(frame.value, inserted.frameAt(at).value);
            }
        }
        EXPECT_TRUE(lookupsAgreeWithOrder(loaded, FileLikeFrames::keys()));
        EXPECT_EQ(loaded.deletedEntries(), inserted.deletedEntries());
        EXPECT_EQ(loaded.nextAutoIncrement(), inserted.nextAutoIncrement());
        // Live records are bound to their key, displaced and deleted ones let go.
        for (const auto& [a, b] : records) EXPECT_EQ(b->key(), a->key());
        // Both keystores report to the same notifier, so this one check covers them both.
        EXPECT_TRUE(delivered().empty());
    }
}
