#include <QAbstractAxis>
#include <QApplication>
#include <QCategoryAxis>
#include <QChartView>
#include <QLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QRegularExpression>
#include <QtTest>

#include "app/l10n/language_switch.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/floating_panel.h"
#include "route_walk.h"
#include "screens/settings_screen/services/setting_values.h"
#include "support/qt_test_main.h"
#include "support/shown_texts.h"

namespace {

using namespace route_walk;

// The walk shop's own records: shown as they were typed in either language,
// the user types the shop was made with among them.
const QStringList kRecordData{QStringLiteral("علی رضایی"), QStringLiteral("علی"),    QStringLiteral("رضایی"),
                              QStringLiteral("چای"),       QStringLiteral("نوشیدنی"), QStringLiteral("فروشنده"),
                              QStringLiteral("ادمین"),
                              // the shop record's first values, stored as a new shop is made
                              QStringLiteral("نام فروشگاه"), QStringLiteral("شماره تلفن اول"),
                              QStringLiteral("شماره تلفن دوم"), QStringLiteral("قیمت فروش ۱"),
                              QStringLiteral("قیمت فروش ۲"), QStringLiteral("قیمت فروش ۳"),
                              // the currencies' own signs, shown beside their names in either language
                              QStringLiteral("﷼"), QStringLiteral("تومان"), QStringLiteral("د.إ"),
                              // each language named in its own words, as the language choice lists them
                              QStringLiteral("فارسی")};

// Latin words a Persian page may show: units and file kinds that have no
// Persian form, the backup files' default name, which is a file name, and
// the names of the fonts.
const QSet<QString> kLatinAllowed =
    QSet<QString>{QStringLiteral("mm"), QStringLiteral("PDF"), QStringLiteral("IP"), QStringLiteral("brm"),
                  QStringLiteral("zip"), QStringLiteral("png"), QStringLiteral("tarvo"),
                  // the settings page's own Latin texts in either language: the two text
                  // directions, the printers' address field and the developer's error list
                  QStringLiteral("rtl"), QStringLiteral("ltr"), QStringLiteral("ip"), QStringLiteral("error"),
                  QStringLiteral("List"), QStringLiteral("see"),
                  // the languages' codes, and English named in its own words in the language choice
                  QStringLiteral("fa"), QStringLiteral("en"), QStringLiteral("English")} +
    QSet<QString>(settings::GeneralSettings::kPrintFonts.begin(), settings::GeneralSettings::kPrintFonts.end()) +
    QSet<QString>(settings::GeneralSettings::kDisplayFonts.begin(), settings::GeneralSettings::kDisplayFonts.end());

// The chart texts under `root`: titles, the legends' names and the axes'
// labels, which are no widgets of their own.
QStringList chartTexts(const QWidget* root) {
    QStringList texts;
    for (const auto* view : root->findChildren<QChartView*>()) {
        if (!view->isVisibleTo(root->window())) continue;
        const QChart* chart = view->chart();
        texts << QStringLiteral("QChart: ") + chart->title();
        if (chart->legend()->isVisible())
            for (const QLegendMarker* marker : chart->legend()->markers())
                texts << QStringLiteral("QLegendMarker: ") + marker->label();
        for (QAbstractAxis* axis : chart->axes())
            if (auto* category = qobject_cast<QCategoryAxis*>(axis))
                for (const QString& label : category->categoriesLabels()) texts << QStringLiteral("QCategoryAxis: ") + label;
        for (const QAbstractSeries* series : chart->series())
            if (const auto* pie = qobject_cast<const QPieSeries*>(series))
                for (const QPieSlice* slice : pie->slices()) texts << QStringLiteral("QPieSlice: ") + slice->label();
    }
    return texts;
}

// The entries of every drop list's menu under `root`, each menu opened in
// turn and closed again.
QStringList menuTexts(const QWidget* root) {
    QStringList texts;
    for (auto* list : root->findChildren<widgets::DropListModel*>()) {
        if (!list->isVisibleTo(root->window())) continue;
        list->openMenu();
        QApplication::processEvents();
        if (list->menu()) texts << shownTexts(list->menu());
        list->closeMenu();
    }
    return texts;
}

QStringList everyShownText(const QWidget& window) {
    return shownTexts(&window) + chartTexts(&window) + menuTexts(&window);
}

QString withoutRecordData(QString text) {
    for (const QString& data : kRecordData) text.remove(data);
    return text;
}

// The Latin words of a text that are neither allowed marks nor part of a
// path, an address or a file name (which are data).
QStringList latinWords(const QString& shown) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z][A-Za-z.@/:_-]*[A-Za-z]"));
    QStringList found;
    // The class name before ": " is the test's own.
    const QString text = shown.mid(shown.indexOf(QStringLiteral(": ")) + 2);
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString match = it.next().captured();
        // A path, an address or a file name is data; so is the program's own name.
        if (match.contains(u'/') || match.contains(u'.') || match.contains(u'@') || kLatinAllowed.contains(match) ||
            match == QCoreApplication::applicationName())
            continue;
        found << match;
    }
    return found;
}

