#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QUnhandledException>
#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "app/errors/error_handler.h"
#include "app/errors/home_path.h"
#include "app/errors/secret_filter.h"
#include "app/files/file_helpers.h"
#include "app/l10n/app_localizations.h"
#include "dorv/file_system.h"
#include "model/iso_date.h"
#include "recorder_fixture.h"
#include "support/failing_disk.h"

using app::ErrorDetails;
using app::ErrorHandler;
using app::ShareOutcome;
using app::SnackType;

namespace {

const QString kCreateFailed = "خطا در ساختن فایل گزارش خطاها";
const QString kCopyFailed = "خطا در کپی کردن فایل گزارش خطاها";

std::exception_ptr failure(const char* text) { return std::make_exception_ptr(std::runtime_error(text)); }

using BugEntry = std::shared_ptr<const model::Bug>;

}  // namespace

using ErrorRecorder = RecorderTest;

TEST_F(ErrorRecorder, AnEntryHoldsWhatTheRecorderWasGiven) {
    FakeContext page("/ware-list");
    const auto before = model::now().millis();
    ErrorHandler::errorManger(&page, failure("disk full"), {.showSnackbar = true, .title = "ذخیره 12 کالا"});

    ASSERT_EQ(entries().size(), 1u);
    const BugEntry bug = entries().front();
    EXPECT_EQ(bug->title, "ذخیره 12 کالا");
    EXPECT_EQ(bug->errorText, "disk full");
    EXPECT_EQ(bug->count, 1);
    EXPECT_EQ(bug->directory, "/ware-list");
    EXPECT_GE(bug->bugDate->millis(), before);
    EXPECT_LE(bug->bugDate->millis(), model::now().millis());
    ASSERT_TRUE(bug->bugId.has_value());
    EXPECT_EQ(bugs_.keys().front(), dorv::Key(*bug->bugId));
    EXPECT_EQ(bug->bugId->at(14), '1') << "a time-based id";
    EXPECT_EQ(bug->stacktrace, std::nullopt);
    EXPECT_EQ(bug->device, std::nullopt);
    EXPECT_EQ(bug->appVersion, std::nullopt);
    // The bar shows the title with Persian digits.
    ASSERT_EQ(page.bars.size(), 1u);
    EXPECT_EQ(page.bars[0].first, "ذخیره ۱۲ کالا");
    EXPECT_EQ(page.bars[0].second, SnackType::error);
}

