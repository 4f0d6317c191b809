#include <QAbstractScrollArea>
#include <QListView>
#include <QScrollBar>
#include <QtTest>

#include "app/l10n/language_switch.h"
#include "common/widgets/c_text.h"
#include "common/widgets/overlay_host.h"
#include "home_panel_rig.h"
#include "screens/bill_screen/bill_list_screen.h"
#include "screens/bill_screen/panels/bill_info_panel.h"
#include "screens/ware_screen/panels/ware_info_panel.h"
#include "screens/ware_screen/ware_list_screen.h"
#include "support/qt_test_main.h"

namespace {

void settle() {
    for (int i = 0; i < 6; ++i) QApplication::processEvents();
}

QRect inside(const QWidget* child, const QWidget* outer) {
    return QRect(child->mapTo(outer, QPoint(0, 0)), child->size());
}

// Every shown widget of the panel stands within its width (rows below may
// scroll), and its name is not cut.
void checkFits(const ware::WareInfoView& view, const QByteArray& where) {
    QVERIFY2(view.width() > 0, where);
    for (const QWidget* child : view.findChildren<QWidget*>()) {
        if (!child->isVisibleTo(&view) || qobject_cast<const QScrollBar*>(child)) continue;
        const QRect place = inside(child, &view);
        QVERIFY2(place.left() >= 0 && place.right() < view.width(),
                 where + " " + child->metaObject()->className() + " " + child->objectName().toUtf8() + " at " +
                     QByteArray::number(place.left()) + ".." + QByteArray::number(place.right()) + " of " +
                     QByteArray::number(view.width()));
    }
    const auto* name = view.findChild<widgets::CText*>(QStringLiteral("infoName"));
    QVERIFY2(name && !name->isCut(), where + " the name is cut");
}

}  // namespace

class HomePanelTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { app::LanguageSwitch::apply(QStringLiteral("fa")); }

    void widths_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("language");
        for (const int width : {450, 500, 700, 950, 1000, 1200, 1600})
            for (const char* language : {"fa", "en"})
                QTest::addRow("%d %s", width, language) << width << QString::fromLatin1(language);
    }

    // A ware's details, as a dialog, beside the list or inside the home
    // page's panel, lay their picture, name, price and buttons out within
    // the width they are given.
    void wareDetailsStayWithinTheirWidth_data() { widths_data(); }
    void wareDetailsStayWithinTheirWidth() {
        QFETCH(int, width);
        QFETCH(QString, language);
        app::LanguageSwitch::apply(language);
        home_panel::PanelShop shop;
        home::HomeScreen& home = home_panel::openHome(shop, QSize(width, 820));
        auto* wares = home_panel::chooseCard<ware::WareListScreen>(home, home_panel::kWareCard);
        QVERIFY(wares);
        settle();
        wares->tap(0);
        settle();
        const auto* view = shop.s.fixture.window().findChild<ware::WareInfoView*>();
        QVERIFY(view);
        QCOMPARE(view->ware()->wareID.value_or(""), std::string("w2"));
        checkFits(*view, QByteArray::number(width) + " " + language.toUtf8());
    }

    // Beside the bill list the side card covers neither the list nor the
    // sale/purchase toggle; where the page has no room for both, a tap opens
    // the row in place.
    void billCardCoversNothing_data() { widths_data(); }
    void billCardCoversNothing() {
        QFETCH(int, width);
        QFETCH(QString, language);
        app::LanguageSwitch::apply(language);
        home_panel::PanelShop shop;
        home::HomeScreen& home = home_panel::openHome(shop, QSize(width, 820));
        auto* bills = home_panel::chooseCard<bill::BillListScreen>(home, home_panel::kBillCard);
        QVERIFY(bills);
        settle();
        bills->tapRow(0);
        settle();
        const bill::BillInfoPanelDesktop* card = bills->sidePanel();
        if (!card) return;
        const QRect place = inside(card, bills);
        QVERIFY(place.left() >= 0 && place.right() < bills->width());
        for (const char* name : {"billTypeToggle", "billList"}) {
            const auto* other = bills->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(!place.intersects(inside(other, bills)), name);
        }
        for (const QAbstractButton* button : {card->deleteButton(), card->editButton(), card->printButton()})
            QVERIFY(card->rect().contains(inside(button, card)));
    }
};

TARVO_QTEST(HomePanelTest)
#include "home_panel_test.moc"
