#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QSlider;

namespace image_editor {

// A row of round colour swatches, one chosen at a time.
class ColourChoice final : public QWidget {
    Q_OBJECT
public:
    explicit ColourChoice(QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);
    static const QList<QColor>& palette();

signals:
    void colourChanged(const QColor& colour);

private:
    QColor colour_;
    QButtonGroup* group_;
};

// A caption, a slider and its value as a whole number: one setting of a panel.
class ValueSlider final : public QWidget {
    Q_OBJECT
public:
    ValueSlider(const QString& caption, int minimum, int maximum, int value, QWidget* parent = nullptr);

    int value() const;
    void setValue(int value);
    void setCaption(const QString& caption);
    void setRange(int minimum, int maximum);
    QSlider* slider() const { return slider_; }

signals:
    void valueChanged(int value);

private:
    QLabel* caption_;
    QSlider* slider_;
    QLabel* value_;
};

// Buttons that choose one of several, laid in a row that scrolls sideways
// when the panel is too narrow.
class ChoiceRow final : public QWidget {
    Q_OBJECT
public:
    explicit ChoiceRow(QWidget* parent = nullptr);

    // The row takes the button; its index is its place in the row.
    void add(QAbstractButton* button);
    int chosen() const;
    void choose(int index);
    QAbstractButton* button(int index) const;

signals:
    void chosenChanged(int index);

private:
    QButtonGroup* group_;
    QWidget* strip_;
};

}  // namespace image_editor
