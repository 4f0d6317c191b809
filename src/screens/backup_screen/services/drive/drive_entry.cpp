/*
 * Turns the API's JSON file resource into a DriveEntry and quotes texts for Drive queries. Parsing
 * does not fail as a whole: a field that is missing, of another type or unreadable is left empty,
 * so users of an entry must test each optional.
 */
#include "drive_entry.h"

#include <QJsonArray>

namespace backup {

namespace {

std::optional<QString> text(const QJsonObject& json, const char* key) {
    const QJsonValue value = json.value(QLatin1String(key));
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

std::optional<QDateTime> moment(const QJsonObject& json, const char* key) {
    const auto value = text(json, key);
    if (!value) return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(*value, Qt::ISODateWithMs);
    return parsed.isValid() ? std::optional(parsed) : std::nullopt;
}

}  // namespace

DriveEntry DriveEntry::fromJson(const QJsonObject& json) {
    DriveEntry entry;
    entry.id = text(json, "id");
    entry.name = text(json, "name");
    entry.mimeType = text(json, "mimeType");
    entry.createdTime = moment(json, "createdTime");
    entry.modifiedTime = moment(json, "modifiedTime");
    // The API gives sizes as decimal texts (int64 in JSON).
    if (const auto size = text(json, "size")) {
        // `ok` tells a real "0" from a text that is no number or does not fit 64 bits; such a size
        // stays absent.
        bool ok = false;
        const qint64 value = size->toLongLong(&ok);
        if (ok) entry.size = value;
    }
    for (const QJsonValue& parent : json.value(QStringLiteral("parents")).toArray())
        if (parent.isString()) entry.parents.append(parent.toString());
    entry.webViewLink = text(json, "webViewLink");
    return entry;
}

QString driveQuoted(const QString& text) {
    QString quoted = text;
    // Backslashes go first: replaced second, they would double the ones added before quotes.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

}  // namespace backup
