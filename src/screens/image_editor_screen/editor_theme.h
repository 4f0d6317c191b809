#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

class QAbstractButton;
class QLabel;
class QSlider;
class QToolButton;
class QWidget;

namespace image_editor {

// The editor's dark scheme, grown from the brand colour: the brand hue at
// low lightness for the surfaces and at high lightness for the accents.
struct EditorTones {
    QColor canvas;   // behind the picture
    QColor surface;  // the bars
    QColor panel;    // a tool's panel
    QColor raised;   // chips and fields on a panel
    QColor primary;  // selections, the done action
    QColor onPrimary;
    QColor onSurface;
    QColor onSurfaceVariant;
    QColor outline;
};

const EditorTones& editorTones();
// The style sheet of the editor's own controls (sliders, fields, buttons).
QString editorStyleSheet();

// A flat round icon button of the bars, its label as the tool tip.
QToolButton* iconButton(const QString& icon, const QString& label, QWidget* parent = nullptr);
// A button with its icon over its label: the tools of the bottom bar and
// the choices of a panel. Checkable ones light up in the accent colour.
QToolButton* labelledButton(const QString& icon, const QString& label, QWidget* parent = nullptr);
// A small caption in the panel's muted colour.
QLabel* caption(const QString& text, QWidget* parent = nullptr);

}  // namespace image_editor