// The turns of the event loop a switch takes to show, with the deletions
// they would carry out: a page that builds its body afresh deletes the old
// one in the first turn and shows the new one in the next, and a walk of one
// turn would read an empty body.
void letTheSwitchShow() {
    for (int turn = 0; turn < 2; ++turn) {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

class LanguageWalk {
public:
    LanguageWalk(WalkShop& shop, QSize size) : shop_(shop), navigator_(&openOver(shop, size)) {}

    void every() {
        forEveryRoute([this](const auto& route) { one(route); });
    }
    const QStringList& faults() const { return faults_; }

private:
    template <class Argument, class Result>
    void one(const app::Route<Argument, Result>& route) {
        const QString name = route.name();
        app::LanguageSwitch::apply(QStringLiteral("fa"));
        const bool root = kRootPages.contains(name);
        if (root)
            navigator_->replaceAll(route, shop_.argumentOf(route));
        else
            navigator_->push(route, shop_.argumentOf(route));
        QApplication::processEvents();
        // Raises the fields' own errors ("ضروری !") before the switch, so
        // that the switch must say them again.
        if (app::Page* page = navigator_->currentPage()) widgets::CustomTextField::validateForm(page);
        QApplication::processEvents();
        QWidget& window = shop_.s.fixture.window();

        // The switch is followed at once: within the turns it takes to show.
        app::LanguageSwitch::apply(QStringLiteral("en"));
        letTheSwitchShow();
        for (const QString& text : everyShownText(window))
            if (holdsPersian(withoutRecordData(text))) faults_ << name + " (en): " + text;

        app::LanguageSwitch::apply(QStringLiteral("fa"));
        letTheSwitchShow();
        for (const QString& text : everyShownText(window))
            if (const QStringList words = latinWords(text); !words.isEmpty())
                faults_ << name + " (fa): " + text + "   [" + words.join(' ') + "]";

        if (root)
            navigator_->replaceAll(kWalkRoot);
        else
            navigator_->pop();
        QApplication::processEvents();
    }

    WalkShop& shop_;
    app::Navigator* navigator_ = nullptr;
    QStringList faults_;
};

}  // namespace

class LanguageWalkTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { app::LanguageSwitch::apply(QStringLiteral("fa")); }

    // Every route of every family, opened in Persian with its fields'
    // errors raised, is turned to English while open: once the switch has
    // shown (two turns of the event loop), no visible text holds Arabic-script letters or Persian
    // digits but the shop's records. Turned back, no text holds a Latin word
    // but records, paths and units.
    void everyPageFollowsASwitchOfLanguageAtOnce_data() {
        QTest::addColumn<int>("width");
        for (const int width : {450, 1200}) QTest::addRow("%d", width) << width;
    }
    void everyPageFollowsASwitchOfLanguageAtOnce() {
        QFETCH(int, width);
        WalkShop shop;
        LanguageWalk walk(shop, QSize(width, 800));
        walk.every();
        for (const QString& fault : walk.faults()) qWarning().noquote() << fault;
        QVERIFY2(walk.faults().isEmpty(), qPrintable(QString::number(walk.faults().size()) + " texts in the wrong language, listed above"));
    }
};

TARVO_QTEST(LanguageWalkTest)
#include "language_walk_test.moc"
