/*
 * Opens the shop's data on a store without its boxes, then on the same store once the ware box is
 * there. The fixture collects what would be shown to the user and counts the matching entries in
 * the bug record.
 */
#include <gtest/gtest.h>

#include "../recorder_fixture.h"
#include "app/l10n/app_localizations.h"
#include "app/startup/shop_data_startup.h"
#include "model/ware.h"

namespace {

using Shown = std::vector<std::pair<QString, QString>>;

class ShopDataStartup : public RecorderTest {
protected:
    // The locale is shared by the whole process, so a test that switches it must not pass it on.
    void TearDown() override {
        app::AppLocalizations::setLocale(QLocale(QLocale::Persian, QLocale::Iran));
        RecorderTest::TearDown();
    }
    app::StartupFailureShow recorder() {
        return [this](const QString& title, const QString& text) { shown.emplace_back(title, text); };
    }
    int recorded() const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& bug : entries()) n += bug->title == "ShopData - startup error";
        return n;
    }

    Shown shown;
};

}  // namespace

// The read models cannot be built (here: the ware box never opened): start-up says so in the interface's
// language, records why, and ends without an abort.
TEST_F(ShopDataStartup, AFailedIndexBuildIsShownAndRecorded) {
    dorv::DorvImpl root;
    EXPECT_EQ(app::openShopData(root, recorder()), nullptr);
    app::AppLocalizations::setLocale(QLocale(QLocale::English));
    EXPECT_EQ(app::openShopData(root, recorder()), nullptr);
    const app::AppLocalizations& fa = app::AppLocalizations::lookup(QLocale(QLocale::Persian));
    EXPECT_EQ(shown, (Shown{{fa.startupFailedTitle(), fa.startupFailedText()},
                            {"Tarvo could not start", app::AppLocalizations::current().startupFailedText()}}));
    EXPECT_EQ(recorded(), 2);

    // The same root is used again: an earlier failure must not spoil a later attempt.
    root.openBox<model::Ware>("ware_db", path("store").toStdString());
    EXPECT_NE(app::openShopData(root, recorder()), nullptr);
    EXPECT_EQ(shown.size(), 2u) << "nothing more to tell";
}
