#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "app/startup/password_startup.h"
#include "common/widgets/controls/busy_cover.h"
#include "model/shop.h"
#include "model/user.h"
#include "services/box_names.h"
#include "services/boxes.h"
#include "services/password_service.h"
#include "support/qt_test_main.h"
#include "support/test_store.h"

using services::PasswordHasher;
using services::PasswordService;

namespace {

const QString kFailureTitle = QStringLiteral("PasswordMigration - migratePlainPasswords error");
const std::string kPlain = "mina-pass-2024";

std::shared_ptr<const model::User> operatorWith(const std::string& password) {
    model::User mina;
    mina.userId = "mina";
    mina.name = "mina";
    mina.userName = "mina";
    mina.userType = "seller";
    mina.password = password;
    mina.createDate = mina.modifiedDate = model::DateTime{1710930909120000, false};
    return std::make_shared<const model::User>(mina);
}

// The operator and shop boxes of older data: a plain password in each.
struct OlderData {
    OlderData() {
        users.put("mina", operatorWith(kPlain));
        model::Shop record;
        record.activeUser = *operatorWith(kPlain);
        shop.put(0, std::make_shared<const model::Shop>(record));
    }
    std::string passwordOf() const { return users.get("mina")->password.value_or(""); }

    test_store::TempBoxes boxes;
    dorv::Box<model::User> users = boxes.open<model::User>(services::box_names::kUsers);
    dorv::Box<model::Shop> shop = boxes.open<model::Shop>(services::box_names::kShop);
};

}  // namespace

class PasswordStartupTest : public QObject {
    Q_OBJECT
private slots:
    void init() { errors_ = std::make_unique<test_store::RecordedErrors>(); }
    void cleanup() { errors_.reset(); }

    // At the full count a hash takes a good part of a second; the window takes
    // taps and timers all the while, under a busy veil over its page only.
    void theWindowAnswersWhileThePasswordsAreHashed() {
        OlderData data;
        const PasswordService passwords;
        QWidget window;
        window.resize(400, 300);
        auto* page = new QWidget(&window);
        page->setGeometry(0, 60, 400, 240);
        auto* cover = new widgets::BusyCover(page);
        auto* button = new QPushButton("منو", &window);
        button->setGeometry(0, 0, 100, 50);
        int taps = 0;
        connect(button, &QPushButton::clicked, [&] { ++taps; });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QFuture<void> migration = app::migratePlainPasswordsLater(&window, services::Boxes(dorv::Dorv()), passwords);
        cover->holdWhile(migration);
        bool ticked = false;
        QTimer::singleShot(0, &window, [&] { ticked = true; });
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, button->geometry().center());
        QTRY_VERIFY(ticked);
        QCOMPARE(taps, 1);
        QVERIFY(!migration.isFinished());
        QVERIFY(cover->isVisible());
        QCOMPARE(data.passwordOf(), kPlain);  // written only once hashed, on this thread

        QTRY_VERIFY_WITH_TIMEOUT(migration.isFinished(), 30000);
        QTRY_VERIFY(!cover->isVisible());
        const QString stored = QString::fromStdString(data.passwordOf());
        QCOMPARE(PasswordHasher().verify(QString::fromStdString(kPlain), stored), PasswordHasher::Verdict::Match);
        QCOMPARE(QString::fromStdString(data.shop.get(0)->activeUser->password.value_or("")), stored);
        QCOMPARE(errors_->total(), 0);
    }

    void aFailureIsRecordedAndStartUpGoesOn_data() {
        QTest::addColumn<bool>("closedWhileHashing");
        QTest::newRow("no operator box") << false;
        QTest::newRow("the boxes closed while hashing") << true;
    }
    void aFailureIsRecordedAndStartUpGoesOn() {
        QFETCH(bool, closedWhileHashing);
        std::optional<OlderData> data;
        if (closedWhileHashing) data.emplace();
        const PasswordService passwords(PasswordHasher(1000));
        QWidget window;

        const QFuture<void> migration = app::migratePlainPasswordsLater(&window, services::Boxes(dorv::Dorv()), passwords);
        if (data) data->boxes.closeAll();
        QTRY_VERIFY(migration.isFinished());
        QCOMPARE(errors_->count(kFailureTitle), 1);
    }

    // Most starts find nothing to hash, so the hashing often ends while the
    // start-up attaches what follows it. A start-up crashed about once in
    // thirty starts on busy cores (a continuation run twice, the second time
    // with its promise moved away); many starts in a row on every core find it.
    void manyStartsInARowAllFinish() {
        test_store::TempBoxes boxes;
        const auto users = boxes.open<model::User>(services::box_names::kUsers);
        const auto shop = boxes.open<model::Shop>(services::box_names::kShop);
        const PasswordService passwords(PasswordHasher(1000));
        QWidget window;
        QList<QFuture<void>> starts;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 2000) {
            for (int i = 0; i < 50; ++i)
                starts.append(app::migratePlainPasswordsLater(&window, services::Boxes(dorv::Dorv()), passwords));
            QCoreApplication::processEvents();
        }
        for (const QFuture<void>& start : starts) QTRY_VERIFY(start.isFinished());
        QCOMPARE(errors_->total(), 0);
    }

private:
    std::unique_ptr<test_store::RecordedErrors> errors_;
};

TARVO_QTEST(PasswordStartupTest)
#include "password_startup_test.moc"
