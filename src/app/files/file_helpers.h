#pragma once

#include <QString>
#include <QUrl>
#include <optional>

#include "model/device.h"
#include "pickers.h"

namespace app {

class UiContext;

// Copies a picture into `folder` as "<ownerId>-<n>.jpg" under the first free n,
// whatever the picture's format, written whole. None without a source or on
// failure (a source that is no regular file among them), which is recorded.
std::optional<QString> saveImage(const std::optional<QString>& source, const QString& ownerId, const QString& folder);

// Deletes one file inside the application's own folders. False when there is
// no such file, or when it lies elsewhere or is a link (refused and recorded).
bool deleteImageFile(const std::optional<QString>& path);

// Deletes a folder inside the application's own folders with everything below
// it. False when there is no such folder, or when it lies elsewhere or is a
// link (refused and recorded).
bool deleteDirectory(const QString& path);

// Lets the user pick a file and copies it into the picked-file cache as
// "<n> <baseName>", under a number the previous pick of that name did not
// use, keeping only the copy numbered 0 and the newest one. None when the user
// cancels (nothing changes) or on failure (printed only).
std::optional<QString> pickFile(const QString& baseName, const PathPicker& pick = pickFileWithDialog);
// The copy pickFile makes of a picked file, each file written whole; throws
// services::NotRegularFile, at once, for a pick that is no regular file, and
// std::runtime_error when the copy cannot be made.
QString copyIntoPickedCache(const QString& picked, const QString& baseName);

// True for the links the application hands to another program: http and https
// with a host, and mailto.
bool isLaunchableUrl(const QUrl& url);

// Opens the link in the program the platform has for it; a link that is
// refused or that the platform cannot open shows an error bar on the page.
void urlLauncher(UiContext& context, const QString& url);

// The description of this machine that travels with the error export.
model::Device getDeviceInfo();

}  // namespace app
