#include "ware_list_bench.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QThreadPool>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "app/paths/address.h"
#include "common/number_format.h"
#include "printing/layout/document.h"
#include "printing/output/pdf_joiner.h"
#include "services/files/whole_file.h"
#include "printing/print_fonts.h"
#include "printing/ware_list/catalog_pdf_api.h"
#include "printing/ware_list/custom_pdf_api.h"
#include "printing/ware_list/tile_pictures.h"
#include "verdicts.h"

namespace ware_list_bench {

namespace {

// The photos' widths: as the application keeps a ware's photo (700 pixels wide at most), and a large one that it
// did not make, which the catalogue decodes, shrinks and encodes again.
constexpr int kSide = 700;
constexpr int kLargeSide = 1600;

QString photoPath(const QDir& folder, int number, int side = kSide) {
    return folder.filePath(side == kSide ? QStringLiteral("photo-%1.jpg").arg(number)
                                         : QStringLiteral("photo-%1-%2.jpg").arg(side).arg(number));
}

// Distinct photos, made once and kept in the temporary folder between runs.
void makePhotos(const QDir& folder, int count, int side = kSide) {
    const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (int i = int(t); i < count; i += int(threads)) {
                const QString path = photoPath(folder, i, side);
                if (QFile::exists(path)) continue;
                QImage image(side, side * 3 / 4, QImage::Format_RGB32);
                QLinearGradient fill(0, 0, side, side);
                fill.setColorAt(0, QColor::fromHsv(i * 37 % 360, 120, 240));
                fill.setColorAt(1, QColor::fromHsv((i * 37 + 90) % 360, 200, 120));
                QPainter painter(&image);
                painter.fillRect(image.rect(), fill);
                painter.setBrush(QColor::fromHsv(i * 11 % 360, 200, 200));
                painter.drawEllipse(QPointF(side / 2.0 + i % 50, side / 3.0), 120.0 * side / kSide, 120.0 * side / kSide);
                painter.end();
                image.save(path, "JPEG", 85);
            }
        });
    }
    for (std::thread& worker : workers) worker.join();
}

std::vector<model::Ware> wares(int count, const QDir& photos, int side = kSide) {
    std::vector<model::Ware> list;
    list.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        model::Ware ware;
        ware.wareName = "کالای شماره " + std::to_string(i + 1);
        ware.category = "گروه " + std::to_string(i / 100 + 1);
        ware.serial = "WARE-" + std::to_string(100000 + i);
        ware.description = "شرح کوتاه کالا";
        ware.cost = model::Number(int64_t(80000 + i));
        ware.sale = model::Number(int64_t(100000 + i));
        ware.quantity = model::Number(int64_t(i % 40));
        if (!photos.path().isEmpty()) ware.imagePath = photoPath(photos, i, side).toStdString();
        list.push_back(std::move(ware));
    }
    return list;
}

// The process's peak resident memory since the last reset, in MB.
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}
double peakMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
    return 0;
}

