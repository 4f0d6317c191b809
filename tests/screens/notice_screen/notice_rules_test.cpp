/*
 * Checks the rules for notices that need neither a network nor a window: merging a reply into the
 * stored notices, reading a reply's body, writing the platform field and telling web addresses
 * from others. The helpers build notices, stored lists and reply bodies, and idsOf() reduces a
 * result to its ids so that content and order are compared together. Most tests run a table of
 * cases and name the failing one in the message.
 */
#include <gtest/gtest.h>

#include "screens/notice_screen/services/backend_services.h"
#include "screens/notice_screen/services/notice_tools.h"
#include "screens/notice_screen/services/web_address.h"
#include "support/case_names.h"

using namespace notice;

namespace {

model::Notice noticeOf(const std::string& id, bool seen = false, const std::string& title = "notice") {
    model::Notice notice;
    notice.noticeId = id;
    notice.title = title;
    notice.seen = seen;
    return notice;
}

// The notices are copied into shared const objects, the form in which the merge takes what is
// already stored.
std::vector<NoticePtr> stored(std::initializer_list<model::Notice> notices) {
    std::vector<NoticePtr> out;
    for (const auto& notice : notices) out.push_back(std::make_shared<const model::Notice>(notice));
    return out;
}

std::vector<std::string> idsOf(const std::vector<model::Notice>& notices) {
    std::vector<std::string> ids;
    // A notice without an id shows as an empty text, which keeps the number of entries right.
    for (const auto& notice : notices) ids.push_back(notice.noticeId.value_or(""));
    return ids;
}

// Both arguments go into the body as raw JSON, so a text value needs its own quotes: passing true
// gives the boolean, passing "true" with the quotes gives a string.
QByteArray replyOf(const QByteArray& list, const QByteArray& success = "true") {
    return R"({"success": )" + success + R"(, "notification-list": )" + list + "}";
}

}  // namespace

TEST(NoticeMerge, AddsUnknownKeepsStoredAndDeletesWhatTheReplyNoLongerLists) {
    const auto merge = NoticeTools::mergeNotices(stored({noticeOf("A", true), noticeOf("C")}),
                                                 {noticeOf("A", false, "changed"), noticeOf("B")});
    // A is listed again with another title, yet is neither put nor deleted, so the stored one
    // keeps its seen mark and its old title.
    EXPECT_EQ(idsOf(merge.puts), std::vector<std::string>{"B"});
    EXPECT_EQ(merge.deletes, std::vector<std::string>{"C"});
}

TEST(NoticeMerge, AnEmptyListDeletesEveryStoredNotice) {
    const auto merge = NoticeTools::mergeNotices(stored({noticeOf("A", true), noticeOf("C")}), {});
    EXPECT_TRUE(merge.puts.empty());
    // An empty list is a full answer and not a failure, so everything stored goes, in the stored
    // order.
    EXPECT_EQ(merge.deletes, (std::vector<std::string>{"A", "C"}));
}

TEST(NoticeMerge, OfTwoNewNoticesWithOneIdTheLaterStays) {
    const auto merge =
        NoticeTools::mergeNotices({}, {noticeOf("X", false, "first"), noticeOf("Y"), noticeOf("X", false, "second")});
    // The later X takes the place of the first one, so the order stays X, Y while the title is the
    // second's.
    ASSERT_EQ(idsOf(merge.puts), (std::vector<std::string>{"X", "Y"}));
    EXPECT_EQ(merge.puts[0].title, "second");
    EXPECT_TRUE(merge.deletes.empty());
}

TEST(NoticeMerge, ANoticeWithoutIdIsStoredUnderZeroAndThenKnown) {
    const auto first = model::Notice::fromJson(R"({"title": "no id"})");
    // All notices without an id share the id "0", so the next one counts as already stored and is
    // not added.
    EXPECT_EQ(first.noticeId, "0");
    const auto merge = NoticeTools::mergeNotices(stored({first}), {model::Notice::fromJson(R"({"title": "again"})")});
    EXPECT_TRUE(merge.puts.empty());
    EXPECT_TRUE(merge.deletes.empty());
}

struct ReplyCase {
    const char* name;
    QByteArray body;
    bool valid;                   // a list of notices
    std::vector<std::string> ids;  // of that list
    friend void PrintTo(const ReplyCase& c, std::ostream* out) { *out << c.name; }
};

class NoticeReply : public testing::TestWithParam<ReplyCase> {};

