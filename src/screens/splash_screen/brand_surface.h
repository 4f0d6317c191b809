#pragma once

#include <QWidget>

namespace splash {

// A panel filled with the brand gradient; the decorated kind adds faint
// rings and discs, for a full page.
class BrandSurface final : public QWidget {
    Q_OBJECT

public:
    enum class Look { plain, decorated };
    explicit BrandSurface(Look look, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

}  // namespace splash
