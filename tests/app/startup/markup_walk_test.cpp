#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDesktopServices>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QLabel>
#include <QPointer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <sys/inotify.h>
#include <unistd.h>

#include "app/startup/family_table.h"
#include "common/widgets/custom_tile.h"
#include "common/widgets/list_row_widget.h"
#include "common/widgets/modal_card.h"
#include "markup_shop.h"
#include "support/qt_test_main.h"

namespace {

using namespace route_walk;
using markup_walk::MarkupShop;

// Whether a file was opened or read since the last look: the kernel tells,
// whoever opened it and however.
class FileWatch {
public:
    explicit FileWatch(const QString& path)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          watch_(inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN | IN_ACCESS)) {}
    ~FileWatch() { ::close(fd_); }
    FileWatch(const FileWatch&) = delete;
    FileWatch& operator=(const FileWatch&) = delete;

    bool watching() const { return fd_ >= 0 && watch_ >= 0; }
    bool touched() {
        char events[4096];
        bool any = false;
        while (::read(fd_, events, sizeof events) > 0) any = true;
        return any;
    }

private:
    int fd_;
    int watch_;
};

// Closes whatever runs a loop of its own (a file or printer dialog, a
// menu), so that a tap on any control returns.
class LoopBreaker : public QObject {
public:
    LoopBreaker() {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [] {
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

// Takes the links a tap would open in a browser.
class LinkSink : public QObject {
    Q_OBJECT
public:
    LinkSink() {
        for (const char* scheme : {"http", "https", "mailto", "file", "tel"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "take");
    }
    ~LinkSink() override {
        for (const char* scheme : {"http", "https", "mailto", "file", "tel"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
public slots:
    void take(const QUrl&) {}
};

bool holdsMarkup(const QString& text) {
    return text.contains(QStringLiteral("<b>x</b>")) || text.contains(QStringLiteral("<img"));
}

// Whether Qt reads the text as HTML where its widget leaves the choice to it.
bool readAsHtml(Qt::TextFormat format, const QString& text) {
    return format == Qt::RichText || format == Qt::MarkdownText || (format == Qt::AutoText && Qt::mightBeRichText(text));
}

QString described(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()) + u'#' + object->objectName();
}

// What a document shows of the markup read as HTML: a picture, or the word in bold.
QStringList documentFaults(const QTextDocument& document, const QString& where) {
    QStringList faults;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isImageFormat())
                faults << where + ": a picture " + format.toImageFormat().name();
            else if (format.fontWeight() >= QFont::Bold && fragment.fragment().text() == QStringLiteral("x"))
                faults << where + ": a bold x in " + document.toPlainText();
        }
    return faults;
}

// Every text under `root` that Qt reads as HTML while it holds the markup
// unescaped, and every document that shows it as HTML.
QStringList richFaults(QWidget& root) {
    QStringList faults;
    QList<QWidget*> widgets{&root};
    widgets << root.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QString where = described(widget);
        if (const auto* label = qobject_cast<const QLabel*>(widget);
            label && readAsHtml(label->textFormat(), label->text()) && holdsMarkup(label->text()))
            faults << where + ": " + label->text();
        for (const QString& tip : {widget->toolTip(), widget->whatsThis()})
            if (Qt::mightBeRichText(tip) && holdsMarkup(tip)) faults << where + " (tip): " + tip;
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            for (int row = 0; row < std::min(model.rowCount(), 50); ++row)
                for (int column = 0; column < model.columnCount(); ++column)
                    for (const int role : {int(Qt::ToolTipRole), int(Qt::WhatsThisRole)}) {
                        const QString tip = model.index(row, column).data(role).toString();
                        if (Qt::mightBeRichText(tip) && holdsMarkup(tip)) faults << where + " (row tip): " + tip;
                    }
        }
        if (const auto* view = qobject_cast<const QGraphicsView*>(widget); view && view->scene())
            for (QGraphicsItem* item : view->scene()->items())
                if (const auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(item))
                    faults << documentFaults(*text->document(), where + " QGraphicsTextItem");
    }
    for (const QTextDocument* document : root.findChildren<QTextDocument*>())
        faults << documentFaults(*document, described(document->parent() ? document->parent() : document));
    return faults;
}

// The events of the loop a tap sets off, and the deletions they leave.
void settleWalk() {
    for (int turn = 0; turn < 3; ++turn) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What a tap may land on: the buttons, the rows and tiles, and the first row
// of each list.
QList<QWidget*> tappable(QWidget& root) {
    QList<QWidget*> found;
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled()) continue;
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<widgets::ListRowWidget*>(widget) ||
            qobject_cast<widgets::CustomTile*>(widget) || qobject_cast<QAbstractItemView*>(widget))
            found << widget;
    }
    return found;
}

