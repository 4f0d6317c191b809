/*
 * Turns what the store repaired while opening into a text for the user, in English or Persian, and
 * into English entries for the error log. recoveryOf first copies the store's findings into a
 * StartupRecovery made of Qt strings and native paths; the title, message and log functions read
 * only that. Damaged boxes and rolled-back saves are kept apart throughout, because either can
 * occur without the other.
 */
#include "recovered_boxes.h"

#include <QDir>
#include <QRegularExpression>

#include "app/errors/error_handler.h"
#include "app/startup/store_failure.h"
#include "common/persian_digits.h"
#include "dorv/dorv_impl.h"

namespace app {

namespace {

// Pairs a box's stored name with the words shown for it in each language.
struct DataName {
    const char* box;
    const char* english;
    const char* persian;
};

// The boxes as the user knows their content.
constexpr DataName kDataNames[] = {
    {"shop_db", "the shop's details and settings", "اطلاعات و تنظیمات فروشگاه"},
    {"ware_db", "wares", "کالاها"},
    {"customer_db", "customers", "مشتری‌ها"},
    {"bill_db", "bills", "فاکتورها"},
    {"credit_db", "accounts", "حساب‌ها"},
    {"note_db", "notes", "یادداشت‌ها"},
    {"bug_db", "error reports", "گزارش خطاها"},
    {"notice_db", "notices", "اطلاعیه‌ها"},
    {"user_db", "users", "کاربران"},
    {"expense_db", "expenses", "هزینه‌ها"},
    {"print_settings", "print settings", "تنظیمات چاپ"},
};

// The most keys a message lists; the rest are counted.
constexpr int kListedKeys = 20;

// A box missing from the table is shown under its stored name, so a new box still appears in the
// message, only less readably.
QString dataName(const QString& box, bool english) {
    for (const auto& name : kDataNames)
        if (box == QLatin1String(name.box)) return english ? QString(name.english) : QString::fromUtf8(name.persian);
    return box;
}

// The English locale supplies the grouping for both languages: 12345 becomes "12,345", and for
// Persian the comma is swapped for the Arabic thousands separator U+066C and the digits are
// converted.
QString number(qint64 n, bool english) {
    const QString text = QLocale(QLocale::English).toString(n);
    return english ? text : common::toPersianDigits(QString(text).replace(',', QChar(0x066C)));
}

QString nativePath(const std::string& path) { return QDir::toNativeSeparators(QString::fromStdString(path)); }

// Lists the first kListedKeys keys and counts the rest: 23 keys give 20 names and "and 3 more",
// while exactly 20 give no tail.
QString keyList(const QStringList& keys, bool english) {
    QStringList shown = keys.mid(0, kListedKeys);
    for (auto& key : shown) key = isolatedPath(key);
    QString text = shown.join(english ? QStringLiteral(", ") : QString::fromUtf8("، "));
    if (keys.size() > kListedKeys)
        text += (english ? QStringLiteral(" and %1 more") : QString::fromUtf8(" و %1 مورد دیگر"))
                    .arg(number(keys.size() - kListedKeys, english));
    return text;
}

// The reader's reason for a record it could not read, in Persian: the store
// gives it in English, as the error log keeps it.
QString persianCause(const QString& cause) {
    // Static, so the pattern is compiled once and not for each cause.
    static const QRegularExpression unknownType(QStringLiteral("unknown typeId: (\\d+)"));
    // Causes are recognised by fragments of the store's English text, and the first match decides.
    // If that wording changes, the fragments here must follow. This case also carries the type
    // number over into the sentence.
    if (const auto type = unknownType.match(cause); type.hasMatch())
        return QString::fromUtf8("داده‌ای از گونه‌ای ناشناخته (گونه‌ی %1) در آن است؛ شاید نسخه‌ی تازه‌تری از تاروو "
                                 "آن را نوشته باشد")
            .arg(number(type.captured(1).toLongLong(), false));
    if (cause.contains(QLatin1String("Unsupported key type")))
        return QString::fromUtf8("کلید آن از گونه‌ای ناشناخته است");
    if (cause.contains(QLatin1String("Not enough bytes")))
        return QString::fromUtf8("محتوای آن از اندازه‌ای که برایش نوشته شده کوتاه‌تر است");
    if (cause.contains(QLatin1String("UTF-8")))
        return QString::fromUtf8("نوشته‌ای در آن خراب است");
    if (cause.contains(QLatin1String("nesting")))
        return QString::fromUtf8("داده‌های تودرتوی آن از اندازه بیرون است");
    if (cause.contains(QLatin1String("Cannot read integer")) || cause.contains(QLatin1String("Date out of range")) ||
        cause.contains(QLatin1String("big integer")))
        return QString::fromUtf8("عدد یا تاریخی در آن نادرست است");
    // Any cause not recognised above ends here, so a Persian message never shows the store's
    // English text.
    return QString::fromUtf8("محتوای آن با این نسخه‌ی تاروو خوانده نمی‌شود");
}

// Gives one damaged box as a heading, its kept files, the reasons and, where there are any, the
// keys worth checking. The result is a list of lines so that the caller can join all sections in
// one go.
QStringList damagedLines(const RecoveredBox& box, bool english) {
    QStringList lines;
    // Only English needs a separate singular; the Persian sentence serves any count. Both values
    // go into one arg call, so a percent sign in the first cannot be taken for a marker.
    lines << (english ? (box.records == 1 ? QStringLiteral("• %1: about %2 record set aside, kept in:")
                                          : QStringLiteral("• %1: about %2 records set aside, kept in:"))
                      : QString::fromUtf8("• %1: حدود %2 رکورد کنار گذاشته شد، نگه‌داشته در:"))
                 .arg(dataName(box.box, english), number(box.records, english));
    for (const auto& file : box.keptIn) lines << isolatedPath(file);
    // English shows the store's own wording, Persian the translated reason.
    for (const auto& cause : box.causes)
        lines << (english ? QStringLiteral("  A record could not be read: %1")
                          : QString::fromUtf8("  رکوردی خوانده نشد: %1"))
                     .arg(english ? isolatedPath(cause) : persianCause(cause));
    // This and the next list are left out when empty, so no heading stands without keys.
    if (!box.mayBeOlder.isEmpty())
        lines << (english ? QStringLiteral("  These may now be as they were before a later change: %1")
                          : QString::fromUtf8("  این‌ها شاید اکنون همان‌گونه باشند که پیش از تغییری تازه‌تر بودند: %1"))
                     .arg(keyList(box.mayBeOlder, english));
    if (!box.mayBeInconsistent.isEmpty())
        lines << (english ? QStringLiteral("  These were read right after the damaged part and may have been saved "
                                           "together with what was set aside; check them: %1")
                          : QString::fromUtf8("  این‌ها درست پس از بخش آسیب‌دیده خوانده شدند و شاید با آنچه کنار "
                                              "گذاشته شد یکجا ذخیره شده بودند؛ آن‌ها را بررسی کنید: %1"))
                     .arg(keyList(box.mayBeInconsistent, english));
    return lines;
}

// Opens with a general explanation, then adds two lines for each box that lost records to the
// rollback.
QStringList rolledBackLines(const StartupRecovery& recovery, bool english) {
    QStringList lines;
    lines << (english ? QStringLiteral("Tarvo was closed in the middle of a save that writes several kinds of data at "
                                       "once, such as restoring a backup or a bill with the stock it moves. The save "
                                       "did not finish and was rolled back: none of it was kept, and the data is as "
                                       "it was before it. If you were restoring a backup, the restore did not finish: "
                                       "restore it again.")
                      : QString::fromUtf8("تاروو در میانه‌ی ذخیره‌ای بسته شد که چند گونه داده را با هم می‌نویسد، "
                                          "مانند بازگردانی پشتیبان یا فاکتوری با موجودی‌ای که جابه‌جا می‌کند. آن "
                                          "ذخیره تمام نشد و برگردانده شد: چیزی از آن نماند و داده‌ها همان‌اند که پیش "
                                          "از آن بودند. اگر پشتیبانی را بازمی‌گرداندید، بازگردانی تمام نشد: آن را "
                                          "دوباره انجام دهید."));
    for (const auto& box : recovery.rolledBack) {
        // A box from which nothing was taken back gets no line here, though the log entry still
        // names it.
        if (box.records == 0) continue;
        lines << (english ? QStringLiteral("• %1: %2 records taken back, kept in:")
                          : QString::fromUtf8("• %1: %2 رکورد برگردانده شد، نگه‌داشته در:"))
                     .arg(dataName(box.box, english), number(box.records, english));
        lines << isolatedPath(box.keptIn);
    }
    return lines;
}

}  // namespace

// Copies everything it needs out of the store, so the result can be used without it.
StartupRecovery recoveryOf(const dorv::DorvImpl& store) {
    StartupRecovery recovery;
    for (const auto& found : store.recoveries()) {
        // Filled by position, so the values must follow the field order of RecoveredBox; the two
        // zeros are the running totals for bytes and records.
        RecoveredBox box{QString::fromStdString(found.box), {}, 0, 0, {}, {}, {}};
        // One box can have several damaged parts, which are merged: parts of 2 and 3 records give
        // one box with 5 records and two kept files.
        for (const auto& part : found.parts) {
            box.keptIn << nativePath(part.keptIn);
            box.bytes += part.bytes;
            box.records += part.records;
            // A part may come without a reason; skipping it keeps blank reason lines out of the
            // message.
            if (!part.cause.empty()) box.causes << QString::fromStdString(part.cause);
        }
        for (const auto& key : found.mayBeOlder) box.mayBeOlder << QString::fromStdString(key.toString());
        for (const auto& key : found.mayBeInconsistent)
            box.mayBeInconsistent << QString::fromStdString(key.toString());
        recovery.boxes.push_back(std::move(box));
    }
    for (const auto& commit : store.rolledBackCommits()) {
        // Set for any rolled-back commit, even one that lists no boxes, so the title and the
        // explanation still appear.
        recovery.saveRolledBack = true;
        // Boxes of all commits land in one list without merging, so a box touched by two commits
        // appears twice.
        for (const auto& box : commit.boxes)
            recovery.rolledBack.push_back({QString::fromStdString(box.box), box.records, nativePath(box.keptIn)});
    }
    return recovery;
}

QString recoveredBoxesTitle(const StartupRecovery& recovery, QLocale::Language language) {
    const bool english = language == QLocale::English;
    // When both things happened the title names the rollback, and the message still covers both.
    if (recovery.saveRolledBack)
        return english ? QStringLiteral("An unfinished save was rolled back")
                       : QString::fromUtf8("ذخیره‌ی نیمه‌تمام برگردانده شد");
    return english ? QStringLiteral("Damaged data was set aside") : QString::fromUtf8("داده‌ی آسیب‌دیده کنار گذاشته شد");
}

// Puts the rollback section before the damage section and joins the lines with newlines.
QString recoveredBoxesMessage(const StartupRecovery& recovery, QLocale::Language language) {
    const bool english = language == QLocale::English;
    QStringList lines;
    if (recovery.saveRolledBack) lines << rolledBackLines(recovery, english);
    if (!recovery.boxes.empty()) {
        // The blank line separates the two sections, so it is added only if the rollback section
        // came first.
        if (!lines.isEmpty()) lines << QString();
        lines << (english ? QStringLiteral("Part of the stored data was damaged and could not be read. Tarvo opened "
                                           "without it and kept the damaged bytes, so nothing is lost:")
                          : QString::fromUtf8("بخشی از داده‌های ذخیره‌شده آسیب دیده بود و خوانده نشد. تاروو بدون آن "
                                              "باز شد و بایت‌های آسیب‌دیده را نگه داشت تا چیزی از دست نرود:"));
        for (const auto& box : recovery.boxes) lines << damagedLines(box, english);
    }
    // Added whatever the recovery holds: an empty one would still give this sentence, so check
    // that there is something to report before showing the message.
    lines << (english ? QStringLiteral("Keep these files for support, or restore a backup.")
                      : QString::fromUtf8("این پرونده‌ها را برای پشتیبانی نگه دارید یا یک پشتیبان را بازگردانید."));
    return lines.join('\n');
}

// The log is always in English with plain, ungrouped numbers, whatever the interface language.
void recordRecoveredBoxes(const StartupRecovery& recovery) {
    for (const auto& box : recovery.boxes) {
        // One entry per damaged box, with no page and no exception to attach. The kept files and
        // the reasons are filled in by a single arg call, so a "%5" inside a path stays as it is.
        ErrorHandler::errorManger(
            nullptr, nullptr,
            {.errorText = QStringLiteral("Box \"%1\" was damaged: %2 bytes (about %3 records) were set aside and kept "
                                         "in \"%4\".%5")
                              .arg(box.box)
                              .arg(box.bytes)
                              .arg(box.records)
                              .arg(box.keptIn.join(QStringLiteral("\", \"")),
                                   box.causes.isEmpty() ? QString() : QStringLiteral(" Unreadable: ") + box.causes.join("; ")),
             .title = QStringLiteral("Dorv - recovered box")});
    }
    // Comes after the loop, so damaged boxes are recorded even when no save was rolled back.
    if (!recovery.saveRolledBack) return;
    QStringList boxes;
    // All rolled-back boxes share one entry, including those with zero records, for example
    // "bill_db (3 records), ware_db (0 records)".
    for (const auto& box : recovery.rolledBack) boxes << QStringLiteral("%1 (%2 records)").arg(box.box).arg(box.records);
    ErrorHandler::errorManger(
        nullptr, nullptr,
        {.errorText = QStringLiteral("An unfinished save across boxes was rolled back: %1.").arg(boxes.join(", ")),
         .title = QStringLiteral("Dorv - save rolled back")});
}

}  // namespace app
