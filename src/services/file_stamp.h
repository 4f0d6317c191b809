#pragma once

#include <QDateTime>
#include <QString>

namespace services {

// The date stamp of the files the application names after the moment they
// were made (backups, exports): "yyyyMMdd-kkmmss" in the Gregorian calendar
// with ASCII digits, where the hour runs from 01 to 24 and the first hour
// after midnight is 24.
QString fileDateStamp(const QDateTime& time);

}  // namespace services
