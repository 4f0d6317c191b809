#include "label_value_rows.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>

namespace widgets {

LabelValueRows::LabelValueRows(const Rows& rows, QWidget* parent) : QWidget(parent), rows_(rows) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 4, 0, 4);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    grid->setColumnStretch(1, 1);
    int line = 0;
    for (const auto& [label, value] : rows_) {
        if (line > 0) {
            auto* rule = new QFrame(this);
            rule->setFrameShape(QFrame::HLine);
            rule->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 25);"));
            grid->addWidget(rule, line++, 0, 1, 2);
        }
        auto* name = new QLabel(label, this);
        name->setStyleSheet(QStringLiteral("color: #757575; font-size: 13px;"));
        auto* shown = new QLabel(value, this);
        shown->setWordWrap(true);
        shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // Right after its label: a wrapped label does not turn a leading alignment to the right by itself.
        shown->setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading) | Qt::AlignAbsolute | Qt::AlignVCenter);
        shown->setStyleSheet(QStringLiteral("color: #212121; font-size: 14px; font-weight: 600;"));
        grid->addWidget(name, line, 0, Qt::AlignLeading | Qt::AlignVCenter);
        grid->addWidget(shown, line++, 1);
    }
}

QString LabelValueRows::valueOf(const QString& label) const {
    for (const auto& [name, value] : rows_)
        if (name == label) return value;
    return {};
}

}  // namespace widgets