void tap(QWidget* widget) {
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
        if (!view->model() || view->model()->rowCount() == 0) return;
        const QRect row = view->visualRect(view->model()->index(0, 0));
        if (!row.isValid()) return;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        // A list that tells a tap from a double tap answers once the second may no longer come.
        QTest::qWait(QApplication::doubleClickInterval() + 10);
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// The cards shown now, oldest first.
QList<QPointer<widgets::ModalCard>> openCards() {
    QList<QPointer<widgets::ModalCard>> cards;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (widgets::ModalCard* card : top->findChildren<widgets::ModalCard*>())
            if (!card->isClosed() && card->isVisible()) cards << card;
    return cards;
}

// Enough of the controls a tap brings into a page for a row's actions and a
// side panel, without tapping through a whole list the tap revealed.
constexpr int kMostBrought = 12;

class MarkupWalk {
public:
    explicit MarkupWalk(MarkupShop& shop, QSize size)
        : shop_(shop), navigator_(&openOver(shop, size)), canary_(shop.canary) {}

    bool watching() const { return canary_.watching(); }
    bool canaryTouched() { return canary_.touched(); }

    void every() {
        forEveryRoute([this](const auto& route) { one(route); });
    }
    const QStringList& faults() const { return faults_; }
    const QSet<QString>& walked() const { return walked_; }

private:
    template <class Argument, class Result>
    void one(const app::Route<Argument, Result>& route) {
        const QString name = route.name();
        walked_.insert(name);
        const auto open = [&] {
            navigator_->replaceAll(kWalkRoot);
            settleWalk();
            if (kRootPages.contains(name))
                navigator_->replaceAll(route, shop_.argumentOf(route));
            else
                navigator_->push(route, shop_.argumentOf(route));
            settleWalk();
        };
        open();
        // The page drawn once, as a person would see it: a picture in a text
        // is read as the text is laid out at the latest, and what a tap
        // brings is laid out as it shows.
        shop_.s.fixture.window().grab();
        look(name);
        // Every control of the page, tapped once on a page opened afresh
        // when the last tap left it; what a tap opens is looked at, and the
        // controls it brings (a card, a side panel, a row's actions) are
        // tapped in turn.
        const int count = int(tappable(*navigator_->currentPage()).size());
        for (int i = 0; i < count; ++i) {
            if (navigator_->currentPage()->routeName() != name || !openCards().isEmpty()) {
                closeCards({});
                open();
            }
            const QList<QWidget*> controls = tappable(*navigator_->currentPage());
            if (i >= controls.size()) break;
            const QString step = name + " / " + described(controls[i]);
            const QList<QPointer<widgets::ModalCard>> before = openCards();
            tap(controls[i]);
            settleWalk();
            look(step);
            for (const QPointer<widgets::ModalCard>& card : openCards())
                if (!before.contains(card) && card) tapEach(tappable(*card), step, [card] { return card && !card->isClosed(); });
            if (openCards().isEmpty() && navigator_->currentPage()->routeName() == name) {
                QList<QWidget*> brought = tappable(*navigator_->currentPage());
                brought.removeIf([&controls](QWidget* control) { return controls.contains(control); });
                tapEach(brought.mid(0, kMostBrought), step,
                        [this, name] { return navigator_->currentPage()->routeName() == name; });
            }
        }
        closeCards({});
    }

    // Taps each of `controls` while `stillThere` holds, and looks at what
    // each opens before closing it again.
    template <class Holds>
    void tapEach(const QList<QWidget*>& controls, const QString& step, Holds stillThere) {
        QList<QPointer<QWidget>> kept(controls.begin(), controls.end());
        for (const QPointer<QWidget>& control : kept) {
            if (!stillThere()) return;
            if (!control || !control->isVisible() || !control->isEnabled()) continue;
            const QString inner = step + " / " + described(control);
            const QList<QPointer<widgets::ModalCard>> before = openCards();
            tap(control);
            settleWalk();
            look(inner);
            closeCards(before);
        }
    }

    // Closes the cards shown now but those of `keep`, newest first.
    void closeCards(const QList<QPointer<widgets::ModalCard>>& keep) {
        for (int round = 0; round < 4; ++round) {
            QList<QPointer<widgets::ModalCard>> cards = openCards();
            bool closed = false;
            for (auto it = cards.rbegin(); it != cards.rend(); ++it)
                if (*it && !keep.contains(*it)) {
                    (*it)->dismiss();
                    closed = true;
                }
            settleWalk();
            if (!closed) return;
        }
    }

    void look(const QString& step) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible())
                for (const QString& fault : richFaults(*top)) faults_ << step + ": " + fault;
        if (canary_.touched()) faults_ << step + ": the canary picture was opened";
        // A tap that signed the operator out is undone, so that every later route opens.
        if (!shop_.s.fixture.users.values().activeUser) shop_.signIn();
    }

    MarkupShop& shop_;
    app::Navigator* navigator_ = nullptr;
    FileWatch canary_;
    LoopBreaker loops_;
    LinkSink links_;
    QStringList faults_;
    QSet<QString> walked_;
};

}  // namespace

