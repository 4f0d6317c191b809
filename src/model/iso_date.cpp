#include "iso_date.h"

#include <QDateTime>
#include <chrono>
#include <cstdio>
#include <regex>

namespace model {

namespace {

int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

std::string yearText(int year) {
    char buf[16];
    if (year >= -9999 && year <= 9999)
        std::snprintf(buf, sizeof buf, year < 0 ? "-%04d" : "%04d", year < 0 ? -year : year);
    else
        std::snprintf(buf, sizeof buf, year < 0 ? "-%06d" : "+%06d", year < 0 ? -year : year);
    return buf;
}

}  // namespace

DateTime now() {
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return DateTime{micros, false};
}

std::string toIso8601(const DateTime& date) {
    const int64_t ms = floorDiv(date.micros, 1000);
    const int64_t extraMicros = date.micros - ms * 1000;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime);
    const QDate d = local.date();
    const QTime t = local.time();
    char buf[64];
    std::snprintf(buf, sizeof buf, "-%02d-%02dT%02d:%02d:%02d.%03d", d.month(), d.day(), t.hour(), t.minute(),
                  t.second(), t.msec());
    std::string out = yearText(d.year()) + buf;
    if (extraMicros != 0) {
        std::snprintf(buf, sizeof buf, "%03d", static_cast<int>(extraMicros));
        out += buf;
    }
    return out;
}

std::optional<DateTime> parseIso8601(const std::string& text) {
    static const std::regex pattern(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d)(?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return std::nullopt;
    const auto num = [&](int i) { return m[i].matched ? std::stoi(m[i].str()) : 0; };
    const QDate date(num(1), num(2), num(3));
    int micros = 0;
    if (m[7].matched) {
        std::string digits = m[7].str().substr(0, 6);
        digits.append(6 - digits.size(), '0');
        micros = std::stoi(digits);
    }
    const QTime time(num(4), num(5), num(6), micros / 1000);
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    const bool utc = m[8].matched;
    const QDateTime dt(date, time, utc ? Qt::UTC : Qt::LocalTime);
    if (!dt.isValid()) return std::nullopt;
    int64_t ms = dt.toMSecsSinceEpoch();
    if (m[9].matched) {
        const int offsetMinutes = num(10) * 60 + num(11);
        ms += (m[9].str() == "-" ? 1 : -1) * int64_t{offsetMinutes} * 60000;
    }
    return DateTime{ms * 1000 + micros % 1000, utc};
}

}  // namespace model
