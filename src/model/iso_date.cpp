#include "iso_date.h"

#include <QDateTime>
#include <chrono>
#include <cstdio>
#include <limits>
#include <unordered_map>

namespace model {

namespace {

int64_t floorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// `count` decimal digits of a value in 0 .. 10^count - 1, zeros in front.
void putDigits(char* at, int count, int value) {
    for (int i = count - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

std::string yearText(int year) {
    if (year >= 0 && year <= 9999) {
        std::string out(4, '0');
        putDigits(out.data(), 4, year);
        return out;
    }
    char buf[16];
    if (year >= -9999 && year <= 9999)
        std::snprintf(buf, sizeof buf, year < 0 ? "-%04d" : "%04d", year < 0 ? -year : year);
    else
        std::snprintf(buf, sizeof buf, year < 0 ? "-%06d" : "+%06d", year < 0 ? -year : year);
    return buf;
}


constexpr int64_t kDayMs = 86400000;
constexpr int64_t kHourMs = 3600000;
constexpr int64_t kUnixEpochJulianDay = 2440588;

int platformOffsetSeconds(int64_t utcMs) {
    return QDateTime::fromMSecsSinceEpoch(utcMs, Qt::LocalTime).offsetFromUtc();
}

// The local zone's offset at an instant. Asking the platform costs tens of
// microseconds, and a backup converts a few dates per record, so offsets are
// kept per hour in which the clocks did not change. Each thread keeps its
// own: backups are written on workers.
int localOffsetSeconds(int64_t utcMs) {
    thread_local std::unordered_map<int64_t, int> steadyHours;
    const int64_t hour = floorDiv(utcMs, kHourMs);
    if (auto it = steadyHours.find(hour); it != steadyHours.end()) return it->second;
    const int atStart = platformOffsetSeconds(hour * kHourMs);
    if (atStart != platformOffsetSeconds(hour * kHourMs + kHourMs - 1)) return platformOffsetSeconds(utcMs);
    if (steadyHours.size() > 100000) steadyHours.clear();
    steadyHours.emplace(hour, atStart);
    return atStart;
}

// The offset of a local wall time when the clocks kept one offset for half a
// day around it, so that the wall time names exactly one instant; none near a
// change of the clocks.
std::optional<int> steadyOffsetSeconds(int64_t wallMs) {
    const int before = localOffsetSeconds(wallMs - kDayMs / 2);
    if (before != localOffsetSeconds(wallMs + kDayMs / 2)) return std::nullopt;
    return before;
}

struct IsoParts {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, micros = 0;
    bool utc = false;
    int offsetMinutes = 0;
};

// Reads [+-]YYYY[-]MM[-]DD, then optionally [ T]hh[[:]mm[[:]ss[[.,]fraction]]] and
// [ ]Z or [ ](+|-)hh[[:]mm], the year with a given number of digits.
class IsoScanner {
public:
    explicit IsoScanner(std::string_view text) : text_(text) {}

    std::optional<IsoParts> scan(int yearDigits) {
        IsoParts p;
        const bool negative = peek('-');
        if (peek('+') || peek('-')) ++at_;
        if (!digits(yearDigits, p.year)) return std::nullopt;
        if (negative) p.year = -p.year;
        skip('-');
        if (!digits(2, p.month)) return std::nullopt;
        skip('-');
        if (!digits(2, p.day)) return std::nullopt;
        if (done()) return p;
        if (!(skip(' ') || skip('T'))) return std::nullopt;
        if (!digits(2, p.hour)) return std::nullopt;
        if (twoDigitsAfter(':')) {
            digits(2, p.minute);
            if (twoDigitsAfter(':')) {
                digits(2, p.second);
                if ((peek('.') || peek(',')) && isDigit(at_ + 1)) {
                    ++at_;
                    fraction(p.micros);
                }
            }
        }
        if (done()) return p;
        const std::size_t zoneStart = at_;
        skip(' ');
        if (skip('z') || skip('Z')) {
            p.utc = true;
        } else if (peek('+') || peek('-')) {
            const int sign = text_[at_++] == '-' ? -1 : 1;
            int hours = 0, minutes = 0;
            if (!digits(2, hours)) return std::nullopt;
            if (twoDigitsAfter(':')) digits(2, minutes);
            p.utc = true;
            p.offsetMinutes = sign * (hours * 60 + minutes);
        } else {
            at_ = zoneStart;
        }
        if (!done()) return std::nullopt;
        return p;
    }

private:
    bool done() const { return at_ == text_.size(); }
    bool peek(char c) const { return at_ < text_.size() && text_[at_] == c; }
    bool isDigit(std::size_t i) const { return i < text_.size() && text_[i] >= '0' && text_[i] <= '9'; }
    bool skip(char c) {
        if (!peek(c)) return false;
        ++at_;
        return true;
    }
    // Steps over an optional separator when two digits follow.
    bool twoDigitsAfter(char separator) {
        const std::size_t from = peek(separator) ? at_ + 1 : at_;
        if (!isDigit(from) || !isDigit(from + 1)) return false;
        at_ = from;
        return true;
    }
    bool digits(int count, int& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (!isDigit(at_)) return false;
            value = value * 10 + (text_[at_++] - '0');
        }
        return true;
    }
    // Microseconds from the first six digits; further digits are read and dropped.
    void fraction(int& micros) {
        int scale = 100000;
        micros = 0;
        while (isDigit(at_)) {
            micros += (text_[at_++] - '0') * scale;
            scale /= 10;
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// The parts of ISO 8601 text: the year takes four to six digits, and the
// longest that leaves a readable rest wins.
std::optional<IsoParts> scanIso8601(std::string_view text) {
    std::optional<IsoParts> parts;
    for (int yearDigits = 6; yearDigits >= 4 && !parts; --yearDigits) parts = IsoScanner(text).scan(yearDigits);
    return parts;
}

std::optional<DateTime> dateOf(const IsoParts& parts) {
    const QDate date(parts.year, parts.month, parts.day);
    const QTime time(parts.hour, parts.minute, parts.second, parts.micros / 1000);
    if (!date.isValid() || !time.isValid()) return std::nullopt;
    const int64_t wallMs = (date.toJulianDay() - kUnixEpochJulianDay) * kDayMs + time.msecsSinceStartOfDay();
    int64_t ms = 0;
    if (parts.utc) {
        ms = wallMs - int64_t{parts.offsetMinutes} * 60000;
    } else if (const auto offset = steadyOffsetSeconds(wallMs)) {
        ms = wallMs - int64_t{*offset} * 1000;
    } else {
        // Near a change of the clocks the platform decides which instant a local time names.
        const QDateTime local(date, time, Qt::LocalTime);
        if (!local.isValid()) return std::nullopt;
        ms = local.toMSecsSinceEpoch();
    }
    // Six-digit years reach beyond what microseconds since 1970 can hold
    // (about 292,000 years from 1970 either way): such a text names no date.
    constexpr int64_t kLastMs = std::numeric_limits<int64_t>::max() / 1000 - 1;
    if (ms > kLastMs || ms < -kLastMs) return std::nullopt;
    return DateTime{ms * 1000 + parts.micros % 1000, parts.utc};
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
    const int64_t localMs = ms + int64_t{localOffsetSeconds(ms)} * 1000;
    const QDate d = QDate::fromJulianDay(floorDiv(localMs, kDayMs) + kUnixEpochJulianDay);
    const int64_t inDay = localMs - floorDiv(localMs, kDayMs) * kDayMs;
    // Written digit by digit: a backup writes a few dates per record, and
    // formatting each through printf took a tenth of writing the document.
    std::string out = yearText(d.year());
    char rest[] = "-MM-DDThh:mm:ss.mmmuuu";
    putDigits(rest + 1, 2, d.month());
    putDigits(rest + 4, 2, d.day());
    putDigits(rest + 7, 2, static_cast<int>(inDay / 3600000));
    putDigits(rest + 10, 2, static_cast<int>(inDay / 60000 % 60));
    putDigits(rest + 13, 2, static_cast<int>(inDay / 1000 % 60));
    putDigits(rest + 16, 3, static_cast<int>(inDay % 1000));
    putDigits(rest + 19, 3, static_cast<int>(extraMicros));
    out.append(rest, extraMicros != 0 ? 22 : 19);
    return out;
}

std::optional<DateTime> parseIso8601(std::string_view text) {
    const auto parts = scanIso8601(text);
    return parts ? dateOf(*parts) : std::nullopt;
}

RecordDate readRecordDate(std::string_view text) {
    const auto parts = scanIso8601(text);
    if (!parts) return {};
    if (parts->year < kFirstRecordYear || parts->year > kLastRecordYear ||
        !QDate::isValid(parts->year, parts->month, parts->day) ||
        !QTime::isValid(parts->hour, parts->minute, parts->second, parts->micros / 1000))
        return {std::nullopt, true};
    return {dateOf(*parts), false};
}

}  // namespace model
