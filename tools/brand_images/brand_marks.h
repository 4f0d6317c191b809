#pragma once

#include <QImage>
#include <QString>

// The application's marks, white on transparent: they always stand on the
// brand gradient.
namespace brand_marks {

// A rounded square with rising bars and a coin cut out of it.
QImage logo();
// The application's name in the display face.
QImage namePicture(const QString& family);
// The maker's mark and name.
QImage makerLogo(const QString& family);

}  // namespace brand_marks
