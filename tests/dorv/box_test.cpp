/*
 * Tests the box store by what callers see and by what ends up in its files. Most tests write
 * through a box, check it in memory, then call reopenRoot and open the box again to compare what
 * was loaded from disk. A reopen closes the boxes, so a handle must be taken anew after it. Change
 * events wait for a later turn, so tests that look at them call turn() first. Faults in file
 * access are staged through fs_, and refusals are compared by their message text.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "dorv/binary_writer_impl.h"
#include "dorv/box_listenable.h"
#include "dorv/crc32.h"
#include "dorv/compaction.h"
#include "dorv/dorv_error.h"
#include "store_fixture.h"

using namespace dorv;
using namespace dorv::test;

namespace {

// A null record becomes a visible word, so a missing one shows up in the compared list instead of
// crashing the test.
std::vector<std::string> names(const std::vector<ItemPtr>& items) {
    std::vector<std::string> out;
    for (const auto& i : items) out.push_back(i ? i->name : "<none>");
    return out;
}

// Catches only DorvError; any other exception passes through and fails the test that called this.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const DorvError& e) {
        return e.message();
    }
    return "";
}

}  // namespace

// Integer keys come first, ordered by value, and string keys after them, so 2, 10, 11, "b" is the
// order whatever the order of the puts.
TEST_F(StoreTest, RecordsSurviveReopenInKeyOrder) {
    auto box = openItems();
    box.put("b", item("bee", 2));
    box.put(10, item("ten"));
    box.put(2, item("two"));
    box.put("a", item("ay"));
    box.put("b", item("bee again", 3));
    box.remove("a");
    // The next key is one above the highest integer key, 10, and does not depend on how many
    // records there are.
    EXPECT_EQ(box.add(item("eleven")), 11);
    EXPECT_EQ(names(box.values()), (std::vector<std::string>{"two", "ten", "eleven", "bee again"}));

    reopenRoot();
    box = openItems();
    EXPECT_EQ(names(box.values()), (std::vector<std::string>{"two", "ten", "eleven", "bee again"}));
    EXPECT_EQ(box.get("b")->count, 3);
    EXPECT_EQ(box.get("a"), nullptr);
    EXPECT_EQ(box.getAt(0)->name, "two");
    // One for the first "b", which was overwritten, and one for the removed "a". The frame that
    // records the removal does not count as a third.
    EXPECT_EQ(box.impl().keystore().deletedEntries(), 2);
    EXPECT_EQ(box.add(item("twelve")), 12);  // continues after the highest integer key in the file
    // Position 1 among the keys 2, 10, 11, 12, "b" is key 10. With five records the last valid
    // position is 4, so 5 is refused below.
    box.putAt(1, item("TEN"));
    EXPECT_EQ(box.get(10)->name, "TEN");
    EXPECT_THROW(box.getAt(5), std::out_of_range);
    EXPECT_THROW(box.putAt(-1, item("x")), std::out_of_range);
    EXPECT_EQ(box.get(2)->box(), &box.impl());
    EXPECT_EQ(*box.get(2)->key(), Key(2));
}

// Loading orders keys by their first sixteen bytes before it compares them
// whole: keys alike up to each of those bytes, differing in the last bit of
// one, turning non-ASCII or ending there must still come back in key order.
TEST_F(StoreTest, ReopenKeepsTheOrderOfKeysAlikeInTheirFirstBytes) {
    std::vector<Key> keys = {0, 1, 4294967295, "", "a", "b"};
    const std::string stems[] = {"", "bill-123", "bill-1234567890ab", "\xD8\xA8", "bill-\xD8\xA8"};
    for (const std::string& stem : stems) {
        // "a" and "`" are neighbouring codes, 0x61 and 0x60, and so are "1" and "0": each pair
        // differs only in its last bit.
        for (const char* tail : {"", "a", "`", "b", "a0", "`1", "0", "1", "\xDB\xB1", "\xEF\xBF\xBD", "\xF0\x9F\x98\x80"}) {
            // The widths lie around 8 and 16, so a tail starts just before, at or just after those
            // bytes. "bill-123" padded to 15 puts its tail at the sixteenth byte; padded to 17,
            // the keys differ only beyond the first sixteen.
            for (std::size_t width : {0u, 6u, 7u, 8u, 9u, 15u, 16u, 17u}) {
                std::string text = stem;
                if (text.size() < width) text.append(width - text.size(), 'x');
                keys.emplace_back(text + tail);
            }
        }
    }
    std::sort(keys.begin(), keys.end(), KeyLess{});
    // Stems that already reach a width are not padded, so the same key comes up several times.
    // unique drops only neighbours, which is why the sort comes first.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    auto box = openItems();
    std::vector<Key> shuffled = keys;
    std::reverse(shuffled.begin(), shuffled.end());
    // Reversed and then rotated by a third, the keys go in neither rising nor falling, yet in the
    // same order on every run.
    std::rotate(shuffled.begin(), shuffled.begin() + static_cast<std::ptrdiff_t>(shuffled.size() / 3), shuffled.end());
    for (const Key& key : shuffled) box.put(key, item(key.toString()));
    EXPECT_EQ(box.keys(), keys);

    reopenRoot();
    box = openItems();
    EXPECT_EQ(box.keys(), keys);
}

TEST_F(StoreTest, AddAndClearCountFromZero) {
    auto box = openItems();
    EXPECT_EQ(box.add(item("a")), 0);
    EXPECT_EQ(box.add(item("b")), 1);
    box.put(41, item("c"));
    // The put at 41 moves the counter on, so the next key is 42 and not 2.
    EXPECT_EQ(box.add(item("d")), 42);
    const auto offsetBefore = box.impl().backend().writeOffset();
    box.remove("absent");
    EXPECT_EQ(box.impl().backend().writeOffset(), offsetBefore);  // nothing written
    // Counts the records under 0, 1, 41 and 42. Clearing also empties the file and starts the keys
    // at zero again.
    EXPECT_EQ(box.clear(), 4u);
    EXPECT_EQ(fileBytes(boxFile()).size(), 0u);
    EXPECT_EQ(box.add(item("e")), 0);
    // The write offset must have gone back with the emptied file, or it would no longer match the
    // file's size after this add.
    EXPECT_EQ(box.impl().backend().writeOffset(), fileBytes(boxFile()).size());
}

TEST_F(StoreTest, TheRevisionChangesWithEveryWriteAndNeverRepeatsAcrossAReopen) {
    auto box = openItems();
    std::vector<uint64_t> seen{box.impl().revision()};
    // Compares with every revision seen so far, not just the last one, so a number that comes back
    // later is caught too. Each call also records the current revision.
    const auto changed = [&] {
        const uint64_t now = box.impl().revision();
        const bool fresh = std::find(seen.begin(), seen.end(), now) == seen.end();
        seen.push_back(now);
        return fresh;
    };
    box.put("a", item("ay"));
    EXPECT_TRUE(changed()) << "a put";
    box.values();
    box.get("a");
    EXPECT_FALSE(changed()) << "reads";
    box.remove("absent");
    EXPECT_FALSE(changed()) << "a removal of nothing writes nothing";
    box.remove("a");
    EXPECT_TRUE(changed()) << "a removal";
    box.put("b", item("bee"));
    // Recorded without a check, so that the clear has to differ from the put just before it.
    seen.push_back(box.impl().revision());
    box.clear();
    EXPECT_TRUE(changed()) << "a clear";
    reopenRoot();
    box = openItems();
    EXPECT_TRUE(changed()) << "the same box opened again";
}

TEST_F(StoreTest, EventsArriveInALaterTurnInOrderOnePerChange) {
    auto box = openItems();
    // Written before the watcher is added, in the same turn. Its event must not reach the watcher,
    // so five events are expected below and not six.
    box.put("x", item("old"));
    std::vector<std::string> seen;
    box.impl().watch([&](const BoxEvent& e) {
        seen.push_back(e.key.toString() + "=" + (e.deleted ? "deleted" : e.value.isNull() ? "null" : "value"));
    });
    const auto record = item("same");
    box.put("x", record);
    box.put("x", record);     // an equal value still makes an event and a stale frame
    box.remove("x");
    box.remove("x");          // absent: no event
    box.put(1, item("one"));
    box.put(2, item("two"));
    // A put or remove never calls the watcher from within itself; nothing arrives until the turn.
    EXPECT_TRUE(seen.empty());
    turn();
    EXPECT_EQ(seen, (std::vector<std::string>{"x=value", "x=value", "x=deleted", "1=value", "2=value"}));
    seen.clear();
    // A clear makes one deletion event for each record, in key order.
    EXPECT_EQ(box.clear(), 2u);
    turn();
    EXPECT_EQ(seen, (std::vector<std::string>{"1=deleted", "2=deleted"}));
}

TEST_F(StoreTest, ListenableCallsEveryListenerOncePerEventAndUnsubscribes) {
    auto box = openItems();
    BoxListenable listenable(box.shared());
    std::vector<int> calls;
    const auto first = listenable.addListener([&] { calls.push_back(1); });
    const auto second = listenable.addListener([&] { calls.push_back(2); });
    box.put("a", item("a"));
    turn();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    listenable.removeListener(first);
    listenable.removeListener(second);
    // With its last listener gone, the listenable must give up its own watch on the box. Adding a
    // listener later has to start that watch again.
    EXPECT_FALSE(box.impl().notifier().hasListeners());
    calls.clear();
    box.put("a", item("b"));
    turn();
    EXPECT_TRUE(calls.empty());
    listenable.addListener([&] { calls.push_back(3); });
    box.put("a", item("c"));
    turn();
    EXPECT_EQ(calls, (std::vector<int>{3}));
}

TEST_F(StoreTest, ClosedBoxRefusesEverything) {
    auto box = openItems();
    box.put("a", item("a"));
    // Closes the box beneath the handle, which stays in use below to show that reads, writes and
    // watching are all refused.
    box.impl().close();
    EXPECT_FALSE(root_->isBoxOpen("items"));
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/items.lock"));
    for (const auto& op : std::vector<std::function<void()>>{
             [&] { box.get("a"); }, [&] { box.put("a", item("b")); }, [&] { box.clear(); },
             [&] { box.remove("a"); }, [&] { box.add(item("c")); }, [&] { box.impl().watch([](const BoxEvent&) {}); }})
        EXPECT_EQ(messageOf(op), "Box has already been closed.");
}

TEST_F(StoreTest, RootFoldsNamesAndChecksTheExactType) {
    auto notes = root_->openBox<Item>("Note_db", dir_);
    EXPECT_TRUE(root_->isBoxOpen("NOTE_DB"));
    EXPECT_TRUE(std::filesystem::exists(dir_ + "/note_db.dorv"));
    // Opening by another spelling of the same name gives the box already open, not a second one on
    // the same file.
    EXPECT_EQ(&root_->openBox<Item>("note_db", dir_).impl(), &notes.impl());
    EXPECT_EQ(messageOf([&] { root_->box<Value>("note_db"); }),
              "The box \"note_db\" is already open and of type Box<dorv::test::Item>.");
    EXPECT_EQ(messageOf([&] { root_->box<Item>("missing"); }), "Box not found. Did you forget to call Dorv.openBox()?");
}

// A box name is the name of the box's files in its folder and nothing else,
// so a commit journal, which names boxes, can only ever name such a file.
TEST_F(StoreTest, ANameThatIsNotOneFileNameOpensNoBox) {
    // The subfolder really exists, so a name such as "sub/inner" would find a place to create its
    // file if it were simply joined to the path.
    std::filesystem::create_directories(dir_ + "/db/sub");
    for (const std::string& name : std::vector<std::string>{"../outside", "sub/inner", "sub\\inner", "..", ".", "", "c:drive", "tab\tname",
                                   std::string(BoxPaths::kLongestName + 1, 'n')}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(root_->openBox<Item>(name, dir_ + "/db"), DorvError);
        EXPECT_FALSE(root_->isBoxOpen(name));
    }
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/outside.dorv"));
    EXPECT_TRUE(std::filesystem::is_empty(dir_ + "/db/sub"));
    // A name of exactly the longest length still opens; one character more was refused above.
    EXPECT_NO_THROW(root_->openBox<Item>(std::string(BoxPaths::kLongestName, 'n'), dir_ + "/db"));
}

TEST_F(StoreTest, FailedOpenLeavesNoTrace) {
    root_->openBox<Value>("items", dir_).put("k", 1);
    // Leaves a file with a record on disk, so the failing open has something to read and something
    // it could damage.
    reopenRoot();
    const auto bytes = fileBytes(boxFile());
    fs_.failOn("read", 1);  // the box file cannot be read
    EXPECT_THROW(root_->openBox<Value>("items", dir_), FileError);
    EXPECT_FALSE(root_->isBoxOpen("items"));
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/items.lock"));
    EXPECT_EQ(fileBytes(boxFile()), bytes);  // byte for byte as it was
}

TEST_F(StoreTest, StoredObjectsKnowTheirBoxAndRefuseASecondHome) {
    auto box = openItems();
    auto other = openItems("other");
    const auto record = item("r");
    box.put("a", record);
    EXPECT_EQ(messageOf([&] { other.put("a", record); }),
              "The same instance of an DorvObject cannot be stored in two different boxes.");
    EXPECT_EQ(messageOf([&] { box.put("b", record); }),
              "The same instance of an DorvObject cannot be stored with two different keys (\"a\" and \"b\").");
    // Both refused puts must leave the other key out of the box.
    EXPECT_EQ(box.length(), 1u);
    box.put("a", record);  // the very same record again: stays bound
    EXPECT_TRUE(record->isInBox());
    box.put("a", item("replacement"));
    // Checked with no turn in between: the replaced record is let go during the put itself.
    EXPECT_FALSE(record->isInBox());
    other.put("a", record);  // a disposed record can move like a new one
    EXPECT_EQ(record->box(), &other.impl());
}

TEST_F(StoreTest, RecordThatOutlivesItsBoxIsLetGo) {
    // Held by the test, so the record lives on after its box and must not keep pointing at it.
    const auto record = item("r");
    openItems().put("a", record);
    reopenRoot();  // closes every box, and the box goes
    EXPECT_FALSE(record->isInBox());
    EXPECT_FALSE(record->key().has_value());
    auto box = openItems();
    box.put("b", record);  // like a new record
    EXPECT_EQ(record->key(), Key("b"));
    EXPECT_EQ(record->box(), &box.impl());
}

TEST_F(StoreTest, BatchIsValidatedWholeBeforeAnyOfItApplies) {
    auto box = root_->openBox<Value>("plain", dir_);
    box.put("keep", 1);
    turn();
    int events = 0;
    box.impl().watch([&](const BoxEvent&) { ++events; });
    // Holds the whole content of the file, not just its size, so a rewrite of equal length would
    // be noticed as well.
    const auto sizeBefore = fileBytes(boxFile("plain"));
    // The good entry stands before the bad one, 2 to the 60th. Checking entries while applying
    // them would already have stored "a".
    const std::vector<std::pair<Key, Value>> batch{{"a", 1}, {"b", int64_t{1} << 60}};
    EXPECT_THROW(box.impl().putAll(batch), DorvError);
    EXPECT_THROW(box.put(std::string(256, 'k'), 1), DorvError);
    EXPECT_THROW(box.put(-1, 1), DorvError);
    turn();
    EXPECT_EQ(events, 0);
    EXPECT_FALSE(box.containsKey("a"));
    EXPECT_EQ(fileBytes(boxFile("plain")), sizeBefore);
}

TEST_F(StoreTest, RecordListResolvesLiveRecordsOfItsBox) {
    auto box = openItems();
    box.put("a", item("a"));
    box.put("c", item("c"));
    // The list finds the box "items" although its name is given in capitals, and the message below
    // repeats the name as it was given.
    DorvListImpl list("ITEMS", {"a", "b", "c"}, root_.get());
    EXPECT_EQ(list.delegate().size(), 2u);  // "b" is absent
    box.remove("a");
    EXPECT_EQ(list.delegate().size(), 1u);
    // After resolving, only keys with a live record remain: "b" never had one and "a" has just
    // been removed.
    EXPECT_EQ(list.keys(), (std::vector<Key>{"c"}));
    auto other = openItems("other");
    auto stranger = item("s");
    other.put("s", stranger);
    EXPECT_EQ(messageOf([&] { list.add(stranger); }), "DorvObjects needs to be in the box \"ITEMS\".");
    DorvListImpl unopened("nowhere", {}, root_.get());
    EXPECT_EQ(messageOf([&] { unopened.delegate(); }),
              "To use this list, you have to open the box \"nowhere\" first.");

    // Stored in a box file, a list keeps its box name and keys, and resolves
    // against the store that read it back.
    root_->openBox<Value>("lists", dir_).put("l", std::make_shared<DorvListImpl>("items", std::vector<Key>{"c", "z"}));
    reopenRoot();
    box = openItems();
    const Value stored = root_->openBox<Value>("lists", dir_).get("l");
    auto& read = *stored.as<DorvListPtr>();
    EXPECT_EQ(read.boxName(), "items");
    // Read before the first call to delegate(), while "z", which has no record, is still among the
    // keys.
    EXPECT_EQ(read.keys(), (std::vector<Key>{"c", "z"}));
    ASSERT_EQ(read.delegate().size(), 1u);
    EXPECT_EQ(static_cast<const Item&>(*read.delegate()[0]).name, "c");
}

TEST_F(StoreTest, ForEachVisitsTheStoredRecordsInKeyOrderInPlace) {
    auto box = openItems();
    box.put("b", item("b"));
    box.put(1, item("one"));
    box.put("a", item("a"));
    // Addresses are kept and compared with those from get(), which shows that the visit hands out
    // the stored records and not copies.
    std::vector<const Item*> visited;
    box.forEach([&](const Item& record) { visited.push_back(&record); });
    ASSERT_EQ(visited.size(), 3u);
    EXPECT_EQ(visited[0], box.get(1).get());
    EXPECT_EQ(visited[1], box.get("a").get());
    EXPECT_EQ(visited[2], box.get("b").get());
}

// A batch that deletes a large share of the keys is swept out in one pass:
// it must leave the same order, positions, events and file as deleting the
// keys one by one would.
TEST_F(StoreTest, LargeBatchDeleteKeepsOrderPositionsEventsAndFile) {
    auto box = openItems();
    std::vector<std::pair<Key, Value>> entries;
    // Odd numbers become integer keys and even ones strings, such as 1 and "k2", so the batch
    // touches both kinds.
    for (int i = 0; i < 300; ++i) entries.emplace_back(Key(i % 2 ? Key(i) : Key("k" + std::to_string(i))),
                                                       Value(ObjectPtr(item(std::to_string(i)))));
    box.impl().putAll(entries);
    const ItemPtr doomed = box.get(1);
    std::vector<std::string> seen;
    box.impl().watch([&](const BoxEvent& e) { seen.push_back(e.key.toString() + (e.deleted ? " deleted" : "")); });
    std::vector<Key> keys;
    // Deletes 200 of the 300 records, those whose number is not a multiple of three. The repeated
    // key and the absent one added below must not raise the event count above 200.
    for (int i = 0; i < 300; ++i)
        if (i % 3 != 0) keys.push_back(entries[i].first);
    keys.push_back(1);        // twice in the batch
    keys.push_back("absent");
    box.impl().deleteAll(keys);
    turn();
    ASSERT_EQ(seen.size(), 200u);
    EXPECT_EQ(seen.front(), "1 deleted") << "in the order of the batch";
    EXPECT_EQ(seen[1], "k2 deleted");
    EXPECT_EQ(doomed->box(), nullptr) << "a deleted record is let go";

    const auto expectSurvivors = [&] {
        std::vector<std::string> expected;
        for (int i = 0; i < 300; i += 3)
            if (i % 2) expected.push_back(std::to_string(i));
        for (int i = 0; i < 300; i += 3)
            if (!(i % 2)) expected.push_back(std::to_string(i));
        // The first 50 survivors have integer keys and are already in order. The other 50 sort as
        // text, so "k102" comes before "k12".
        std::sort(expected.begin() + 50, expected.end(),
                  [](const std::string& a, const std::string& b) { return "k" + a < "k" + b; });
        EXPECT_EQ(names(box.values()), expected);
        ASSERT_EQ(box.length(), 100u);
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(box.getAt(static_cast<int64_t>(i))->name, expected[i]);
        EXPECT_TRUE(box.containsKey("k0"));
        EXPECT_FALSE(box.containsKey("k2"));
        EXPECT_FALSE(box.containsKey(1));
    };
    expectSurvivors();
    // Put and removed again, key 1 leaves further frames in the file, and the reopen must still
    // arrive at the same survivors.
    box.put(1, item("one again"));
    EXPECT_EQ(box.get(1)->name, "one again");
    box.remove(1);
    reopenRoot();
    box = openItems();
    expectSurvivors();
}

// A batch larger than the buffer the box keeps between writes, with a key
// written twice, then single puts through the buffer it gave back: every
// record reads back the same after a reopen.
TEST_F(StoreTest, LargeBatchThenSinglePutsReadTheSameAfterReopen) {
    auto box = openItems();
    std::vector<std::pair<Key, Value>> entries;
    for (int i = 0; i < 700; ++i)
        entries.emplace_back(Key("k" + std::to_string(i)), Value(ObjectPtr(item(std::string(2000, 'a' + i % 26)))));
    // A second entry for "k7" in the same batch: the later one must win.
    entries.emplace_back(Key("k7"), Value(ObjectPtr(item("k7 again"))));
    box.impl().putAll(entries);
    // Makes sure the batch really outgrew the kept buffer. The box was empty before, so the offset
    // is the size of the batch alone.
    ASSERT_GT(box.impl().backend().writeOffset(), static_cast<int64_t>(BinaryWriterImpl::kKeptBufferSize));
    box.put("after", item("after"));
    box.put("k8", item("k8 again"));

    const auto expectAll = [&] {
        // The 700 keys of the batch and "after"; writing "k7" and "k8" again adds none.
        ASSERT_EQ(box.length(), 701u);
        EXPECT_EQ(box.get("k7")->name, "k7 again");
        EXPECT_EQ(box.get("k8")->name, "k8 again");
        EXPECT_EQ(box.get("after")->name, "after");
        EXPECT_EQ(box.get("k699")->name, std::string(2000, 'a' + 699 % 26));
    };
    expectAll();
    reopenRoot();
    box = openItems();
    expectAll();
}

// A batch that replaces most of a large box gives its frames new nodes: every
// record, old or new, must still find its key and box, lookups and positions
// stay exact, and a batch whose append then fails puts the old records back.
TEST_F(StoreTest, BatchReplacingMostOfALargeBoxKeepsEveryRecordBoundAndUndoes) {
    constexpr int kRecords = 2000;
    // Adding 100000 gives each string key six digits, so text order agrees with number order.
    const auto keyOf = [](int i) { return i % 2 ? Key(i) : Key("ware-" + std::to_string(100000 + i)); };
    // Entries run from the given number up to 2009, so starting at 10 replaces 2000 of the 2010
    // records.
    const auto batchOf = [&](const std::string& prefix, int from) {
        std::vector<std::pair<Key, Value>> entries;
        for (int i = from; i < kRecords + 10; ++i) entries.emplace_back(keyOf(i), Value(ObjectPtr(item(prefix + std::to_string(i)))));
        return entries;
    };
    // Records numbered below from must still carry the old name, the rest the given prefix.
    // Passing 2010 therefore expects all of them to be old.
    const auto expectAll = [&](Box<Item>& box, const std::string& prefix, int from) {
        ASSERT_EQ(box.length(), std::size_t(kRecords + 10));
        for (int i = 0; i < kRecords + 10; ++i) {
            const ItemPtr record = box.get(keyOf(i));
            ASSERT_NE(record, nullptr) << i;
            EXPECT_EQ(record->name, (i < from ? "old " : prefix) + std::to_string(i));
            EXPECT_EQ(record->box(), &box.impl());
            EXPECT_EQ(record->key(), keyOf(i));
        }
        const std::vector<Key> keys = box.keys();
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end(), KeyLess{}));
        // Samples positions 0, 997 and 1994 instead of checking each one.
        for (std::size_t at = 0; at < keys.size(); at += 997) EXPECT_EQ(box.getAt(int64_t(at))->key(), keys[at]);
    };

    auto box = openItems();
    box.impl().putAll(batchOf("old ", 0));
    std::vector<ItemPtr> old;
    for (int i = 0; i < kRecords + 10; ++i) old.push_back(box.get(keyOf(i)));

    fs_.failOn("writeAll", 1);
    // The append fails after the batch has been accepted, so the old records must return with
    // their names, and with their box and key bound again.
    EXPECT_THROW(box.impl().putAll(batchOf("failed ", 10)), FileError);
    expectAll(box, "old ", kRecords + 10);

    box.impl().putAll(batchOf("new ", 10));
    expectAll(box, "new ", 10);
    // The nodes are renewed a turn later, once the batch's events have let go of the records it replaced.
    const Frame* atBatch = box.impl().keystore().frame(keyOf(100));
    turn();
    // Only the two addresses are compared. The earlier frame may be gone after the turn, so it
    // must not be read.
    EXPECT_NE(box.impl().keystore().frame(keyOf(100)), atBatch);
    expectAll(box, "new ", 10);
    // The test kept the replaced records alive to see that they were let go. The first ten were
    // not in the batch and stay bound.
    for (int i = 10; i < kRecords + 10; ++i) EXPECT_FALSE(old[i]->isInBox()) << i;
    // Replaces, removes and puts back single records after the renewal, 13 under an integer key
    // and 14 under a string key. The names stay the same, so expectAll still holds.
    box.put(keyOf(13), item("new 13"));
    box.remove(keyOf(14));
    box.put(keyOf(14), item("new 14"));
    expectAll(box, "new ", 10);
    reopenRoot();
    box = openItems();
    expectAll(box, "new ", 10);
    // A renewal due when its box is gone is let be.
    box.impl().putAll(batchOf("last ", 0));
    // Closes the box before the turn in which the renewal is due. That turn runs only after the
    // reopen, and the new box must come through it unchanged.
    reopenRoot();
    box = openItems();
    turn();
    expectAll(box, "last ", 0);
}
