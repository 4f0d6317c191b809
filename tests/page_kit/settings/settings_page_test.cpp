/*
 * Tests how a settings page ties its edits, loading and storing to a SettingsState, and how its
 * footer shares the height with the scrolled column. NamePage is the smallest such page: its state
 * reads and writes a Stored object owned by the test, and an edit on the state marks the page
 * changed. Since the page may write while being destroyed, Stored has to be declared before it.
 */
#include <QScrollArea>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "page_kit/settings/settings_page.h"
#include "services/settings/settings_state.h"
#include "support/qt_test_main.h"

namespace {

struct Values {
    QString name;
};

// Where the page's values are stored, outliving the page.
struct Stored {
    Values values{QStringLiteral("first")};
    int writes = 0;
};

// A page of one value, stored on leaving, with a bar under its column that
// shows only when asked.
class NamePage final : public settings_kit::SettingsPage {
public:
    explicit NamePage(Stored& stored)
        : settings_kit::SettingsPage(QStringLiteral("namePage")),
          stored_(stored),
          state{{[this] { return stored_.values; },
                 [this](const Values& values) {
                     stored_.values = values;
                     ++stored_.writes;
                 }},
                [](settings_kit::Step, const std::exception_ptr&) { QFAIL("no failure expected"); },
                {.edited = [this] { markChanged(); }}} {
        // Loading and building wait for this constructor body because they depend on the overrides
        // and the state below, which do not exist yet while the base is being constructed.
        load();
        build();
    }
    // The last store has to happen here: once the base destructor runs, state is gone and
    // writeValues no longer reaches this class.
    ~NamePage() override { storeUnlessLeft(); }

    bool storesOnLeave() const override { return true; }
    QWidget* bar() const { return bar_; }
    QScrollArea* scroll() const { return findChild<QScrollArea*>(); }

private:
    Stored& stored_;

public:
    settings_kit::SettingsState<Values> state;

protected:
    QString title() const override { return QStringLiteral("Name"); }
    void buildRows(QVBoxLayout* column) override { column->addWidget(new QWidget); }
    // The bar starts hidden, and its fixed height of 40 is the amount the layout test expects the
    // scroll area to lose.
    QWidget* footer() override {
        bar_ = new QWidget;
        bar_->setFixedHeight(40);
        bar_->hide();
        return bar_;
    }
    void readValues() override { state.load(); }
    bool writeValues() override { return state.store(); }

private:
    QWidget* bar_ = nullptr;
};

}  // namespace

class SettingsPageTest : public QObject {
    Q_OBJECT
private slots:
    void anEditTellsChangedUntilStoredAndAStoreWritesIt() {
        Stored stored;
        NamePage page(stored);
        QSignalSpy changed(&page, &settings_kit::SettingsPage::changed);
        QVERIFY(!page.isModified());
        page.state.edit().name = QStringLiteral("second");
        QCOMPARE(changed.count(), 1);
        QVERIFY(page.isModified());
        QVERIFY(page.store());
        QVERIFY(!page.isModified());
        QCOMPARE(stored.values.name, QStringLiteral("second"));
        // The stored value is changed behind the page's back, so only a real second read can bring
        // "third" into the record.
        stored.values.name = QStringLiteral("third");
        page.load();
        QCOMPARE(page.state.record().name, QStringLiteral("third"));
    }

    // Removed without being left (every page replaced), a page that stores
    // on leaving still stores, once.
    void aPageGoneWithoutLeavingStillStores() {
        Stored stored;
        {
            NamePage page(stored);
            page.state.edit().name = QStringLiteral("typed");
        }
        // The inner scope has destroyed the page, and no store was called by hand, so this single
        // write came from the destructor.
        QCOMPARE(stored.values.name, QStringLiteral("typed"));
        QCOMPARE(stored.writes, 1);
    }

    void theBarUnderTheColumnTakesRoomOnlyWhileItShows() {
        Stored stored;
        NamePage page(stored);
        page.resize(400, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Measured while the bar is hidden, as the height to return to. The later comparisons
        // retry because the layout settles through the event loop.
        const int full = page.scroll()->height();
        page.bar()->show();
        QTRY_COMPARE(page.scroll()->height(), full - 40);
        page.bar()->hide();
        QTRY_COMPARE(page.scroll()->height(), full);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file
// and not in a header.
TARVO_QTEST(SettingsPageTest)
#include "settings_page_test.moc"
