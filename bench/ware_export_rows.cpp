/*
 * Measures how long a ware list export takes in a throwaway shop and prints it beside a plain zip
 * of the same photos. runWareExportRow points the documents root at a temporary folder, opens a
 * box there, and has fillShop write the photos and records. It then drains queued work, times the
 * export and the zip in turn, and prints both rows. Closing the box and restoring the earlier
 * documents root come last, after a caught failure too.
 */
#include "ware_export_rows.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <memory>
#include <quazip/JlCompress.h>

#include "app/paths/address.h"
#include "app/provider/ware_provider.h"
#include "app/ui_context.h"
#include "dorv/dorv_impl.h"
#include "dorv/executor.h"
#include "model/ware.h"
#include "screens/backup_screen/services/vorandex_api.h"
#include "services/box_names.h"
#include "services/shop_data.h"
#include "verdicts.h"

namespace backup_bench {

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kExportMs = 3000;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Stands in for a screen when the export runs: the route name is fixed, messages are dropped, and
// the lifetime object belongs to this context, so it is valid only as long as the context is.
class BenchContext final : public app::UiContext {
public:
    std::optional<QString> pageRouteName() const override { return QStringLiteral("backup-screen"); }
    void queueSnackBar(const QString&, app::SnackType) override {}
    QObject* lifetime() override { return &page_; }

private:
    QObject page_;
};

// One 700 px photo, written under every ware's name: a shop's photos are
// already compressed, so the zip's work is the same as for distinct ones.
QByteArray samplePhoto() {
    QImage image(700, 700, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 700, 700);
    gradient.setColorAt(0, QColor(200, 120, 40));
    gradient.setColorAt(1, QColor(30, 90, 160));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    painter.setFont(QFont(QStringLiteral("Vazirmatn"), 48));
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("چای ایرانی"));
    // Painting has to be finished before the image is encoded below.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// Puts the wares and writes their photos; yields the photos' bytes in all.
template <class WareBox>
qint64 fillShop(WareBox& box, std::size_t count, const QString& pictures) {
    const QByteArray photo = samplePhoto();
    qint64 bytes = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const QString path = QDir(pictures).filePath(QStringLiteral("ware-%1-0.jpg").arg(i));
        QFile file(path);
        // A short write counts as a failure too; the exception ends the filling and is caught in
        // runWareExportRow.
        if (!file.open(QIODevice::WriteOnly) || file.write(photo) != photo.size())
            throw std::runtime_error("could not write " + path.toStdString());
        bytes += photo.size();
        model::Ware ware;
        ware.wareID = "ware-" + std::to_string(i);
        ware.wareName = "چای ممتاز شماره " + std::to_string(i);
        ware.unit = "عدد";
        ware.category = "نوشیدنی";
        ware.cost = 100000 + double(i);
        ware.sale = 125000 + double(i);
        ware.quantity = 10;
        ware.serial = "62" + std::to_string(1000000 + i);
        ware.imagePath = path.toStdString();
        ware.date = model::DateTime{1710930909120000 + int64_t(i), false};
        ware.modifiedDate = ware.date;
        box.put(*ware.wareID, std::make_shared<const model::Ware>(std::move(ware)));
    }
    return bytes;
}

}  // namespace

bool runWareExportRow(std::size_t count, dorv::ManualExecutor& events) {
    const QString documentsBefore = app::AppPaths::documentsRoot();
    QTemporaryDir root(QDir::tempPath() + "/ware-export-bench-XXXXXX");
    app::AppPaths::setDocumentsRoot(root.path());
    const QString pictures = app::Address::waresImage();
    QDir().mkpath(pictures);
    auto box = dorv::Dorv().openBox<model::Ware>(services::box_names::kWares, root.filePath("db").toStdString());
    bool met = false;
    // An exception in here leaves met false and goes on to the cleanup below.
    try {
        const qint64 photoBytes = fillShop(box, count, pictures);
        // Work queued by filling the box runs now, so that it is not counted in the export's time.
        events.runAll();
        QTest::qWait(0);
        const services::ShopData data(dorv::Dorv());
        BenchContext context;
        app::WareProvider groups;
        backup::VorandexApi wareList(data, groups);

        auto start = Clock::now();
        const auto future = wareList.createBackup(&context, root.filePath("out"));
        // Waits with Qt's event loop running, for ten minutes at most; after that the export
        // counts as not written.
        const bool finished = QTest::qWaitFor([&] { return future.isFinished(); }, 600000);
        const double exportMs = msSince(start);
        // The result is asked for only once the future has finished.
        const bool written = finished && future.result().has_value();

        start = Clock::now();
        const bool zipped = JlCompress::compressDir(root.filePath("reference.zip"), pictures);
        const double zipMs = msSince(start);

        std::printf("\nThe ware list export of %zu wares with their photos (%.0f MB), to the written file. Times in ms.\n\n",
                    count, double(photoBytes) / 1e6);
        // limitRow stands first so that its row is printed even when no file was written. An
        // export of 2400 ms prints "met 1.25x of 3000 ms", yet the row is met only if the file
        // exists as well.
        met = bench::limitRow("ware list export", exportMs, kExportMs) && written;
        std::printf("  %s %9.2f  the export takes %.2fx that\n", bench::padded("zipping the same photos with QuaZip alone", 46).c_str(),
                    zipMs, exportMs / zipMs);
        // A failed reference zip is reported here without changing the verdict; if both failed,
        // only the export is named.
        if (!written || !zipped) std::printf("  FAILED: %s\n", written ? "the reference zip" : "the export wrote no file");
    } catch (const std::exception& e) {
        std::printf("ware list export: %s\n", e.what());
    }
    // The box is closed while its folder still exists, since root deletes the folder on return;
    // the tasks still queued then run.
    box.impl().close();
    events.runAll();
    app::AppPaths::setDocumentsRoot(documentsBefore);
    return met;
}

}  // namespace backup_bench
