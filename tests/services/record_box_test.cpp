/*
 * Exercises the typed record box over a store whose events the test releases by hand. Writes show
 * in reads at once, while watchers hear of them only when deliverEvents runs the queued turn. The
 * two helpers build a notice whose id equals its key and reduce a list of notices to their ids, so
 * that order and content are compared in one expectation.
 */
#include <gtest/gtest.h>

#include "record_store.h"
#include "services/record_box.h"

using services::RecordBox;
using services::RecordChange;

namespace {

std::shared_ptr<const model::Notice> notice(const std::string& id) {
    model::Notice n;
    n.noticeId = id;
    n.title = "notice " + id;
    return std::make_shared<const model::Notice>(std::move(n));
}

std::vector<std::string> idsOf(const std::vector<std::shared_ptr<const model::Notice>>& notices) {
    std::vector<std::string> ids;
    // Each notice must carry an id, as it is dereferenced without a check.
    for (const auto& n : notices) ids.push_back(*n->noticeId);
    return ids;
}

}  // namespace

TEST(RecordBox, ReadsAndWritesTypedRecordsInKeyOrder) {
    RecordStore store;
    auto notices = store.open(services::kNoticeBox);
    // Given as b, a, c, so the order a, b read back below can come only from the keys.
    notices.putAll({{"b", notice("b")}, {"a", notice("a")}, {"c", notice("c")}});
    notices.remove("c");
    EXPECT_EQ(idsOf(notices.values()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(notices.length(), 2u);
    EXPECT_EQ(*notices.get("b")->noticeId, "b");
    EXPECT_EQ(notices.get("c"), nullptr);
    notices.removeAll({"a", "b", "missing"});
    EXPECT_FALSE(notices.isNotEmpty());
}

TEST(RecordBox, ARefusedBatchChangesNothing) {
    RecordStore store;
    auto notices = store.open(services::kNoticeBox);
    notices.put("a", notice("a"));
    const std::string overLong(300, 'k');  // longer than a key may be
    // The good entry stands first, so a batch that wrote as it went would leave b behind.
    EXPECT_ANY_THROW(notices.putAll({{"b", notice("b")}, {overLong, notice("x")}}));
    EXPECT_THROW(notices.putAll({{"c", notice("c")}, {"d", nullptr}}), std::invalid_argument);
    EXPECT_EQ(idsOf(notices.values()), (std::vector<std::string>{"a"}));
}

// The writes of one turn reach a watcher as one call, however many records
// they hold, each change in order.
TEST(RecordBox, WatchersHearOfChangesInALaterTurnUntilTheWatchGoes) {
    RecordStore store;
    auto notices = store.open(services::kNoticeBox);
    int calls = 0, batches = 0;
    std::vector<std::pair<std::string, bool>> heard;  // key, with a record
    // Held by pointer so that it can be ended midway, while the second watch lives on and shows
    // that events still flow.
    auto watch = std::make_unique<services::BoxWatch>(notices.watch([&] { ++calls; }));
    const auto events = notices.watchChanges([&](const services::RecordChanges<model::Notice>& changes) {
        ++batches;
        for (const RecordChange<model::Notice>& change : changes)
            heard.emplace_back(change.key.toString(), change.record != nullptr);
    });
    notices.put("a", notice("a"));
    notices.putAll({{"b", notice("b")}, {"c", notice("c")}});
    notices.remove("a");
    EXPECT_EQ(calls, 0);
    store.deliverEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(batches, 1);
    // The key a is told twice: first with its record, then, for the removal, without one.
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{"a", true}, {"b", true}, {"c", true}, {"a", false}}));

    watch.reset();
    notices.put("d", notice("d"));
    store.deliverEvents();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(batches, 2);
    // Four changes from the first turn and the put of d make five.
    EXPECT_EQ(heard.size(), 5u);
}

TEST(RecordBox, NotesAreFoundWhateverTheCaseOfTheirBoxName) {
    RecordStore store;
    store.open(services::kNoteBox);  // "Note_db"
    EXPECT_EQ(store.boxes().box(services::kNoteBox).name(), "note_db");
}

// Each record comes with its own key, in key order, even past a value the
// box holds that is no record of its type.
TEST(RecordBox, EachEntryComesWithItsOwnKey) {
    RecordStore store;
    auto notices = store.open(services::kNoticeBox);
    notices.putAll({{"c", notice("c")}, {"a", notice("a")}});
    // Goes round the typed box to plant a string between the two notices, so the visit has to step
    // over it and still reach c.
    store.root().getBoxWithoutCheckInternal(notices.name())->put("b", dorv::Value("not a notice"));
    std::vector<std::pair<std::string, std::string>> visited;  // key, id
    notices.forEachEntry([&](const dorv::Key& key, const std::shared_ptr<const model::Notice>& record) {
        visited.emplace_back(key.toString(), *record->noticeId);
    });
    EXPECT_EQ(visited, (std::vector<std::pair<std::string, std::string>>{{"a", "a"}, {"c", "c"}}));
}