double timedMs(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The floor of a catalogue: every photo decoded once as the catalogue decodes it for its tile (at the reduced
// size that covers the frame), on the threads it decodes on: Qt's global pool and the calling thread.
void decodePhotos(const QDir& folder, int count, int side = kSide) {
    std::atomic<int> next = 0;
    const auto decodeOnward = [&] {
        const QSizeF frame(printing::CatalogPdfApi::kPictureSide, printing::CatalogPdfApi::kPictureSide);
        for (int i; (i = next++) < count;)
            if (printing::TilePictures::decodedFor(photoPath(folder, i, side), frame, printing::PictureFit::cover).isNull())
                std::fprintf(stderr, "unreadable photo %d\n", i);
    };
    QThreadPool& pool = *QThreadPool::globalInstance();
    for (int t = 0; t < pool.maxThreadCount(); ++t) pool.start(decodeOnward);
    decodeOnward();
    pool.waitForDone();
}

// The floor of a catalogue whose photos go into its file as they are, undecoded: every photo read and its bytes
// written into one file, saved as the catalogue saves its own (handed to the disk as written, synced, and put in
// place whole).
void copyPhotos(const QDir& folder, int count, const QString& target) {
    try {
        services::WholeFile file(target);
        for (int i = 0; i < count; ++i) {
            QFile photo(photoPath(folder, i));
            if (!photo.open(QIODevice::ReadOnly)) std::fprintf(stderr, "photo %d not read\n", i);
            file.write(photo.readAll());
        }
        file.commit();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot save %s: %s\n", qPrintable(target), error.what());
    }
}

// The reference for the table: the same rows as an HTML table printed by rich text.
void richTextTable(const std::vector<model::Ware>& list) {
    QString html = QStringLiteral("<html><body dir='rtl'><table border='1' cellspacing='0' width='100%'><thead><tr>"
                                  "<th>#</th><th>نام محصول</th><th>سریال</th><th>تعداد</th><th>قیمت خرید</th>"
                                  "<th>قیمت فروش</th><th>توضیحات</th></tr></thead>");
    for (size_t i = 0; i < list.size(); ++i) {
        const model::Ware& w = list[i];
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td></tr>")
                    .arg(i + 1)
                    .arg(QString::fromStdString(*w.wareName), QString::fromStdString(*w.serial),
                         QString::fromStdString(w.quantity->toString()), common::addSeparator(w.cost->toDouble()),
                         common::addSeparator(w.sale->toDouble()), QString::fromStdString(*w.description));
    }
    html += QStringLiteral("</table></body></html>");
    QTextDocument document;
    document.setDefaultFont(printing::PrintFonts::named(QStringLiteral("mitra"), 12));
    document.setHtml(html);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    document.print(&writer);
}

}  // namespace

int run(const printing::InvoiceShop& shop) {
    const QDir photos(QDir::temp().filePath(QStringLiteral("tarvo-bench-photos")));
    QDir().mkpath(photos.path());
    const QDir documents(QDir::temp().filePath(QStringLiteral("tarvo-bench-documents")));
    QDir().mkpath(documents.path());
    app::AppPaths::setDocumentsRoot(documents.path());
    makePhotos(photos, 10000);

    model::PrintSettings settings;
    settings.pageSize = "A4";
    std::printf("%-34s %10s %14s %8s %10s %10s %s\n", "ware list", "ours (ms)", "reference (ms)", "ratio", "peak MB",
                "target", "");
    QString largest;
    double largestMs = 0;
    // A catalogue of photos that go into the file as they are (the application's own), and one of large photos.
    for (const auto& [count, side] : {std::pair{1000, kSide}, std::pair{1000, kLargeSide}, std::pair{10000, kSide}}) {
        if (side != kSide) makePhotos(photos, count, side);
        const std::vector<model::Ware> list = wares(count, photos, side);
        // The application's own photos go into the file as they are; larger ones are decoded and shrunk first.
        const double reference = timedMs([&] {
            if (side == kSide) copyPhotos(photos, count, documents.filePath(QStringLiteral("photos-copied")));
            else decodePhotos(photos, count, side);
        });
        QFile::remove(documents.filePath(QStringLiteral("photos-copied")));
        resetPeak();
        const double before = peakMb();
        printing::ListPdf saved;
        const double ours = timedMs([&] { saved = printing::CatalogPdfApi(list, settings, shop).generateCatalog(); });
        const double peak = peakMb() - before;
        const double target = count == 1000 ? 1000 : 10000;
        const QString name = side == kSide ? QStringLiteral("catalogue, %1 wares with photos").arg(count)
                                           : QStringLiteral("  the same with %1-pixel photos").arg(side);
        std::printf("%-34s %10.0f %14.0f %8.2f %10.0f %7.0f ms %s; %s of 1.5x its floor; peak %s of 300 MB"
                    "  (%lld MB file, %zu pictures left out)\n",
                    qPrintable(name), ours, reference, ours / reference, peak, target,
                    bench::withinMs(ours, target).c_str(), bench::verdict(reference * 1.5 / ours).c_str(),
                    bench::verdict(300 / std::max(peak, 1.0)).c_str(), QFile(saved.path).size() / (1024 * 1024),
                    saved.problems.size());
        // Drawn again, warm: the short one in one part, the long one also in parts at once (a catalogue of less
        // than a few hundred pages is always drawn in one part): what parts gain on this machine.
        if (side == kSide) {
            const std::vector<size_t> tried =
                count == 1000 ? std::vector<size_t>{1} : std::vector<size_t>{1, 2, 4, printing::Document::kMostParts};
            for (const size_t parts : tried) {
                const double fewer = timedMs([&] {
                    printing::CatalogPdfApi api(list, settings, shop);
                    api.setMostParts(parts);
                    api.generateCatalog();
                });
                std::printf("%-34s %10.0f %14.0f %8.2f\n", qPrintable(QStringLiteral("  the same drawn in %1 part(s)").arg(parts)),
                            fewer, reference, fewer / reference);
            }
        }
        if (count == 10000) {
            largest = saved.path;
            largestMs = ours;
        }
    }
    // A PDF cover is joined to a list by qpdf, which reads and writes the
    // whole document again on one thread (the parts of a catalogue drawn at
    // once are joined by copying, within the catalogue's own time).
    const QString joined = documents.filePath(QStringLiteral("joined-again.pdf"));
    const double join = timedMs([&] { printing::joinPdfFiles({largest}, joined); });
    std::printf("%-34s %10.0f %14.0f %8.2f %10s  (share of the 10,000 catalogue)\n", "  joined to a cover by qpdf", join,
                largestMs, join / largestMs, "");
    QFile::remove(joined);
    const std::vector<model::Ware> rows = wares(10000, QDir(QString()));
    resetPeak();
    const double before = peakMb();
    const double ours =
        timedMs([&] { printing::CustomPdfApi(rows, settings, shop, {}).generateCustomWareList(); });
    const double peak = peakMb() - before;
    const double reference = timedMs([&] { richTextTable(rows); });
    std::printf("%-34s %10.0f %14.0f %8.2f %10.0f %10s\n", "custom table, 10,000 rows", ours, reference,
                ours / reference, peak, "");
    std::printf("\nreference: the catalogues' floors: with photos as the application keeps them, which go into the file\n"
                "as they are, every photo read and its bytes saved into one file as the catalogue saves its own; with\n"
                "larger photos, every photo decoded once as the catalogue decodes it, reduced to cover its frame, on Qt's\n"
                "global pool and the calling thread as the catalogue's threads; the same table through rich text (table),\n"
                "the whole catalogue (its joining to a cover);\n"
                "peak MB: the rise of the process's peak resident memory during our run\n");
    return 0;
}

}  // namespace ware_list_bench