// An empty result means the service did not report success, which is different from a successful
// reply with an empty list.
TEST_P(NoticeReply, IsReadOnlyWhenSuccessIsTheValueTrue) {
    const auto reply = BackendServices::parseReply(GetParam().body);
    // Compared first and fatally, since the ids can only be checked when there is a list.
    ASSERT_EQ(reply.has_value(), GetParam().valid);
    if (reply) EXPECT_EQ(idsOf(*reply), GetParam().ids);
}

// Each notice_object is a JSON text inside the JSON reply, so it is parsed a second time. The ids
// must come out in the order of the reply: n2, then n1.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoticeReply,
    testing::Values(
        ReplyCase{"two_notices",
                  replyOf(R"([{"notice_object": "{\"noticeId\": \"n2\", \"title\": \"b\"}"},
                              {"notice_object": "{\"noticeId\": \"n1\", \"title\": \"a\"}"}])"),
                  true, {"n2", "n1"}},
        ReplyCase{"empty_list", replyOf("[]"), true, {}},
        ReplyCase{"success_false", replyOf("[]", "false"), false, {}},
        ReplyCase{"success_as_text", replyOf("[]", R"("true")"), false, {}},
        ReplyCase{"success_as_one", replyOf("[]", "1"), false, {}},
        ReplyCase{"success_missing", R"({"notification-list": []})", false, {}}),
    case_names::ByName());

TEST(NoticeReply, ABodyThatCannotBeReadThrows) {
    // All of these but the first two say success is true, so what fails is the content: a missing
    // list, a list that is an object, an entry without notice_object, and a notice_object that is
    // a number, is not JSON or holds an array.
    for (const QByteArray& body :
         {QByteArray("<html>busy</html>"), QByteArray("[1]"), QByteArray(R"({"success": true})"),
          replyOf(R"({"a": 1})"), replyOf(R"([{"title": "no notice_object"}])"), replyOf(R"([{"notice_object": 5}])"),
          replyOf(R"([{"notice_object": "not json"}])"), replyOf(R"([{"notice_object": "[1, 2]"}])")})
        EXPECT_ANY_THROW(BackendServices::parseReply(body)) << body.toStdString();
}

TEST(NoticeReply, SeenIsSetByOneOrTrueAndNothingElse) {
    // The number 1 counts as seen but the text "1" does not, and a missing field means not seen.
    const std::vector<std::pair<const char*, bool>> cases{{R"({"seen": 1})", true},      {R"({"seen": true})", true},
                                                          {R"({"seen": 0})", false},     {R"({"seen": "1"})", false},
                                                          {R"({"seen": false})", false}, {R"({})", false}};
    for (const auto& [text, seen] : cases) EXPECT_EQ(model::Notice::fromJson(text).seen, seen) << text;
}

TEST(PlatformField, WritesTheHomeFolderAsTilde) {
    // The home folder must match whole path parts: /home/sara does not match /home/sarah. A slash
    // at its end makes no difference, and a home of "/" or an empty one leaves the path as it is.
    const std::vector<std::tuple<QString, QString, QString>> cases{
        {"/home/sara/apps/tarvo/tarvo", "/home/sara", "~/apps/tarvo/tarvo"},
        {"/home/sara/tarvo", "/home/sara/", "~/tarvo"},
        {"/home/sarah/tarvo", "/home/sara", "/home/sarah/tarvo"},
        {"/opt/tarvo/tarvo", "/home/sara", "/opt/tarvo/tarvo"},
        {"/opt/tarvo/tarvo", "/", "/opt/tarvo/tarvo"},
        {"/opt/tarvo/tarvo", "", "/opt/tarvo/tarvo"},
    };
    // Converted to standard strings so that a failure prints readable text.
    for (const auto& [path, home, expected] : cases)
        EXPECT_EQ(platformField(path, home).toStdString(), expected.toStdString()) << path.toStdString();
}

TEST(WebAddress, OnlyHttpAndHttpsWithAHost) {
    const std::vector<std::pair<const char*, bool>> cases{
        {"https://example.com/a?b=1", true}, {"http://example.com", true}, {"HTTPS://Example.com", true},
        {"file:///etc/passwd", false},       {"javascript:alert(1)", false}, {"ftp://example.com", false},
        {"data:text/html,hi", false},        {"mailto:a@example.com", false}, {"null", false},
        {"", false},                         {"http://", false},              {"//example.com", false}};
    for (const auto& [text, web] : cases) EXPECT_EQ(isWebAddress(QString::fromUtf8(text)), web) << text;
}
