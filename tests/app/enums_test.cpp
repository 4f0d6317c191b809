#include <gtest/gtest.h>

#include "app/constants/enums.h"
#include "app/constants/print_templates.h"

using namespace app;

TEST(Enums, StoredNamesAndTextForms) {
    EXPECT_EQ(namesList<BillType>(), QStringList({"cost", "sale"}));
    EXPECT_EQ(namesList<LedgerType>(), QStringList({"customer", "supplier"}));
    EXPECT_EQ(namesList<SnackType>(), QStringList({"normal", "success", "warning", "error"}));
    EXPECT_EQ(enumName(BillType::sale), "sale");
    EXPECT_EQ(enumText(BillType::sale), "BillType.sale");
    EXPECT_EQ(enumText(ScreenType::tablet), "ScreenType.tablet");
    EXPECT_EQ(enumText(CurrencyFormat::nameAndSymbol), "CurrencyFormat.nameAndSymbol");
}

TEST(Enums, ReadStoredNamesBackExactly) {
    for (const QString& name : namesList<LedgerType>()) EXPECT_EQ(enumName(*enumFromName<LedgerType>(name)), name);
    EXPECT_EQ(enumFromName<BillType>(u"cost"), BillType::cost);
    EXPECT_EQ(enumFromName<BillType>(u"Sale"), std::nullopt);
    EXPECT_EQ(enumFromName<BillType>(u""), std::nullopt);
}

TEST(Enums, OrientationIsStoredAsItsPersianLabel) {
    EXPECT_EQ(orientationLabel(OrientationType::portrait), u"عمودی");
    EXPECT_EQ(orientationLabel(OrientationType::landscape), u"افقی");
    EXPECT_EQ(orientationFromLabel(u"عمودی"), OrientationType::portrait);
    EXPECT_EQ(orientationFromLabel(u"افقی"), OrientationType::landscape);
    EXPECT_EQ(orientationFromLabel(u"portrait"), OrientationType::landscape);
    EXPECT_EQ(orientationFromLabel(u""), OrientationType::landscape);
}

TEST(PrintTemplates, RollPapersThenSheetsInOrder) {
    EXPECT_EQ(printTemplateList(), QStringList({"p80mm", "p72mm", "p57mm", "pA4", "pA5"}));
}
