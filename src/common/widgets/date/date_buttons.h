#pragma once

#include <QAbstractButton>

namespace widgets {

// The painted buttons of the date controls and the calendar. Each shows a
// light brand tint under the pointer and when pressed, and a ring with focus.

// An arrow and a small caption, the arrow on the outer edge: at the right
// pointing right (back) or at the left pointing left (forward).
class DateStepButton final : public QAbstractButton {
public:
    enum class Side { right, left };

    DateStepButton(const QString& caption, Side side, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Side side_;
};

// A text with a small icon at its right, centred; with `outlined`, on a
// rounded chip with a thin border.
class DateTextButton final : public QAbstractButton {
public:
    struct Look {
        QString icon;
        int pixelSize = 15;
        QFont::Weight weight = QFont::DemiBold;
        bool outlined = false;
    };

    DateTextButton(Look look, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

// A round button with only an icon, named for tool tips and screen readers.
class DateIconButton final : public QAbstractButton {
public:
    DateIconButton(const QString& icon, const QString& name, QWidget* parent);

    QSize sizeHint() const override { return {34, 34}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString icon_;
};

}  // namespace widgets
