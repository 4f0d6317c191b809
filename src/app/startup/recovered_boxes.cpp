#include "recovered_boxes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <iostream>

#include "app/errors/error_handler.h"
#include "app/startup/store_failure.h"
#include "dorv/diagnostics.h"

namespace app {

namespace {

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

QString dataName(const QString& box, bool english) {
    for (const auto& name : kDataNames)
        if (box == QLatin1String(name.box)) return english ? QString(name.english) : QString::fromUtf8(name.persian);
    return box;
}

}  // namespace

RecoveryWatch::RecoveryWatch() {
    dorv::setDiagnosticSink([this](const std::string& notice) {
        std::cerr << notice << '\n';
        if (auto box = read(notice)) recovered_.push_back(*box);
    });
}

RecoveryWatch::~RecoveryWatch() { dorv::setDiagnosticSink(nullptr); }

std::optional<RecoveredBox> RecoveryWatch::read(const std::string& notice) {
    static const QRegularExpression saved(QStringLiteral("^Saved (\\d+) damaged bytes of \"(.+)\" to \"(.+)\"\\.$"));
    const auto match = saved.match(QString::fromStdString(notice));
    if (!match.hasMatch()) return std::nullopt;
    return RecoveredBox{QFileInfo(match.captured(2)).completeBaseName(), QDir::toNativeSeparators(match.captured(3)),
                        match.captured(1).toLongLong()};
}

QString recoveredBoxesTitle(QLocale::Language language) {
    return language == QLocale::English ? QStringLiteral("Damaged data was set aside")
                                        : QString::fromUtf8("داده‌ی آسیب‌دیده کنار گذاشته شد");
}

QString recoveredBoxesMessage(const std::vector<RecoveredBox>& boxes, QLocale::Language language) {
    const bool english = language == QLocale::English;
    QStringList lines;
    lines << (english ? QStringLiteral("Part of the stored data was damaged and could not be read. Tarvo opened "
                                       "without it and kept the damaged bytes, so nothing is lost:")
                      : QString::fromUtf8("بخشی از داده‌های ذخیره‌شده آسیب دیده بود و خوانده نشد. تاروو بدون آن باز "
                                          "شد و بایت‌های آسیب‌دیده را نگه داشت تا چیزی از دست نرود:"));
    for (const auto& box : boxes) {
        lines << (english ? QStringLiteral("• %1, kept in:\n%2") : QString::fromUtf8("• %1، نگه‌داشته در:\n%2"))
                     .arg(dataName(box.box, english), isolatedPath(box.keptIn));
    }
    lines << (english ? QStringLiteral("Keep these files for support, or restore a backup.")
                      : QString::fromUtf8("این پرونده‌ها را برای پشتیبانی نگه دارید یا یک پشتیبان را بازگردانید."));
    return lines.join('\n');
}

void recordRecoveredBoxes(const std::vector<RecoveredBox>& boxes) {
    for (const auto& box : boxes) {
        ErrorHandler::errorManger(
            nullptr, nullptr,
            {.errorText = QStringLiteral("Box \"%1\" was damaged: %2 bytes were cut off and kept in \"%3\".")
                              .arg(box.box)
                              .arg(box.bytes)
                              .arg(box.keptIn),
             .title = QStringLiteral("Dorv - recovered box")});
    }
}

}  // namespace app