class MarkupWalkTest : public QObject {
    Q_OBJECT
    int doubleClick_ = 0;

private slots:
    void initTestCase() {
        // Lists that wait to tell a tap from a double tap wait briefly.
        doubleClick_ = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(40);
        // Outside calls go to a closed port of this computer.
        for (const char* name : {"TARVO_DRIVE_AUTHORIZE", "TARVO_DRIVE_TOKEN", "TARVO_DRIVE_API", "TARVO_DRIVE_UPLOAD",
                                 "TARVO_SMS_ADDRESS", "TARVO_NOTICE_ADDRESS"})
            qputenv(name, "http://127.0.0.1:9");
    }

    void cleanupTestCase() { QApplication::setDoubleClickInterval(doubleClick_); }

    // Every text field of every kind of record, the shop, the operators,
    // their types and the notices holds a bold word and a picture of a
    // watched file. Every route opened, every control on it tapped and every
    // card that opens tapped through: no text is read as HTML, and the
    // picture's file is never opened. Narrow, a record's details open as
    // cards; wide, they sit beside their list.
    void noRecordTextIsReadAsHtml_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 450;
        QTest::newRow("wide") << 1200;
    }
    void noRecordTextIsReadAsHtml() {
        MarkupShop shop;
        QFETCH(int, width);
        MarkupWalk walk(shop, QSize(width, 800));
        // The watch itself sees an opening.
        QVERIFY(walk.watching());
        QVERIFY(!walk.canaryTouched());
        QVERIFY(QFile(shop.canary).open(QIODevice::ReadOnly));
        QVERIFY(walk.canaryTouched());

        walk.every();
        for (const QString& fault : walk.faults()) qWarning().noquote() << fault;
        QVERIFY2(walk.faults().isEmpty(),
                 qPrintable(QString::number(walk.faults().size()) + " texts read as HTML, listed above"));
        QSet<QString> everyRoute;
        for (const app::Family& family : app::families())
            for (const QString& name : family.routeNames()) everyRoute.insert(name);
        QCOMPARE(walk.walked(), everyRoute);
    }
};

TARVO_QTEST(MarkupWalkTest)
#include "markup_walk_test.moc"
