#include <QLineEdit>
#include <QtTest>

#include "bill_fixtures.h"
#include "page_kit/wares/category_slider.h"
#include "screens/bill_screen/parts/item_selection_part.h"
#include "screens/bill_screen/parts/ware_chooser.h"
#include "screens/bill_screen/widgets/chip_list.h"
#include "support/screen_fixture.h"

using namespace bills;
using model::Number;

namespace {

std::shared_ptr<const model::Ware> stocked(const std::string& name, const std::string& group,
                                           std::vector<std::string> tags = {}) {
    model::Ware w = *bill_fixtures::ware(name, "S-" + name, 10, "w-" + name);
    w.category = group, w.sale = 100, w.cost = 60, w.tags = std::move(tags);
    return std::make_shared<const model::Ware>(std::move(w));
}

// The chip of a ware by name; -1 when it is not shown.
int chipOf(const WareChooser& chooser, const std::string& name) {
    for (int row = 0; row < chooser.shownCount(); ++row)
        if (chooser.wareAt(row)->wareName == name) return row;
    return -1;
}

void tapChip(const WareChooser& chooser, const std::string& name, Qt::MouseButton button = Qt::LeftButton) {
    const int row = chipOf(chooser, name);
    QVERIFY2(row >= 0, name.c_str());
    ChipList* chips = chooser.chips();
    chips->scrollTo(chips->model()->index(row, 0));
    QTest::mouseClick(chips->viewport(), button, {}, chips->chipRect(row).center());
}

std::vector<std::pair<std::string, double>> shown(const std::vector<model::Purchase>& lines) {
    std::vector<std::pair<std::string, double>> out;
    for (const auto& l : lines) out.emplace_back(*l.wareName, l.quantity->toDouble());
    return out;
}
using Shown = std::vector<std::pair<std::string, double>>;

}  // namespace

class BillPickerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScreenFixture> fixture_;
    std::unique_ptr<QWidget> window_;

private slots:
    void init() {
        fixture_ = std::make_unique<ScreenFixture>();
        model::Shop shop;
        shop.defaultTax = 9.0;
        fixture_->shopBox.put(0, std::make_shared<const model::Shop>(shop));
        fixture_->wareBox.put("w-pen", stocked("pen", "office", {"blue"}));
        fixture_->wareBox.put("w-ink", stocked("ink", "office"));
        fixture_->wareBox.put("w-cup", stocked("cup", "kitchen", {"blue"}));
        QCoreApplication::processEvents();  // the index hears of the wares
        window_ = std::make_unique<QWidget>();
        window_->resize(1200, 900);
        window_->show();
    }
    void cleanup() {
        window_.reset();
        fixture_.reset();
    }

    void chipTapsAddToTheEditorsLinesAndTellIt() {
        std::vector<model::Purchase> lines{bill_fixtures::line("ink", 1), bill_fixtures::line("ink", 4)};
        int changes = 0;
        auto* part = new ItemSelectionPart(fixture_->data(), lines, [&] { ++changes; }, false, window_.get());
        part->resize(500, 500);
        part->show();
        const WareChooser& chooser = *part->chooser();
        for (int i = 0; i < 3; ++i) tapChip(chooser, "pen");
        tapChip(chooser, "ink");
        QCOMPARE(shown(lines), (Shown{{"ink", 2}, {"ink", 4}, {"pen", 3}}));  // only the first ink grows
        QCOMPARE(changes, 4);
        const LabelTile pen = chooser.chips()->chipAt(chipOf(chooser, "pen"));
        QVERIFY(pen.chosen);
        QCOMPARE(pen.quantity, 3.0);
        QCOMPARE(LabelTile::badgeText(pen.quantity), QStringLiteral("۳"));
        QCOMPARE(lines[2].tax, Number(9.0));  // a sale line takes the shop's default tax
        QCOMPARE(lines[2].price(), 100.0);
        QCOMPARE(lines[2].wareId, std::optional<std::string>("w-pen"));

        // The secondary tap takes one away; at one the line goes; on a ware
        // without a line nothing changes, but the editor still hears of it.
        lines[2].quantity = 1;
        part->refresh();
        tapChip(chooser, "pen", Qt::RightButton);
        tapChip(chooser, "cup", Qt::RightButton);
        QCOMPARE(shown(lines), (Shown{{"ink", 2}, {"ink", 4}}));
        QCOMPARE(changes, 6);
        QVERIFY(!chooser.chips()->chipAt(chipOf(chooser, "pen")).chosen);
    }

    void aCostPickerMakesUntaxedLinesAtTheCost() {
        std::vector<model::Purchase> lines;
        auto* part = new ItemSelectionPart(fixture_->data(), lines, {}, true, window_.get());
        part->show();
        tapChip(*part->chooser(), "cup");
        QCOMPARE(lines.size(), std::size_t(1));
        QVERIFY(lines[0].isCost.value_or(false));
        QCOMPARE(lines[0].price(), 60.0);
        QCOMPARE(lines[0].tax.value_or(0).toDouble(), 0.0);
    }

    void linesTheEditorRemovedAreNotTouched() {
        std::vector<model::Purchase> lines{bill_fixtures::line("pen", 2), bill_fixtures::line("cup", 1)};
        auto* part = new ItemSelectionPart(fixture_->data(), lines, {}, false, window_.get());
        part->show();
        lines.erase(lines.begin());  // the editor's own removal, told to nobody
        tapChip(*part->chooser(), "cup");
        tapChip(*part->chooser(), "pen");
        QCOMPARE(shown(lines), (Shown{{"cup", 2}, {"pen", 1}}));
    }

    void aTagShowsItsWaresInEveryGroupAndAGroupClearsIt() {
        std::vector<model::Purchase> lines;
        ItemSelectionPart part(fixture_->data(), lines, {}, false);
        WareChooser& chooser = *part.chooser();
        QCOMPARE(chooser.shownCount(), 3);
        chooser.slider()->params().onSelect(QStringLiteral("blue"), true);
        QCOMPARE(chooser.shownCount(), 2);
        QVERIFY(chipOf(chooser, "ink") < 0);
        chooser.slider()->params().onSelect(QStringLiteral("office"), false);
        QVERIFY(!chooser.tag());
        QCOMPARE(chooser.shownCount(), 2);
        QVERIFY(chipOf(chooser, "cup") < 0);
        chooser.setSearch(QStringLiteral("IN"));  // searches compare without case
        QCOMPARE(chooser.shownCount(), 1);
        QVERIFY(chipOf(chooser, "ink") == 0);
    }

    void aWarePutWhileOpenGetsAChip() {
        std::vector<model::Purchase> lines;
        ItemSelectionPart part(fixture_->data(), lines, {}, false);
        fixture_->wareBox.put("w-mug", stocked("mug", "kitchen"));
        QTRY_COMPARE(part.chooser()->shownCount(), 4);
    }
};

QTEST_MAIN(BillPickerTest)
#include "bill_picker_test.moc"
