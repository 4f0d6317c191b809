/*
 * Checks the rules behind the user pages without opening a page: user types and what they deny,
 * the phone and form rules, login codes, and who may save which change. Time is passed in as
 * functions that read a test's own variables, so minutes and days go by through assignment. A
 * login runs as choose, beginSend, then sendEnded with the gateway's answer. LoginState keeps one
 * page's operator and code, while CodeSendLog records the sends and is shared between pages or
 * kept in a file between runs. That is why the code lives by the steady clock and the log by the
 * wall clock.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "app/users/permission_catalogue.h"
#include "app/users/user_tools.h"
#include "screens/user_screen/services/login_state.h"
#include "screens/user_screen/services/operator_access.h"
#include "screens/user_screen/services/one_time_code.h"
#include "screens/user_screen/services/operator_rules.h"
#include "screens/user_screen/services/user_types_state.h"
#include "services/files/whole_file.h"
#include "support/case_names.h"
#include "support/failing_disk.h"

using namespace user;

namespace {

const QString kAdmin = OperatorRules::kAdminType;

// Two operators made here share the id op-1, so a test that tells operators apart has to set its
// own ids, as the OperatorAccess test does.
model::User operatorOfType(const std::string& type) {
    model::User user;
    user.name = "سارا";
    user.userId = "op-1";
    user.userType = type;
    return user;
}

}  // namespace

TEST(UserTypes, CatalogueAndDefaults) {
    const auto& catalogue = app::permissionCatalogue();
    // The size and three positions pin the order of the catalogue: an entry added before index 14
    // fails here even if the ids stay the same.
    ASSERT_EQ(catalogue.size(), 19u);
    EXPECT_EQ(catalogue.front().id, "/wareListScreen");
    EXPECT_EQ(catalogue[14].id, "backup-screen");
    EXPECT_EQ(catalogue.back().id, "deleteLedger");
    const UserType seller = UserType::defaults();
    EXPECT_EQ(seller.name, "فروشنده");
    // routes holds what the type is denied, not what it may open; a type with an empty list is
    // denied nothing.
    EXPECT_EQ(seller.routes, (std::vector<std::string>{"/SettingScreen", "/ChequeListScreen", "/ShopInfoScreen",
                                                        "/user-types-screen", "/addWareScreen", "/analyticsScreen"}));
    // Every default denial is one the screen can show and undo.
    for (const auto& id : seller.routes)
        EXPECT_TRUE(std::any_of(catalogue.begin(), catalogue.end(), [&](const app::Permission& p) { return p.id == id; }))
            << id;
}

TEST(UserTypes, StoredFormReadsBackWithEitherListKind) {
    const UserType type{"انباردار", {"/AddBill", "deleteWare"}};
    EXPECT_EQ(UserType::fromStored(type.toStored()), type);
    // Older data may hold the ids as a list of untyped values.
    const dorv::Map untyped{{"name", dorv::Value("انباردار")},
                            {"routes", dorv::Value(dorv::List{dorv::Value("/AddBill"), dorv::Value(int64_t{3}),
                                                              dorv::Value("deleteWare")})}};
    // The number between the two ids is skipped and their order kept, so the result equals the
    // typed form.
    EXPECT_EQ(UserType::fromStored(untyped), type);
    // A name that is not a text reads as empty instead of failing the whole record.
    EXPECT_EQ(UserType::fromStored(dorv::Map{{"name", dorv::Value(int64_t{5})}}).name, "");
}

TEST(UserTypesState, NothingStoredStartsWithTheDefaultAndStoresIt) {
    // An empty input gives one selected default type. It counts as changed because the stored
    // record does not have it yet.
    UserTypesState state({});
    ASSERT_EQ(state.types().size(), 1u);
    EXPECT_EQ(*state.selected(), UserType::defaults());
    EXPECT_TRUE(state.changed());
    // Deleting every type still stores the default.
    state.removeSelected();
    EXPECT_TRUE(state.types().empty());
    EXPECT_EQ(state.selected(), nullptr);
    // toStore() puts the default in place of an empty list. The page can thus show no types at all
    // while the record still gets one.
    EXPECT_EQ(state.toStore(), std::vector<UserType>{UserType::defaults()});
}

TEST(UserTypesState, AddChecksNamesExactlyAndKeepsTheSelection) {
    UserTypesState state({UserType::defaults()});
    // The same default type counts as unchanged here, because this time it came from the store.
    EXPECT_FALSE(state.changed());
    EXPECT_FALSE(state.add(QString()));
    EXPECT_FALSE(state.add(QStringLiteral("فروشنده")));
    EXPECT_TRUE(state.nameTaken(QStringLiteral("فروشنده")));
    EXPECT_TRUE(state.add(QStringLiteral("فروشنده ")));  // a trailing blank makes another name
    EXPECT_TRUE(state.add(QStringLiteral("صندوقدار")));
    ASSERT_EQ(state.types().size(), 3u);
    // The two added types go to the end and the selection stays on index 0.
    EXPECT_EQ(state.selectedIndex(), 0u);
    // Index 2 is the cashier, after the default and the name with the blank. A new type starts
    // with the customer list denied.
    EXPECT_EQ(state.types()[2].routes, std::vector<std::string>{"/CustomerListScreen"});
}

TEST(UserTypesState, ChipsAllowAndDenyTheSelectedType) {
    // The denial is listed twice on purpose, to show how many entries one allow removes.
    UserTypesState state({UserType::defaults(), UserType{"صندوقدار", {"deleteBill", "deleteBill"}}});
    state.select(1);
    state.setAllowed("deleteBill", true);  // the first occurrence only
    EXPECT_EQ(state.selected()->routes, std::vector<std::string>{"deleteBill"});
    // Denying appends to the end, so the order of the list is the order in which the denials were
    // made.
    state.setAllowed("/NoteListScreen", false);
    EXPECT_EQ(state.selected()->routes, (std::vector<std::string>{"deleteBill", "/NoteListScreen"}));
    state.select(7);  // out of range: the selection stays
    EXPECT_EQ(state.selectedIndex(), 1u);
    // The changes went to the selected type at index 1; its neighbour must be as it was.
    EXPECT_EQ(state.types()[0], UserType::defaults());
}

TEST(UserTypesState, DeleteRemovesEveryTypeOfTheName) {
    UserTypesState state({UserType{"a", {}}, UserType{"b", {}}, UserType{"a", {"x"}}});
    // Index 2 is selected, but removal goes by name: the \"a\" at index 0 goes too, although its
    // routes differ, and \"b\" is left.
    state.select(2);
    state.removeSelected();
    ASSERT_EQ(state.types().size(), 1u);
    EXPECT_EQ(state.types()[0].name, "b");
}

// A new type denies the customer list: the role check refuses it to the
// type's operators, allows their other routes, and an operator whose type
// was deleted is refused nothing.
TEST(UserTypesState, RoleCheckReadsTheStoredTypes) {
    UserTypesState state({});
    ASSERT_TRUE(state.add(QStringLiteral("صندوقدار")));
    // Converted to the form the shop record holds, since that is what the role check reads.
    const auto stored = storedUserTypes(state.toStore());
    const auto cashier = operatorOfType("صندوقدار");
    // types is a generic parameter so that the stored types and std::nullopt can both be passed.
    const auto allowed = [&](const std::optional<model::User>& who, const auto& types, const char* id) {
        return app::UserTools::isAllowed(who, types, QString::fromLatin1(id), true);
    };
    EXPECT_FALSE(allowed(cashier, stored, "/CustomerListScreen"));
    EXPECT_TRUE(allowed(cashier, stored, "/wareListScreen"));
    // The state began with nothing stored, so the default seller type was saved beside the
    // cashier, and its own denials apply here.
    EXPECT_FALSE(allowed(operatorOfType("فروشنده"), stored, "/user-types-screen"));
    EXPECT_TRUE(allowed(operatorOfType("حذف شده"), stored, "/CustomerListScreen"));
    // Nothing stored yet: everything is allowed; nobody signed in over operators: nothing.
    EXPECT_TRUE(allowed(cashier, std::nullopt, "/CustomerListScreen"));
    EXPECT_FALSE(allowed(std::nullopt, stored, "/wareListScreen"));
}

// No user type may take the admin's name, however it is written: a type of
// that name would read, on the page, as binding the admin.
TEST(UserTypesState, TheAdminsNameIsRefusedInEveryFormThatReadsAsIt) {
    struct Case {
        const char* name;
        QString typed;
        bool refused;
    };
    // The first twelve names have to be refused: the comparison must ignore blanks, invisible
    // characters, tatweel and vowel marks, and treat the letter variants as one. The last three
    // guard against going too far: a digit after the name makes it another name and must not be
    // dropped with the marks.
    const std::vector<Case> cases{
        {"as written", QStringLiteral("ادمین"), true},
        {"blanks around and inside", QStringLiteral(" اد مین\t"), true},
        {"Arabic yeh", QStringLiteral("ادمين"), true},
        {"Arabic alef maksura", QStringLiteral("ادمىن"), true},
        {"zero-width non-joiner", QStringLiteral("ادم\u200Cین"), true},
        {"zero-width space", QStringLiteral("\u200Bادمین"), true},
        {"zero-width joiner", QStringLiteral("اد\u200Dمین"), true},
        {"byte order mark", QStringLiteral("ادمین\uFEFF"), true},
        {"right-to-left mark", QStringLiteral("\u200Fادمین"), true},
        {"tatweel", QStringLiteral("ادمـین"), true},
        {"a vowel mark", QStringLiteral("اَدمین"), true},
        {"presentation forms", QStringLiteral("\uFE8D\uFEAA\uFEE3\uFBFF\uFEE6"), true},
        {"another name", QStringLiteral("مدیر"), false},
        {"the admin's name and more", QStringLiteral("ادمین۲"), false},
        {"a cashier", QStringLiteral("صندوقدار"), false},
    };
    for (const Case& c : cases) {
        // Each case gets a new state holding just the default type, so the count afterwards is 1
        // when the name was refused and 2 when it was added.
        UserTypesState state({});
        // The check on its own and add() must agree; otherwise the page could warn about one name
        // and store another.
        EXPECT_EQ(UserTypesState::namesAdmin(c.typed), c.refused) << c.name;
        EXPECT_EQ(state.add(c.typed), !c.refused) << c.name;
        EXPECT_EQ(state.types().size(), c.refused ? 1u : 2u) << c.name;
    }
}

// One row of the phone table: the text as typed, what the rule keeps of it, and whether that is a
// valid number.
struct PhoneCase {
    std::string name;
    QString typed;
    QString kept;
    // GoogleTest finds PrintTo through the argument's type and prints the case's name instead of
    // the raw bytes of the struct.
    bool valid;    friend void PrintTo(const PhoneCase& c, std::ostream* out) { *out << c.name; }
};

class PhoneRule : public ::testing::TestWithParam<PhoneCase> {};

// The shortened text is returned for a refused phone as well, so both members are checked in each
// case.
TEST_P(PhoneRule, DropsOneLeadingZeroThenWantsTenStartingNine) {
    const auto& c = GetParam();
    const auto phone = OperatorRules::phone(c.typed);
    EXPECT_EQ(phone.text, c.kept);
    EXPECT_EQ(phone.valid, c.valid);
}

// The rule cuts one zero, then looks at length and first digit. \"009121234567\" has twelve
// digits; one zero goes, and the eleven left start with 0, so it is refused. \"9abcdefghi\" is ten
// characters starting with 9 and passes. Persian and Arabic-Indic digits are converted, so the
// kept text is in ASCII digits.
INSTANTIATE_TEST_SUITE_P(
    Operators, PhoneRule,
    ::testing::Values(PhoneCase{"eleven starting 09", "09121234567", "9121234567", true},
                      PhoneCase{"ten starting 9", "9121234567", "9121234567", true},
                      PhoneCase{"ten starting 09", "0912123456", "912123456", false},
                      PhoneCase{"another first digit", "8121234567", "8121234567", false},
                      PhoneCase{"empty", "", "", false},
                      PhoneCase{"only one zero dropped", "009121234567", "09121234567", false},
                      PhoneCase{"nothing else checked", "9abcdefghi", "9abcdefghi", true},
                      PhoneCase{"Persian digits", "۰۹۱۲۱۲۳۴۵۶۷", "9121234567", true},
                      PhoneCase{"Arabic-Indic digits", "٩١٢١٢٣٤٥٦٧", "9121234567", true}),
    case_names::ByName());

// The arguments are whether an operator exists, the type of the one being edited, and the stored
// types. No operator yet, or an edited admin, leaves the admin as the single choice whatever types
// are stored.
TEST(OperatorRules, RoleChoices) {
    const std::vector<UserType> types{UserType::defaults(), UserType{"انباردار", {}}};
    using Choices = std::vector<QString>;
    EXPECT_EQ(OperatorRules::roleChoices(false, std::nullopt, types), Choices{kAdmin});  // the first operator
    EXPECT_EQ(OperatorRules::roleChoices(true, kAdmin, types), Choices{kAdmin});         // the admin edited
    EXPECT_EQ(OperatorRules::roleChoices(true, std::nullopt, types),
              (Choices{QStringLiteral("فروشنده"), QStringLiteral("انباردار")}));
    // None stored yet: the default type the user types page would store, not "unknown".
    EXPECT_EQ(OperatorRules::roleChoices(true, std::nullopt, {}), Choices{QStringLiteral("فروشنده")});
}

TEST(OperatorRules, ChosenTypeKeepsADeletedTypeAndForcesTheAdmin) {
    const std::vector<QString> choices{QStringLiteral("فروشنده")};
    // Without an earlier type the first choice is taken, so the list of choices must not be empty
    // here.
    EXPECT_EQ(OperatorRules::chosenType(std::nullopt, choices), QStringLiteral("فروشنده"));
    EXPECT_EQ(OperatorRules::chosenType(QStringLiteral("حذف شده"), choices), QStringLiteral("حذف شده"));
    // When the admin is the single choice it wins over the type asked for; otherwise a new shop's
    // first operator could be saved as a seller.
    EXPECT_EQ(OperatorRules::chosenType(QStringLiteral("فروشنده"), {kAdmin}), kAdmin);
}

TEST(OperatorRules, SaveKeepsWhatTheFormDoesNotShow) {
    const auto now = model::now();
    const OperatorRules::Form form{.name = QStringLiteral("علی"), .phone = QStringLiteral("09121234567")};
    // The null pointer means a new operator. The two std::nullopt arguments are the new password
    // hash and the new picture; leaving them out means that neither was chosen.
    const model::User added = OperatorRules::toSave(form, nullptr, "id-1", kAdmin, std::nullopt, std::nullopt, now);
    // The fallback \"x\" tells an empty text from a missing one: a missing password would come
    // back as \"x\" and fail.
    EXPECT_EQ(added.password.value_or("x"), "");  // no password chosen: stored empty
    EXPECT_EQ(added.phone.value_or(""), "9121234567");
    EXPECT_EQ(added.email.value_or("x"), "");     // empty texts, not none
    EXPECT_EQ(added.score.value_or(0), 10.0);
    EXPECT_EQ(added.userId.value_or(""), "id-1");

    const OperatorRules::Form blanks{.name = QStringLiteral(" علی مدیر "), .userName = QStringLiteral(" ali ")};
    const model::User trimmed = OperatorRules::toSave(blanks, nullptr, "id-2", kAdmin, std::nullopt, std::nullopt, now);
    // The blanks at both ends go, the one between the two words stays.
    EXPECT_EQ(trimmed.name.value_or(""), "علی مدیر");  // a typed blank would sort it first
    EXPECT_EQ(trimmed.userName.value_or(""), "ali");

    // Gives the stored operator values that the form has no fields for, so that an edit which
    // rebuilt the record from the form alone would lose them.
    model::User stored = added;
    stored.password = "$pbkdf2-sha256$600000$salt$hash";
    stored.lastName = "کریمی";
    // A moment far from now, so a save that set the creation date again would be noticed.
    stored.createDate = model::DateTime{1000};
    // No new hash is passed and the stored password stays; a picture is passed and takes the old
    // one's place.
    const model::User edited = OperatorRules::toSave(form, &stored, "id-1", kAdmin, std::nullopt, "pic.jpg", now);
    EXPECT_EQ(edited.password.value_or(""), "$pbkdf2-sha256$600000$salt$hash");
    EXPECT_EQ(edited.lastName.value_or(""), "کریمی");
    EXPECT_EQ(edited.createDate.value_or(model::DateTime{}).micros, 1000);
    EXPECT_EQ(edited.image.value_or(""), "pic.jpg");
    // A given hash replaces the stored one and is kept as it is; toSave() does no hashing of its
    // own.
    const model::User rehashed =
        OperatorRules::toSave(form, &stored, "id-1", kAdmin, QStringLiteral("$pbkdf2-sha256$new"), std::nullopt, now);
    EXPECT_EQ(rehashed.password.value_or(""), "$pbkdf2-sha256$new");
}

// The code reads the time through the fixture, so a test lets it age by changing now. The number
// source returns 4321 and checks the bounds it is asked for, 1001 to 9998 with both ends included.
class OneTimeCodeTest : public ::testing::Test {
protected:
    std::chrono::steady_clock::time_point now{};
    OneTimeCode code{[this] { return now; }, [](int lowest, int highest) {
                         EXPECT_EQ(lowest, 1001);
                         EXPECT_EQ(highest, 9998);
                         return 4321;
                     }};
    using Verdict = OneTimeCode::Verdict;
};

TEST_F(OneTimeCodeTest, LivesSixtySecondsForItsOperatorOnly) {
    EXPECT_EQ(code.issue("a"), QStringLiteral("4321"));
    // The right code for the wrong operator answers none, not wrong, and does not use the code up:
    // it is still alive for \"a\" below.
    EXPECT_EQ(code.check("b", QStringLiteral("4321")), Verdict::none);
    now += std::chrono::seconds(59);
    EXPECT_EQ(code.secondsLeft(), 1);
    EXPECT_TRUE(code.isAlive("a"));
    now += std::chrono::seconds(1);
    // At 59 seconds one second is left; at exactly 60 the code is gone, so the limit itself is
    // outside its life.
    EXPECT_FALSE(code.isAlive("a"));
    EXPECT_EQ(code.check("a", QStringLiteral("4321")), Verdict::none);
}

TEST_F(OneTimeCodeTest, AMatchIsUsedOnceAndPersianDigitsAreRead) {
    code.issue("a");
    EXPECT_EQ(code.check("a", QStringLiteral("۴۳۲۱")), Verdict::match);
    // The match above has used the code up, so the same digits now answer none and a new code has
    // to be issued.
    EXPECT_EQ(code.check("a", QStringLiteral("4321")), Verdict::none);
    code.issue("a");
    // Arabic-Indic digits are read as well, and blanks around the code do not matter.
    EXPECT_EQ(code.check("a", QStringLiteral(" ٤٣٢١ ")), Verdict::match);
}

TEST_F(OneTimeCodeTest, FiveWrongTriesDropTheCode) {
    code.issue("a");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(code.check("a", QStringLiteral("1111")), Verdict::wrong);
    EXPECT_TRUE(code.isAlive("a"));
    // The fifth wrong try still answers wrong, but it also drops the code. The right code after it
    // finds nothing to match and answers none.
    EXPECT_EQ(code.check("a", QStringLiteral("1111")), Verdict::wrong);
    EXPECT_FALSE(code.isAlive("a"));
    EXPECT_EQ(code.check("a", QStringLiteral("4321")), Verdict::none);
}

TEST_F(OneTimeCodeTest, ChoosingAnotherOperatorDropsTheCode) {
    code.issue("a");
    // Keeping the code for its own operator changes nothing; naming another one drops it, and
    // secondsLeft() then gives 0.
    code.keepOnlyFor("a");
    EXPECT_TRUE(code.isAlive("a"));
    code.keepOnlyFor("b");
    EXPECT_FALSE(code.isAlive("a"));
    EXPECT_EQ(code.secondsLeft(), 0);
}

TEST(OneTimeCodeDraw, SystemSourceStaysInRange) {
    OneTimeCode code;
    // Uses the default number source. Repeated draws make a wrong bound likely to show, and a text
    // that is not a number would turn into 0 and fail the lower one.
    for (int i = 0; i < 200; ++i) {
        const int value = code.issue("a").toInt();
        ASSERT_GE(value, 1001);
        ASSERT_LE(value, 9998);
    }
}

// A wall-clock moment far from the epoch, where tests start.
const std::chrono::system_clock::time_point kSomeDay{std::chrono::hours(24 * 20000)};

// Stands for one login page. The page's code ages by the steady clock and the send log by the wall
// clock, and a shared log lets further pages join in.
class LoginStateTest : public ::testing::Test {
protected:
    std::chrono::steady_clock::time_point now{};
    std::chrono::system_clock::time_point wall = kSomeDay;
    // Declared before state, which takes it in its initialiser; members are built in the order of
    // declaration. No file is given, so the sends stay in memory.
    std::shared_ptr<CodeSendLog> log = std::make_shared<CodeSendLog>(std::nullopt, [this] { return wall; });
    LoginState state{log, [this] { return now; }, [](int, int) { return 2468; }};
    // Moves both clocks together. With just one of them moved, the code's life and the wait for
    // the next send would drift apart.
    void advance(std::chrono::steady_clock::duration by) {
        now += by;
        wall += by;
    }
    using Kind = LoginState::Send::Kind;
    using Result = LoginState::CodeResult;
};

TEST_F(LoginStateTest, ASentCodeRunsItsMinuteThenGoesIdle) {
    state.choose("a");
    const auto send = state.beginSend(std::string("09121234567"));
    ASSERT_EQ(send.kind, Kind::send);
    EXPECT_EQ(send.phone, QStringLiteral("9121234567"));
    EXPECT_EQ(send.code, QStringLiteral("2468"));
    // The gateway has not answered yet, so a second send is turned away. sendEnded() closes the
    // request.
    EXPECT_EQ(state.beginSend(std::string("9121234567")).kind, Kind::busy);  // one request at a time
    state.sendEnded(true, "a");
    EXPECT_EQ(state.codeResult(), Result::sent);
    EXPECT_EQ(state.countdown(), 60);
    EXPECT_FALSE(state.canSend());
    // After exactly 60 seconds the wait is over and the code has expired, both at the same moment.
    advance(std::chrono::seconds(60));
    EXPECT_EQ(state.codeResult(), Result::none);
    EXPECT_TRUE(state.canSend());
    EXPECT_EQ(state.checkCode(QStringLiteral("2468")), OneTimeCode::Verdict::none);
}

TEST_F(LoginStateTest, PhonesTheGatewayCannotTake) {
    state.choose("a");
    // No phone at all and a phone that breaks the rule are told apart: the first leaves the result
    // at none, the second sets it to refused.
    EXPECT_EQ(state.beginSend(std::nullopt).kind, Kind::noPhone);
    EXPECT_EQ(state.codeResult(), Result::none);
    // In turn: empty, nine digits, a wrong first digit, and ten digits that lose their zero and
    // leave nine.
    for (const char* phone : {"", "912123456", "8121234567", "0912123456"}) {
        EXPECT_EQ(state.beginSend(std::string(phone)).kind, Kind::refused) << phone;
        EXPECT_EQ(state.codeResult(), Result::refused);
    }
    // A refused phone must not leave the state waiting for an answer, or the next try would be
    // turned away as busy.
    EXPECT_FALSE(state.isSending());
}

// The minute is the operator's, for the whole run: another operator may get
// a code at once, and a login page opened afresh still waits it out.
TEST_F(LoginStateTest, EachOperatorWaitsOutTheirOwnMinuteOnEveryPage) {
    state.choose("a");
    state.beginSend(std::string("9121234567"));
    state.sendEnded(true, "a");
    state.choose("b");
    EXPECT_EQ(state.codeResult(), Result::none);
    EXPECT_EQ(state.countdown(), 0);
    EXPECT_TRUE(state.canSend());
    state.choose("a");
    // Going to \"b\" dropped the code, so it is not valid on the way back even though its minute
    // has not passed.
    EXPECT_EQ(state.checkCode(QStringLiteral("2468")), OneTimeCode::Verdict::none);
    advance(std::chrono::seconds(20));
    // A second page over the same log. It has no code of its own, but it sees that 20 of the 60
    // seconds have gone and refuses to send for the other 40.
    LoginState reopened{log, [this] { return now; }};
    reopened.choose("a");
    EXPECT_EQ(reopened.countdown(), 40);
    EXPECT_EQ(reopened.beginSend(std::string("9121234567")).kind, Kind::busy);
}

// Ten codes a day: the eleventh waits until the first is a day old.
TEST_F(LoginStateTest, TheDailyCapHoldsAcrossPages) {
    for (int i = 0; i < CodeSendLog::kDailyCap; ++i) {
        // A new page for each send, so the count can only come from the shared log.
        LoginState page{log, [this] { return now; }};
        page.choose("a");
        ASSERT_EQ(page.beginSend(std::string("9121234567")).kind, Kind::send) << i;
        page.sendEnded(true, "a");
        // Two minutes clear the wait between sends, which leaves the daily cap as the one thing
        // that can stop the next.
        advance(std::chrono::minutes(2));
    }
    state.choose("a");
    EXPECT_TRUE(state.capReached());
    EXPECT_EQ(state.beginSend(std::string("9121234567")).kind, Kind::capped);
    EXPECT_FALSE(state.isSending());
    // The cap is counted per operator, so \"b\" can still send while \"a\" is stopped.
    state.choose("b");
    EXPECT_EQ(state.beginSend(std::string("9121234567")).kind, Kind::send);
    state.sendEnded(true, "b");
    // The ten sends took 20 minutes. Adding 24 hours less 20 minutes makes the first exactly a day
    // old, and that is enough for it to stop counting.
    advance(std::chrono::hours(24) - std::chrono::minutes(20));
    state.choose("a");
    EXPECT_EQ(state.beginSend(std::string("9121234567")).kind, Kind::send);
}

TEST_F(LoginStateTest, AnAnswerForAnOperatorNoLongerChosenIsDropped) {
    state.choose("a");
    state.beginSend(std::string("9121234567"));
    state.choose("b");
    // The answer names the operator it was for. It ends the request, but it must not show \"b\" a
    // code that went to \"a\".
    state.sendEnded(true, "a");
    EXPECT_FALSE(state.isSending());
    EXPECT_EQ(state.codeResult(), Result::none);
    EXPECT_EQ(state.countdown(), 0);
    // The code went out all the same: a's minute runs.
    state.choose("a");
    EXPECT_GT(state.countdown(), 0);
}

TEST_F(LoginStateTest, AFailedSendForgetsTheCode) {
    state.choose("a");
    state.beginSend(std::string("9121234567"));
    state.sendEnded(false, "a");
    EXPECT_EQ(state.codeResult(), Result::none);
    EXPECT_EQ(state.checkCode(QStringLiteral("2468")), OneTimeCode::Verdict::none);
    // A failed send does not start the minute, so the operator can try again at once.
    EXPECT_TRUE(state.canSend());
}

// Two runs of the application over one folder: each makes its own log over
// the same file, as start-up does, and the codes of the first count in the
// second, for the minute and for the day's ten.
TEST(CodeSendLogFile, CodesSentInOneRunCountInTheNext) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("login_codes.json"));
    auto wall = kSomeDay;
    // Each call builds a new log that reads the file again, like a new start. The clock refers to
    // wall, so a later change of time reaches logs made earlier.
    const auto run = [&] { return std::make_shared<CodeSendLog>(file, [&] { return wall; }); };
    const auto send = [&](const std::shared_ptr<CodeSendLog>& log, const std::string& id) {
        LoginState login{log, {}, [](int, int) { return 2468; }};
        login.choose(id);
        const auto kind = login.beginSend(std::string("9121234567")).kind;
        // Only a send that began has an answer to wait for; a busy or capped one is returned as it
        // is.
        if (kind == LoginState::Send::Kind::send) login.sendEnded(true, id);
        return kind;
    };
    using Kind = LoginState::Send::Kind;

    ASSERT_EQ(send(run(), "a"), Kind::send);
    wall += std::chrono::seconds(20);
    {
        LoginState second{run()};
        second.choose("a");
        EXPECT_EQ(second.countdown(), 40);
        EXPECT_EQ(second.beginSend(std::string("9121234567")).kind, Kind::busy);
    }
    // Starts at 1 because the first code was sent above: nine more make the ten of the day.
    for (int i = 1; i < CodeSendLog::kDailyCap; ++i) {
        wall += std::chrono::minutes(2);
        ASSERT_EQ(send(run(), "a"), Kind::send) << i;
    }
    wall += std::chrono::minutes(2);
    EXPECT_EQ(send(run(), "a"), Kind::capped);
    EXPECT_EQ(send(run(), "b"), Kind::send);  // the cap is the operator's
    // Set from the starting day and not from the last send: the first code drops out and nine
    // still count, which leaves room for one.
    wall = kSomeDay + CodeSendLog::kDay;      // the first code is a day old
    EXPECT_EQ(send(run(), "a"), Kind::send);
}

// A send stored at a time still to come (the clock was set ahead, then put
// right) counts as made when it is first seen, for the minute and for the
// day's ten, however far ahead it was; a file that is no such log holds no
// sends; one that cannot be written fails the send's record but not the
// run's count.
TEST(CodeSendLogFile, TimesToComeBrokenAndUnwritableFiles) {
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("login_codes.json"));
    std::chrono::system_clock::time_point wall;
    const auto clock = [&] { return wall; };
    const std::chrono::system_clock::time_point year2100 = std::chrono::sys_days{std::chrono::year{2100} / 1 / 1};
    // One hour ahead and many decades ahead must give the same results; a wait worked out from the
    // stored time would differ between them.
    for (const auto ahead : {kSomeDay + std::chrono::hours(1), year2100}) {
        SCOPED_TRACE(std::chrono::duration_cast<std::chrono::hours>(ahead - kSomeDay).count());
        // The file is used again in each round, and sends left from the round before would count.
        QFile::remove(file);
        wall = ahead;
        CodeSendLog setAhead(file, clock);
        // Ten sends at one moment: sent() just records them, as the wait and the cap are enforced
        // by the caller in LoginState.
        for (int i = 0; i < CodeSendLog::kDailyCap; ++i) setAhead.sent("a");
        wall = kSomeDay;
        // Checked on the log that made the sends and then on one that reads them from the file,
        // since both may meet a clock that was put back.
        EXPECT_EQ(setAhead.secondsToWait("a"), 60);
        const CodeSendLog putRight(file, clock);
        EXPECT_EQ(putRight.secondsToWait("a"), 60);
        EXPECT_TRUE(putRight.capReached("a"));
        wall += CodeSendLog::kGap;
        // The minute ran from the first look. Had each look counted as the time of the send, the
        // wait would still be 60.
        EXPECT_EQ(putRight.secondsToWait("a"), 0);
        wall = kSomeDay + CodeSendLog::kDay;
        EXPECT_FALSE(putRight.capReached("a"));
    }

    // Three ways to be no log: not JSON, JSON that is not an object, and an object whose entry is
    // not a list of times. The log must open on each without throwing.
    for (const QByteArray& garbage : {QByteArray("not json"), QByteArray("[1,2]"), QByteArray(R"({"a":"x"})")}) {
        QFile broken(file);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly | QIODevice::Truncate));
        broken.write(garbage);
        broken.close();
        EXPECT_EQ(CodeSendLog(file, clock).secondsToWait("a"), 0) << garbage.constData();
    }

    // The folder \"missing\" is not there, so the write fails and sent() throws. The send was
    // counted before that, and the minute still holds for this run.
    CodeSendLog unwritable(folder.filePath(QStringLiteral("missing/login_codes.json")), clock);
    EXPECT_THROW(unwritable.sent("a"), std::runtime_error);
    EXPECT_EQ(unwritable.secondsToWait("a"), 60);

    // On a disk that takes no more, the log that was there stays whole.
    CodeSendLog(file, clock).sent("a");
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray before = kept.readAll();
    kept.close();
    {
        // Writing fails for as long as this guard lives; the block ends it before the file is read
        // again.
        const FailingDisk disk;
        EXPECT_THROW(CodeSendLog(file, clock).sent("b"), services::FileNotSaved);
    }
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    // Compared byte by byte. A writer that emptied the file before filling it would lose the sends
    // of \"a\" here.
    EXPECT_EQ(kept.readAll(), before);
}

// Who may save which change, checked against the stored operators.
TEST(OperatorAccess, OnlyTheAdminChangesOthersTypesAndPhones) {
    const auto stored = [](const char* id, const char* type) {
        model::User user = operatorOfType(type);
        user.userId = id;
        user.phone = "9121234567";
        user.password = "hash";
        return std::make_shared<const model::User>(user);
    };
    const auto admin = stored("adm", "ادمین");
    const auto seller = stored("s", "فروشنده");
    // Works on a copy with one field changed, so a refusal can be traced to that field and the
    // stored operator stays as it was.
    const auto changed = [](const std::shared_ptr<const model::User>& user, auto change) {
        model::User copy = *user;
        change(copy);
        return copy;
    };
    const auto password = [](model::User& u) { u.password = "new"; };
    const auto picture = [](model::User& u) { u.image = "/p.jpg"; };
    const auto phone = [](model::User& u) { u.phone = "9350000000"; };
    const auto type = [](model::User& u) { u.userType = "ادمین"; };
    const auto name = [](model::User& u) { u.name = "دیگر"; };
    const auto loginName = [](model::User& u) { u.userName = "boss"; };
    const auto email = [](model::User& u) { u.email = "boss@example.com"; };
    const auto description = [](model::User& u) { u.description = "مدیر"; };
    // anyOperator matters when nobody is signed in: without operators the first one may be added,
    // with operators the change is refused.
    struct Case {
        const char* name;
        std::shared_ptr<const model::User> actor;
        bool anyOperator;
        std::shared_ptr<const model::User> target;  // none: a new operator
        model::User wanted;
        bool refused;
    };
    const model::User fresh = *stored("n", "فروشنده");
    // A seller may change two things, their own password and picture; the other six fields are
    // refused even on their own record. The same password change on the admin's record is refused
    // too.
    const std::vector<Case> cases{
        {"a new shop adds its first operator", nullptr, false, nullptr, fresh, false},
        {"the admin adds one", admin, true, nullptr, fresh, false},
        {"the admin changes a seller's phone", admin, true, seller, changed(seller, phone), false},
        {"the admin changes a seller's type", admin, true, seller, changed(seller, type), false},
        {"a seller's own password", seller, true, seller, changed(seller, password), false},
        {"a seller's own picture", seller, true, seller, changed(seller, picture), false},
        {"a seller's own type", seller, true, seller, changed(seller, type), true},
        {"a seller's own phone", seller, true, seller, changed(seller, phone), true},
        {"a seller's own name", seller, true, seller, changed(seller, name), true},
        {"a seller's own login name", seller, true, seller, changed(seller, loginName), true},
        {"a seller's own e-mail", seller, true, seller, changed(seller, email), true},
        {"a seller's own description", seller, true, seller, changed(seller, description), true},
        {"a seller and the admin's password", seller, true, admin, changed(admin, password), true},
        {"a seller adds one", seller, true, nullptr, fresh, true},
        {"nobody signed in over operators", nullptr, true, seller, changed(seller, password), true},
    };
    // refuses() compares the wanted operator with the stored one, and a null target stands for an
    // operator being added.
    for (const Case& c : cases)
        EXPECT_EQ(OperatorAccess(c.actor, c.anyOperator).refuses(c.target.get(), c.wanted), c.refused) << c.name;

    const OperatorAccess asSeller(seller, true);
    // A seller sees just their own entry, while the admin sees both.
    EXPECT_EQ(asSeller.visible({admin, seller}), (std::vector<std::shared_ptr<const model::User>>{seller}));
    // A seller has to give the current password to change their own, and has no rights whatever
    // over the admin.
    EXPECT_TRUE(asSeller.rightsOver(seller.get()).currentPassword);
    EXPECT_FALSE(asSeller.rightsOver(admin.get()).any());
    EXPECT_EQ(OperatorAccess(admin, true).visible({admin, seller}).size(), 2u);
}

TEST(LoginRemember, ACodeLoginIsAlwaysRemembered) {
    // The first argument says that the login was by code and is enough by itself; for other logins
    // the second one decides.
    EXPECT_TRUE(LoginState::remembered(true, false));
    EXPECT_TRUE(LoginState::remembered(false, true));
    EXPECT_FALSE(LoginState::remembered(false, false));
}
