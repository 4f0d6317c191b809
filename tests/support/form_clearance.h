#pragma once

#include <QApplication>
#include <QRect>
#include <QScrollArea>
#include <QScrollBar>
#include <QString>
#include <QWidget>
#include <optional>

// Whether a page's floating button lies over any shown part of a form's
// fields wherever the form is scrolled: at its top, its middle and its end,
// and with each field brought to the foot of the view, where the button sits.
// Names the first field covered (by its place in `fields`) and the scroll
// position, or none.
inline std::optional<QString> fieldUnderButton(QScrollArea& form, const QWidget& button,
                                               const QList<QWidget*>& fields) {
    QWidget* page = form.window();
    const QRect buttonArea(button.mapTo(page, QPoint(0, 0)), button.size());
    const QRect shownArea(form.viewport()->mapTo(page, QPoint(0, 0)), form.viewport()->size());
    const auto covered = [&](const QString& where) -> std::optional<QString> {
        QApplication::processEvents();
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const QRect area(fields[i]->mapTo(page, QPoint(0, 0)), fields[i]->size());
            if (fields[i]->isVisible() && area.intersected(shownArea).intersects(buttonArea))
                return QStringLiteral("field %1 at %2").arg(i).arg(where);
        }
        return std::nullopt;
    };
    QScrollBar* scroll = form.verticalScrollBar();
    for (const int value : {0, scroll->maximum() / 2, scroll->maximum()}) {
        scroll->setValue(value);
        if (auto hit = covered(QString::number(value))) return hit;
    }
    for (qsizetype i = 0; i < fields.size(); ++i) {
        scroll->setValue(0);
        form.ensureWidgetVisible(fields[i], 0, 0);
        if (auto hit = covered(QStringLiteral("the foot of field %1").arg(i))) return hit;
    }
    return std::nullopt;
}
