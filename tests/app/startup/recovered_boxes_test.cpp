#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include "../recorder_fixture.h"
#include "app/startup/recovered_boxes.h"
#include "dorv/dorv_impl.h"

namespace {

void writeRandomBytes(const QString& path, int count) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes(count, '\0');
    QRandomGenerator rng(7);
    for (auto& byte : bytes) byte = char(rng.bounded(256));
    file.write(bytes);
}

}  // namespace

// A shop record full of random bytes: the user hears which data and where its bytes went, once.
TEST(RecoveredBoxes, ABoxOfRandomBytesIsReportedOnceWithWhereItsBytesWent) {
    QTemporaryDir dir;
    writeRandomBytes(dir.filePath("shop_db.dorv"), 600);
    std::vector<app::RecoveredBox> recovered;
    {
        const app::RecoveryWatch watch;
        dorv::DorvImpl store;
        store.openBox<dorv::Value>("shop_db", dir.path().toStdString());
        store.openBox<dorv::Value>("ware_db", dir.path().toStdString());
        recovered = watch.recovered();
    }
    ASSERT_EQ(recovered.size(), 1u);
    EXPECT_EQ(recovered[0].box, "shop_db");
    ASSERT_TRUE(QFile::exists(recovered[0].keptIn)) << recovered[0].keptIn.toStdString();
    EXPECT_EQ(QFileInfo(recovered[0].keptIn).size(), recovered[0].bytes);
    EXPECT_GT(recovered[0].bytes, 0);

    for (auto language : {QLocale::Persian, QLocale::English}) {
        const QString text = app::recoveredBoxesMessage(recovered, language);
        EXPECT_TRUE(text.contains(recovered[0].keptIn)) << text.toStdString();
        EXPECT_TRUE(text.contains(language == QLocale::English ? QString("the shop's details")
                                                               : QString::fromUtf8("اطلاعات و تنظیمات فروشگاه")))
            << text.toStdString();
    }

    // The next start finds the box whole and says nothing.
    const app::RecoveryWatch again;
    dorv::DorvImpl store;
    store.openBox<dorv::Value>("shop_db", dir.path().toStdString());
    EXPECT_TRUE(again.recovered().empty());
}

TEST(RecoveredBoxes, OnlyTheSalvageNoticeCounts) {
    const std::vector<std::pair<std::string, bool>> notices{
        {"Saved 12 damaged bytes of \"/d/db/bill_db.dorv\" to \"/d/db/bill_db.dorv.40.bad\".", true},
        {"Saved 3 damaged bytes of \"/d/my \"db\"/bill_db.dorv\" to \"/d/my \"db\"/bill_db.dorv.0.bad.2\".", true},
        {"Recovering corrupted box.", false},
        {"Could not compact box \"bill_db\": disk full", false},
    };
    for (const auto& [notice, counts] : notices) {
        const auto box = app::RecoveryWatch::read(notice);
        ASSERT_EQ(box.has_value(), counts) << notice;
        if (counts) EXPECT_EQ(box->box, "bill_db");
    }
}

class RecoveredBoxEntry : public RecorderTest {};

TEST_F(RecoveredBoxEntry, EachRecoveredBoxLeavesAnErrorEntry) {
    app::recordRecoveredBoxes({{"shop_db", "/d/db/shop_db.dorv.16.bad", 584}});
    const auto all = entries();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->title, "Dorv - recovered box");
    EXPECT_NE(all[0]->errorText->find("/d/db/shop_db.dorv.16.bad"), std::string::npos);
    EXPECT_NE(all[0]->errorText->find("584"), std::string::npos);
}
