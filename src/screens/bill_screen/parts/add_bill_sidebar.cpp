/*
 * Stacks the given widgets in a scroll area of fixed width, with a stretch below them so that
 * short content stays at the top.
 */
#include "add_bill_sidebar.h"

#include <QPainter>
#include <QVBoxLayout>

namespace bill {

AddBillSidebar::AddBillSidebar(const QList<QWidget*>& parts, common::ScreenType layout, QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(QStringLiteral("addBillSidebar"));
    setFixedWidth(widthFor(layout));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("addBillSidebarContent"));
    // The id selector limits the translucent white to this widget; a rule without it would also
    // apply to the parts inside.
    content->setStyleSheet(QStringLiteral("#addBillSidebarContent { background: rgba(255, 255, 255, 170); }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(10, 12, 10, 12);
    column->setSpacing(12);
    for (QWidget* part : parts) column->addWidget(part);
    column->addStretch();
    setWidget(content);
}

int AddBillSidebar::widthFor(common::ScreenType layout) { return layout == common::ScreenType::desktop ? 300 : 200; }

}  // namespace bill
