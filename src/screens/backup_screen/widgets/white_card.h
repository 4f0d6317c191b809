#pragma once

#include <QWidget>

namespace backup {

// A white card with round corners and a faint outline, as the backup pages
// set their rows on.
class WhiteCard final : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace backup
