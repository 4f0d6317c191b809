#include "root_window.h"

#include <QVBoxLayout>

namespace app {

RootWindow::RootWindow(const RouteTable& routes, QWidget* parent)
    : QWidget(parent), navigator_(new Navigator(routes, this)) {
    setWindowTitle(QString::fromUtf8("تاروو"));
    setMinimumSize(400, 600);
    resize(1200, 800);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navigator_);
}

}  // namespace app
