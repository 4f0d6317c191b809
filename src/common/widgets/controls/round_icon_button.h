#pragma once

#include <QColor>
#include <QString>
#include <QToolButton>

namespace widgets {

// A round, flat button showing one Material icon, with a soft tint of the
// icon's colour under the pointer and a ring while it has the keyboard.
class RoundIconButton final : public QToolButton {
    Q_OBJECT
public:
    RoundIconButton(const QString& icon, const QColor& color, int iconSize, QWidget* parent = nullptr);

    const QString& iconName() const { return iconName_; }
    // Shows another icon, for a page that turns with the reading direction.
    void setIconName(const QString& icon);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    QString iconName_;
    bool keyboardFocus_ = false;
    QColor color_;
};

}  // namespace widgets
