#pragma once

class QWidget;

namespace widgets {

// `content` between two equal stretches, so that a form of limited width
// stays in the middle of a wide window.
QWidget* centred(QWidget* content);

}  // namespace widgets
