/*
 * Tests the slider of tag and group chips above the wares, and the search menu it opens. Chooser
 * writes a few wares to a temporary box, loads a provider from their index and shows the slider in
 * a window, recording what it reports as picks and searches. The tests then click chips, type in
 * the menu or change the provider and params, and compare labels, chosen chips and reports. A name
 * used both as a tag and as a group is the recurring special case.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include "app/l10n/language_switch.h"
#include "app/provider/ware_provider.h"
#include "common/widgets/controls/custom_icon_button.h"
#include "page_kit/wares/category_slider.h"
#include "page_kit/wares/label_tile.h"
#include "services/ware_index.h"
#include "support/qt_test_main.h"
#include "support/test_store.h"

using widgets::CategorySlider;
using Entry = CategorySlider::Entry;

// Lets the test table carry a list of entries through QVariant. It has to stand at global scope,
// ahead of the data function that uses the type.
Q_DECLARE_METATYPE(std::vector<Entry>)

namespace {

// A provider over wares of the given groups and tags.
struct Chooser {
    explicit Chooser(const std::vector<std::pair<std::string, std::vector<std::string>>>& wares) {
        auto box = boxes.open<model::Ware>("ware_db");
        int n = 0;
        for (const auto& [group, tags] : wares) {
            model::Ware ware;
            ware.wareID = "w" + std::to_string(n++);
            ware.wareName = *ware.wareID;
            ware.unit = "piece";
            ware.cost = 1;
            ware.sale = 2;
            ware.quantity = 1;
            ware.date = model::now();
            ware.category = group;
            // A ware without tags keeps the field unset instead of holding an empty list.
            if (!tags.empty()) ware.tags = tags;
            box.put(*ware.wareID, std::make_shared<const model::Ware>(ware));
        }
        // Built once the wares are in the box, so the provider starts with all their groups and
        // tags.
        const services::WareIndex index(services::RecordBox<model::Ware>(box.shared()));
        provider.loadCategories(index);
        provider.loadTags(index);
        window.resize(500, 400);
        window.show();
    }
    CategorySlider& slider(CategorySlider::Params params) {
        // Callbacks passed in by a test are overwritten here, so that its picks and searches are
        // recorded. A later setParams with empty callbacks ends the recording.
        params.onSelect = [this](const QString& value, bool isTag) { picks.append({value, isTag}); };
        params.onSearch = [this](const QString& text) { searches.append(text); };
        made = std::make_unique<CategorySlider>(provider, params, &window);
        made->resize(480, CategorySlider::kHeight);
        made->show();
        return *made;
    }
    // Collects the labels as displayed, in chip order. They can differ from the values, since the
    // fixed chips are translated.
    QStringList chosenChips() const {
        QStringList out;
        for (auto* chip : made->chips())
            if (chip->isChosen()) out.append(chip->params().label);
        return out;
    }

    test_store::TempBoxes boxes;
    app::WareProvider provider;
    QWidget window;
    // The slider is also a child of window. Being declared later, it is destroyed first and leaves
    // its parent, so the window does not delete it a second time.
    std::unique_ptr<CategorySlider> made;
    QList<Entry> picks;
    QStringList searches;
};

QStringList listTexts(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out.append(list->item(i)->text());
    return out;
}

}  // namespace

class CategorySliderTest : public QObject {
    Q_OBJECT
private slots:
    void entriesKeepTagsFirstAndOfferASharedNameOnce_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<std::vector<Entry>>("expected");
        const QStringList groups{"همه", "Drinks", "sale", "Dry Food"};
        // The tags come first in their own order. The group "sale" is dropped because the tag of
        // that name already offers it, leaving five entries from two tags and four groups.
        QTest::newRow("everything") << QString() << std::vector<Entry>{{"sale", true}, {"new", true}, {"همه", false},
                                                                          {"Drinks", false}, {"Dry Food", false}};
        QTest::newRow("case ignored") << QString("DR") << std::vector<Entry>{{"Drinks", false}, {"Dry Food", false}};
        // Folded as every search is: blanks and half-spaces do not count.
        QTest::newRow("a space is ignored") << QString("dryfood") << std::vector<Entry>{{"Dry Food", false}};
        QTest::newRow("nothing matches") << QString("zzz") << std::vector<Entry>{};
    }
    void entriesKeepTagsFirstAndOfferASharedNameOnce() {
        QFETCH(QString, search);
        QFETCH(std::vector<Entry>, expected);
        const QStringList groups{"همه", "Drinks", "sale", "Dry Food"};
        // Called on the class with plain lists, so the ordering and matching are tested without a
        // widget or a provider.
        QCOMPARE(CategorySlider::entries(groups, {"sale", "new"}, search), expected);
    }

    void withoutWaresOnlyEveryGroupAndTheDefaultGroupShow() {
        Chooser c({});
        auto& slider = c.slider({.selected = "همه"});
        QCOMPARE(slider.groups(), QStringList({"همه", "گروه پیشفرض"}));
        QCOMPARE(slider.chips().size(), std::size_t(2));
        QCOMPARE(c.chosenChips(), QStringList({"همه"}));
    }

    // The all-groups and default-group chips are the page's words; group
    // names are the shop's and stay as stored. Values never change.
    void fixedChipsFollowTheLanguageAndKeepTheirValues() {
        Chooser c({});
        auto& slider = c.slider({.selected = "همه"});
        app::LanguageSwitch::apply("en");
        // Setting the same params again relabels the chips after the language change while the
        // chosen value stays the same.
        slider.setParams(slider.params());
        QCOMPARE(c.chosenChips(), QStringList({"All"}));
        QCOMPARE(slider.chips().back()->params().label, QStringLiteral("Default group"));
        slider.openMenu();
        QCOMPARE(listTexts(slider.menuList()), QStringList({"All", "Default group"}));
        QCOMPARE(slider.menuSearchField()->placeholderText(), QStringLiteral("Search categories..."));
        // The item displays "All" but carries the stored value in its user data, and that value is
        // what a pick reports.
        slider.pick(slider.menuList()->item(0)->data(Qt::UserRole).toString());
        QCOMPARE(c.picks.back().value, QStringLiteral("همه"));
        // The language is set for the whole application, so it is put back for the tests that
        // follow.
        app::LanguageSwitch::apply("fa");
        slider.setParams(slider.params());
        QCOMPARE(c.chosenChips(), QStringList({"همه"}));
    }

    void chipsReportTagOrGroupAndFollowTheSelectedValue() {
        // Here "sale" is a tag of the first ware and the group of the second. The chips show both,
        // unlike the menu entries, which merge them.
        Chooser c({{"Drinks", {"sale"}}, {"sale", {}}});
        auto& slider = c.slider({.selected = "sale"});
        QStringList labels;
        for (auto* chip : slider.chips()) labels.append(chip->params().label);
        QCOMPARE(labels, QStringList({"sale", "همه", "Drinks", "sale"}));
        QCOMPARE(c.chosenChips(), QStringList({"sale", "sale"}));  // both chips of the shared name
        // Chip 0 is the tag and chip 3 the group: equal labels, told apart in the report by the
        // flag.
        QTest::mouseClick(slider.chips()[0], Qt::LeftButton);
        QTest::mouseClick(slider.chips()[3], Qt::LeftButton);
        QCOMPARE(c.picks, QList<Entry>({{"sale", true}, {"sale", false}}));

        // A value that no chip carries leaves none chosen, without falling back to another chip.
        slider.setParams({.selected = "gone", .onSelect = {}, .onSearch = {}});
        QVERIFY(c.chosenChips().isEmpty());
    }

    void chipsFollowTheProviderAndTheChosenValue() {
        // Two wares of one group must still give one chip.
        Chooser c({{"Drinks", {"sale"}}, {"Drinks", {}}});
        auto& slider = c.slider({.selected = "Drinks"});
        // The chips follow the provider without new params. The added group lands right after the
        // chip for all groups, ahead of "Drinks", which keeps its chosen mark although it moved.
        c.provider.addGroup("Snacks");
        QStringList labels;
        for (auto* chip : slider.chips()) labels.append(chip->params().label);
        QCOMPARE(labels, QStringList({"sale", "همه", "Snacks", "Drinks"}));
        QCOMPARE(c.chosenChips(), QStringList({"Drinks"}));
        QTest::mouseClick(slider.chips()[2], Qt::LeftButton);
        QCOMPARE(c.picks, QList<Entry>({{"Snacks", false}}));

        slider.setParams({.selected = "Snacks", .onSelect = {}, .onSearch = {}});
        QCOMPARE(c.chosenChips(), QStringList({"Snacks"}));
        slider.setParams({.selected = "sale", .onSelect = {}, .onSearch = {}});
        QCOMPARE(c.chosenChips(), QStringList({"sale"}));
    }

    void theMenuSearchesReportsAndClearsItsText() {
        Chooser c({{"Drinks", {"sale"}}, {"sale", {}}, {"Dry Food", {}}});
        auto& slider = c.slider({.selected = "Drinks", .search = "d"});
        QTest::mouseClick(slider.searchButton(), Qt::LeftButton);
        QTRY_VERIFY(slider.isMenuOpen());
        QCOMPARE(slider.menuSearchField()->text(), QString("d"));
        // The cursor stands behind the preset text, so a typed "x" makes "dx" and not "xd".
        QCOMPARE(slider.menuSearchField()->cursorPosition(), 1);
        QCOMPARE(listTexts(slider.menuList()), QStringList({"Drinks", "Dry Food"}));

        QTest::keyClicks(slider.menuSearchField(), "x");
        // A single report: opening the menu with a preset search must not count as searching.
        QCOMPARE(c.searches, QStringList({"dx"}));
        QCOMPARE(slider.menuList()->count(), 0);
        slider.menuSearchField()->clear();
        QTest::keyClicks(slider.menuSearchField(), "SAL");
        QCOMPARE(listTexts(slider.menuList()), QStringList({"sale"}));

        // The shared name picked from the menu is the tag.
        QTest::mouseClick(slider.menuList()->viewport(), Qt::LeftButton, {},
                          slider.menuList()->visualItemRect(slider.menuList()->item(0)).center());
        // The menu offers the shared name once, and picking it reports the tag. The click goes to
        // the viewport at the item's rectangle, because list items are not widgets of their own.
        QCOMPARE(c.picks, QList<Entry>({{"sale", true}}));
        QTRY_VERIFY(!slider.isMenuOpen());
        // Closing after a pick also reports an empty search, so the old text does not keep
        // filtering.
        QCOMPARE(c.searches.last(), QString());
    }
};

TARVO_QTEST(CategorySliderTest)
#include "category_slider_test.moc"
