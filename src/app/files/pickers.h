#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QFileDialog;

namespace app {

// Asks the user for one path; none when the user cancels. Helpers take it as
// an argument so tests can answer in the user's place.
using PathPicker = std::function<std::optional<QString>()>;

// The platform's picker for one file of any type.
std::optional<QString> pickFileWithDialog();

// The name filters a picture picker offers, pictures first, then every file;
// `patterns` are the file patterns that count as pictures here.
QStringList pictureFilters(const QString& patterns);

// The folder a picture picker starts in: the user's pictures folder, else
// the home folder when there is none.
QString pictureStartFolder();

// The platform's picker for a picture (or a file of `patterns`), titled
// `title`: it starts in the pictures folder, offers pictures first and keeps
// its file list, folder and filters left to right, so names, paths, sizes
// and dates read right on a right-to-left page.
std::optional<QString> pickWithPictureDialog(const QString& title, const QString& patterns = {});
// That picker's dialog, ready to be shown.
std::unique_ptr<QFileDialog> pictureDialog(const QString& title, const QString& patterns = {});

// pickWithPictureDialog for a picture, untitled.
std::optional<QString> pickPictureWithDialog();

// The platform's folder picker.
std::optional<QString> chooseDirectory();

}  // namespace app