TEST_F(ErrorRecorder, TextRouteAndContextEachLandWhereTheyBelong) {
    struct Case {
        const char* name;
        std::optional<std::optional<QString>> page;   // no context, or a context in a route or in none
        std::exception_ptr error;
        ErrorDetails details;
        std::optional<std::string> directory;
        std::optional<std::string> errorText;
        QStringList printed;
        bool bar;
    };
    const std::vector<Case> cases{
        {"no context: no directory and no bar even when asked", std::nullopt, failure("boom"),
         {.showSnackbar = true, .title = "t"}, std::nullopt, "boom",
         {"title: t", "error route :null", "error content :boom", "stacktrace :null"}, false},
        {"a context in no route", std::optional<QString>{}, failure("boom"), {}, std::nullopt, "boom",
         {"title: null", "error route :null", "error content :boom", "stacktrace :null"}, false},
        {"the given text replaces the error's own", QString("/bill"), failure("secret-free own text"),
         {.errorText = "خطا در حذف", .stacktrace = "#0 main"}, "/bill", "خطا در حذف",
         {"title: null", "error route :/bill", "error content :خطا در حذف", "stacktrace :#0 main"}, false},
        {"the given route is printed only", QString("/bill"), failure("boom"), {.route = "checkout button"}, "/bill",
         "boom", {"title: null", "error route :checkout button", "error content :boom", "stacktrace :null"}, false},
        {"no error and no text", QString("/home"), nullptr, {.showSnackbar = true, .title = "x"}, "/home",
         std::nullopt, {"title: x", "error route :/home", "error content :null", "stacktrace :null"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bugs_.clear();
        FakeContext page(c.page.value_or(std::nullopt));
        PrintedLines printed;
        ErrorHandler::errorManger(c.page ? &page : nullptr, c.error, c.details);
        EXPECT_EQ(printed.lines(), c.printed);
        ASSERT_EQ(entries().size(), 1u);
        EXPECT_EQ(entries()[0]->directory, c.directory);
        EXPECT_EQ(entries()[0]->errorText, c.errorText);
        EXPECT_EQ(page.bars.size(), c.bar ? 1u : 0u);
    }
}

TEST_F(ErrorRecorder, NoSecretReachesAnEntryOrTheConsole) {
    PrintedLines printed;
    ErrorHandler::errorManger(nullptr, failure("login refused for password=hunter2"),
                              {.route = "GET /cb?code=4f9a&state=1", .stacktrace = "Authorization: Bearer eyJhbGci.x",
                               .title = "token: abc123"});
    const BugEntry bug = entries().front();
    EXPECT_EQ(bug->errorText, "login refused for password=***");
    EXPECT_EQ(bug->title, "token: ***");
    EXPECT_EQ(bug->stacktrace, "Authorization: Bearer ***");
    for (const char* secret : {"hunter2", "4f9a", "eyJhbGci", "abc123"})
        EXPECT_FALSE(printed.lines().join('\n').contains(secret)) << secret;
}

// As shipped, a recorded failure and a deleted picture print nothing; a
// failed write of the entry still warns.
TEST_F(ErrorRecorder, DebugLinesAreSilentUnlessTurnedOn) {
    PrintedLines printed(PrintedLines::Debug::asShipped);
    ErrorHandler::errorManger(nullptr, failure("boom"), {.title = "title"});
    ASSERT_TRUE(QDir().mkpath(app::Address::waresImage()));
    QFile picture(app::Address::waresImage() + "/gone.png");
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();
    EXPECT_TRUE(app::deleteImageFile(picture.fileName()));
    EXPECT_EQ(entries().size(), 1u);
    EXPECT_TRUE(printed.lines().isEmpty()) << printed.lines().join('\n').toStdString();
}

TEST(SecretFilter, MasksSecretValuesAndKeepsTheRest) {
    const std::vector<std::pair<QString, QString>> cases{
        {"password=hunter2", "password=***"},
        {"new_password: 'two words'", "new_password: ***"},
        {"{\"client_secret\":\"s3cr3t\"}", "{\"client_secret\":***}"},
        {"access_token=ya29.a0&expires_in=3599", "access_token=***"},
        // A value is masked whole: a quoted one to its closing quote, a bare one to the end of its line.
        {"password: correct horse battery staple", "password: ***"},
        {"{\"password\":\"a\\\"b c\",\"user\":\"x\"}", "{\"password\":***,\"user\":\"x\"}"},
        {"password: two words\nthe next line", "password: ***\nthe next line"},
        {"{\"access_token\": \"ya29.a0Af x\", \"expires_in\": 3599}", "{\"access_token\": ***, \"expires_in\": 3599}"},
        {"grant_type=refresh_token&refresh_token=1//0gAb&client_id=x", "grant_type=refresh_token&refresh_token=***"},
        {"reply {\\\"refresh_token\\\":\\\"1//0g\\\"}", "reply {\\\"refresh_token\\\":***"},
        {"client_secret=GOCSPX-ab cd&code_verifier=x", "client_secret=***"},
        {"verify code: 482193", "verify code: ***"},
        {"otp: 48 21 93", "otp: ***"},
        {"username=shop&password=p@ss word&text=4821;&to=0912&bodyId=7", "username=shop&password=***"},
        {"OTP = 123456", "OTP = ***"},
        {"https://x.ir/cb?state=1&code=4/0Ab", "https://x.ir/cb?state=1&code=***"},
        {"stored $pbkdf2-sha256$600000$c2FsdA$aGFzaA end", "stored *** end"},
        {"api-key is missing, status code: 500", "api-key is missing, status code: 500"},
        {"sms failed, code=4821 to 0912", "sms failed, code=*** to 0912"},
        {"{\"verify_code\": \"4821\"}", "{\"verify_code\": \"***\"}"},
        {"رمز عبور اشتباه است", "رمز عبور اشتباه است"},
        // Secrets named oddly, or not at all.
        {"refresh token 1//0gAbC-d_e", "refresh token ***"},
        {"otp 4821", "otp ***"},
        {"the code is 4821", "the code is ***"},
        {"code: ۴۸۲۱", "code: ***"},
        {"code: ٤٨٢١", "code: ***"},
        {"text=4821%3B&to=09121234567", "text=***&to=09121234567"},
        {"rejected ya29.a0AfB_byC-x/y+z= for the call", "rejected *** for the call"},
        {"Authorization: Basic dXNlcjpwYXNz", "Authorization: Basic ***"},
        {"https://shop:hunter2@api.example/x", "https://shop:***@api.example/x"},
        {"X-Goog-Api-Key: AIzaSyA-1_b", "X-Goog-Api-Key: ***"},
        {"client GOCSPX-abc_DEF-1 refused", "client *** refused"},
        {"body grant_type=refresh_token%26refresh_token%3D1%2F%2F0g", "body grant_type=refresh_token%26refresh_token%3D***"},
        // The bearer token whole, with its "/", "+" and "=".
        {"Bearer ab/cd+ef==", "Bearer ***"},
        {"Authorization: Bearer x/y+z=", "Authorization: Bearer ***"},
        // A session's cookies, sent or set, whole to the end of their line; a refresh token on its own.
        {"Cookie: SID=abc; HSID=def\nHost: x", "Cookie: ***\nHost: x"},
        {"Set-Cookie: NID=511=x; Path=/; HttpOnly", "Set-Cookie: ***"},
        {"{\"set-cookie\": \"a=b; c=d\"}", "{\"set-cookie\": ***}"},
        {"reply 1//0gAbC-d_e9 refused", "reply *** refused"},
        {"body {\"rt\":\"1//04xY-z\"}", "body {\"rt\":\"***\"}"},
        // Left readable: no value with a digit, a status code, a word.
        {"the password is wrong", "the password is wrong"},
        {"basic settings saved", "basic settings saved"},
        {"status code 500", "status code 500"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(app::withoutSecrets(text), expected) << text.toStdString();
}

TEST_F(ErrorRecorder, AFailedWriteOfTheEntryIsOnlyPrinted) {
    bugs_.impl().close();
    PrintedLines printed;
    EXPECT_NO_THROW(ErrorHandler::errorManger(nullptr, failure("boom")));
    EXPECT_TRUE(printed.lines().join('\n').contains("could not be stored"));
    bugs_ = dorv::Dorv().openBox<model::Bug>(services::box_names::kBugs, path("store").toStdString());
    EXPECT_TRUE(entries().empty());
}

TEST_F(ErrorRecorder, GuardRecordsWhatAnActionThrowsAndShowsItsTitle) {
    FakeContext page("/setting");
    EXPECT_TRUE(app::guard(&page, "ذخیره", [] {}));
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(app::guard(&page, "ذخیره", [] { throw std::logic_error("bad state"); }));
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_EQ(entries()[0]->title, "ذخیره");
    EXPECT_EQ(entries()[0]->errorText, "bad state");
    EXPECT_EQ(entries()[0]->directory, "/setting");
    ASSERT_EQ(page.bars.size(), 1u);
    EXPECT_EQ(page.bars[0], std::make_pair(QString("ذخیره"), SnackType::error));
}

// A job's future wraps what the job threw; the entry keeps the job's own words.
TEST_F(ErrorRecorder, AJobsFailureIsRecordedInItsOwnWords) {
    FakeContext page("/backup");
    ErrorHandler::errorManger(&page, std::make_exception_ptr(QUnhandledException(failure("the zip is cut short"))));
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_EQ(entries()[0]->errorText, "the zip is cut short");
}

// A failure whose cause the user can act on shows it under the title; the
// entry keeps the error's own text.
TEST_F(ErrorRecorder, GuardTellsAFullDiskUnderTheTitle) {
    FakeContext page("/bill");
    EXPECT_FALSE(app::guard(&page, "ذخیره", [] {
        throw dorv::FileError("writeAll", "/d/db/bill_db.dorv", "No space left on device",
                              std::make_error_code(std::errc::no_space_on_device));
    }));
    ASSERT_EQ(page.bars.size(), 1u);
    EXPECT_EQ(page.bars[0].first, "ذخیره\n" + app::AppLocalizations::current().diskFullNothingStored());
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_EQ(entries()[0]->title, "ذخیره");
    EXPECT_EQ(entries()[0]->errorText, "writeAll '/d/db/bill_db.dorv': No space left on device");
}

TEST(ErrorExportName, TheHourRunsFromOneToTwentyFour) {
    const std::vector<std::pair<QTime, QString>> cases{
        {QTime(0, 30, 5), "tarvo-20240320-243005-errors.json"},
        {QTime(0, 0, 0), "tarvo-20240320-240000-errors.json"},
        {QTime(1, 2, 3), "tarvo-20240320-010203-errors.json"},
        {QTime(23, 59, 59), "tarvo-20240320-235959-errors.json"},
    };
    for (const auto& [time, name] : cases)
        EXPECT_EQ(ErrorHandler(QDateTime(QDate(2024, 3, 20), time)).outPutName(), name) << name.toStdString();
}

using ErrorExport = RecorderTest;

TEST_F(ErrorExport, IsCompactJsonWithItsKeysInOrder) {
    const ErrorHandler exporter(QDateTime(QDate(2024, 3, 20), QTime(9, 5, 0)));
    const auto file = exporter._createErrorFile(nullptr, "2.1.0");
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(*file, path("docs/tarvo-20240320-090500-errors.json"));
    QFile read(*file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const std::string text = read.readAll().toStdString();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto doc = model::Json::parse(text);
    std::vector<std::string> keys;
    for (const auto& [key, value] : doc.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"appVersion", "device", "bugList"}));
    EXPECT_EQ(doc["appVersion"], "2.1.0");
    EXPECT_EQ(doc["device"], app::getDeviceInfo().toMap());
    EXPECT_EQ(doc["bugList"], model::Json::array());
}

TEST_F(ErrorExport, ListsEveryEntryInKeyOrder) {
    for (const char* text : {"یک", "two", "three"}) ErrorHandler::errorManger(nullptr, failure(text));
    const auto file = ErrorHandler()._createErrorFile(nullptr, "2.1.0");
    ASSERT_TRUE(file.has_value());
    QFile read(*file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const auto list = model::Json::parse(read.readAll().toStdString())["bugList"];
    ASSERT_EQ(list.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(list[i], bugs_.getAt(static_cast<int64_t>(i))->toMap());
}

// The file is handed on: a path under the user's home folder names the user.
TEST_F(ErrorExport, WritesTheHomeFolderAsTilde) {
    const QString home = QDir::homePath();
    ErrorHandler::errorManger(nullptr, failure(("cannot copy to " + home + "/Documents/x.json: denied").toUtf8().constData()),
                              {.stacktrace = "at " + home + "/apps/tarvo", .title = home});
    const auto file = ErrorHandler()._createErrorFile(nullptr, "2.1.0");
    ASSERT_TRUE(file.has_value());
    QFile read(*file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const auto bug = model::Json::parse(read.readAll().toStdString())["bugList"][0];
    EXPECT_EQ(bug["errorText"], "cannot copy to ~/Documents/x.json: denied");
    EXPECT_EQ(bug["title"], "~");
    EXPECT_EQ(bug["stacktrace"], "at ~/apps/tarvo");
}

TEST(HomeAsTilde, WritesOnlyTheHomeFolderItself) {
    const std::vector<std::tuple<QString, QString, QString>> cases{
        {"at /home/sara/x and /home/sara", "/home/sara", "at ~/x and ~"},
        {"/home/sarah/x /home/sara.old /mnt/home/sara/x", "/home/sara", "/home/sarah/x /home/sara.old /mnt/home/sara/x"},
        {"'/home/sara/a b': gone", "/home/sara/", "'~/a b': gone"},
        {"/home/sara/x", "/", "/home/sara/x"},
        {"/home/sara/x", "", "/home/sara/x"},
    };
    for (const auto& [text, home, expected] : cases)
        EXPECT_EQ(app::withHomeAsTilde(text, home).toStdString(), expected.toStdString()) << text.toStdString();
}

TEST_F(ErrorExport, IsCopiedIntoTheChosenFolderOrStaysPutOnCancel) {
    const ErrorHandler exporter;
    QDir().mkpath(path("chosen"));
    const QString kept = path("docs/") + exporter.outPutName();

    EXPECT_EQ(exporter.shareErrors(nullptr, "1", [] { return std::nullopt; }), ShareOutcome::cancelled);
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_TRUE(QDir(path("chosen")).isEmpty());

    EXPECT_EQ(exporter.shareErrors(nullptr, "1", [&] { return path("chosen"); }), ShareOutcome::copied);
    QFile original(kept), copy(path("chosen/") + exporter.outPutName());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), copy.readAll());
    EXPECT_TRUE(entries().empty());
}

TEST_F(ErrorExport, AFailedWriteOrCopyIsRecordedShownAndReturned) {
    FakeContext page("/error-log");
    const ErrorHandler exporter;

    EXPECT_EQ(exporter.shareErrors(&page, "1", [&] { return path("no/such/folder"); }), ShareOutcome::failed);
    ASSERT_EQ(entries().size(), 1u);
    EXPECT_EQ(entries()[0]->title, kCopyFailed.toStdString());
    EXPECT_EQ(entries()[0]->directory, "/error-log");

    // The documents folder is a file, so nothing can be written inside it.
    QDir(path("docs")).removeRecursively();
    QFile blocker(path("docs"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    bool asked = false;
    EXPECT_EQ(exporter.shareErrors(&page, "1", [&] { asked = true; return path("."); }), ShareOutcome::failed);
    EXPECT_FALSE(asked);
    const auto titles = [&] {
        std::vector<std::string> out;
        for (const auto& bug : entries()) out.push_back(bug->title.value_or(""));
        std::sort(out.begin(), out.end());
        return out;
    }();
    auto expected = std::vector<std::string>{kCopyFailed.toStdString(), kCreateFailed.toStdString()};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(titles, expected);
    // Each bar says the file was not saved, and why.
    const QString noFolder = u'\n' + app::AppLocalizations::current().fileNotSaved(
                                         app::AppLocalizations::current().fileCauseNoFolder());
    ASSERT_EQ(page.bars.size(), 2u);
    EXPECT_EQ(page.bars[0], std::make_pair(kCopyFailed + noFolder, SnackType::error));
    EXPECT_EQ(page.bars[1], std::make_pair(kCreateFailed + noFolder, SnackType::error));
}

// On a disk that takes no more, the export is not saved: the page says so
// with the cause, and an export of that name made before keeps its bytes.
TEST_F(ErrorExport, OnAFullDiskTheExportSaysSoAndTheFileBeforeStays) {
    FakeContext page("/error-log");
    const ErrorHandler exporter;
    const QString earlier = path("docs/") + exporter.outPutName();
    ASSERT_TRUE(exporter._createErrorFile(nullptr, "1").has_value());
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        const FailingDisk disk;
        EXPECT_EQ(exporter._createErrorFile(&page, "2"), std::nullopt);
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    EXPECT_EQ(QDir(path("docs")).entryList(QDir::Files | QDir::Hidden), QStringList{exporter.outPutName()});
    const auto& texts = app::AppLocalizations::current();
    ASSERT_EQ(page.bars.size(), 1u);
    EXPECT_EQ(page.bars[0].first, kCreateFailed + u'\n' + texts.fileNotSaved(texts.fileCauseTooLarge()));
}
