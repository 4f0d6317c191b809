#include <gtest/gtest.h>

#include "../recorder_fixture.h"
#include "app/startup/flush_failures.h"
#include "dorv/dorv_impl.h"
#include "dorv/fault_file_system.h"

// A bill saved, its page already told "saved", and then the box could not be
// flushed to the disk: the failure is recorded and shown on the page on top.
TEST_F(RecorderTest, AFailedFlushIsRecordedAndShownOnThePageOnTop) {
    dorv::test::FaultFileSystem files(dorv::FileSystem::native());
    const auto executor = std::make_shared<dorv::ManualExecutor>();
    const auto runner = std::make_shared<dorv::ManualRunner>();
    dorv::DorvImpl root;
    root.init(executor, &files, runner);
    FakeContext page(QStringLiteral("/addBill"));
    app::reportStoreFailures(root, [&page] { return &page; });
    auto bills = root.openBox<dorv::Value>("bill_db", path("shop").toStdString());

    files.failOn("flushToDisk", 1);
    bills.put("b1", std::string("saved"));
    do executor->runAll();
    while (runner->runQueued() > 0);

    const auto all = entries();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->title, app::kFlushFailedTitle.toStdString());
    EXPECT_EQ(all[0]->directory, "/addBill");
    EXPECT_NE(all[0]->errorText->find("bill_db.dorv': injected fault"), std::string::npos) << *all[0]->errorText;
    ASSERT_EQ(page.bars.size(), 1u);
    EXPECT_EQ(page.bars[0].first, app::kFlushFailedTitle);
    EXPECT_EQ(page.bars[0].second, app::SnackType::error);
}
