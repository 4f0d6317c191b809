/*
 * Wraps the content in a new widget without a parent, which becomes the content's parent and is
 * the caller's to place.
 */
#include "centred.h"

#include <QHBoxLayout>
#include <QWidget>

namespace widgets {

QWidget* centred(QWidget* content) {
    auto* centred = new QWidget;
    auto* centring = new QHBoxLayout(centred);
    centring->addStretch();
    centring->addWidget(content, 1);
    centring->addStretch();
    return centred;
}

}  // namespace widgets
