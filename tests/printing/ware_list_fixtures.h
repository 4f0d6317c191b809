#pragma once

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "model/print_settings.h"
#include "model/ware.h"
#include "printing/ware_list/ware_list_pdf.h"

namespace ware_list_fixtures {

inline model::Ware ware(const std::string& name, const std::string& group, double sale, double discount = 0) {
    model::Ware ware;
    ware.wareName = name;
    ware.unit = "عدد";
    ware.category = group;
    ware.cost = sale * 0.8;
    ware.sale = sale;
    ware.quantity = 5;
    ware.discount = discount;
    ware.serial = "WARE-" + std::to_string(static_cast<int>(sale));
    return ware;
}

inline std::vector<model::Ware> wares(int count, int groups = 1) {
    std::vector<model::Ware> list;
    for (int i = 0; i < count; ++i)
        list.push_back(ware("کالای " + std::to_string(i + 1), "گروه " + std::to_string(i * groups / count + 1),
                            1000 * (i + 1)));
    return list;
}

// Settings with every optional part on a portrait A4 page.
inline model::PrintSettings portraitA4() {
    model::PrintSettings settings;
    settings.pageSize = "A4";
    settings.pageOrientation = "عمودی";
    return settings;
}

// A JPEG photo stand-in of the given pixel size in the folder: a coloured
// field with a disc, different for every number.
inline QString samplePicture(const QDir& folder, int number, int side = 700) {
    const QString path = folder.filePath(QStringLiteral("ware-%1-%2.jpg").arg(number).arg(side));
    if (QFile::exists(path)) return path;
    QImage image(side, side * 3 / 4, QImage::Format_RGB32);
    image.fill(QColor::fromHsv((number * 47) % 360, 90, 235));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv((number * 47 + 180) % 360, 160, 180));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(side / 2.0, side * 3 / 8.0), side / 4.0, side / 4.0);
    painter.end();
    image.save(path, "JPEG", 85);
    return path;
}

}  // namespace ware_list_fixtures
