#pragma once

#include <QColor>
#include <QMargins>
#include <QPointer>
#include <QWidget>
#include <optional>

class QHBoxLayout;

namespace widgets {

// The box an editor sits in: its fill, a border that shows the field's
// state, a label that rests inside while the field is empty and idle and
// floats into the top border otherwise, and an error line (or a note) under the box.
// Controls before and after the editor share the box.
class FieldFrame final : public QWidget {
    Q_OBJECT
public:
    enum class State { idle, focused, error, disabled };

    struct Look {
        QColor fill{255, 255, 255, 138};
        qreal radius = 10;
        std::optional<QColor> idleColor = QColor(Qt::gray);  // none: no line while idle
        qreal idleWidth = 0.2;
        qreal disabledWidth = 0.5;
        QColor focusColor{0x21, 0x96, 0xF3};
        qreal focusWidth = 1;
        qreal stateRadiusExtra = 5;  // focused and error borders are rounder
        QMargins padding{10, 15, 10, 10};
        int labelSize = 12;
        // Typed text, numbers too, stands at the start: the right on a
        // Persian page, the left on an English one.
        Qt::Alignment textAlignment = Qt::AlignLeading | Qt::AlignBottom;
    };

    static const QColor kErrorColor;
    static constexpr qreal kErrorWidth = 1.5;

    // The frame takes the editor (a line or a multi-line editor).
    FieldFrame(QWidget* editor, Look look, QWidget* parent = nullptr);

    void setLook(const Look& look);
    const Look& look() const { return look_; }
    // The frame takes these; the previous ones are deleted.
    void setLeading(QWidget* widget);
    void setTrailing(QWidget* widget);
    void setLabel(const std::optional<QString>& label);
    void setHint(const std::optional<QString>& hint);
    void setError(const std::optional<QString>& error);
    // A remark under the box, in grey, where no error stands: a limit reached.
    void setNote(const std::optional<QString>& note);
    // Keeps the line under the box free for a note that may come while the
    // user types, so that the fields below do not move under the pointer.
    void setNoteRoom(bool kept);
    // The size of the box itself, without the label's and the error's room.
    // A box given both a width and a narrowest width keeps the width while
    // there is room and narrows down to the narrowest when there is not.
    void setBoxSize(std::optional<int> width, std::optional<int> height, std::optional<int> narrowest = std::nullopt);

    QWidget* editor() const { return editor_; }
    QWidget* leading() const { return leading_; }
    QWidget* trailing() const { return trailing_; }
    const std::optional<QString>& label() const { return label_; }
    const std::optional<QString>& error() const { return error_; }
    const std::optional<QString>& note() const { return note_; }
    State state() const;
    bool labelFloats() const;
    QColor borderColor() const;
    qreal borderWidth() const;  // 0: no line
    qreal borderRadius() const;
    QRectF boxRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool editorEmpty() const;
    bool editorFocused() const;
    QFont labelFont(bool floating) const;
    QFont errorFont() const;
    int labelRoom() const;  // above the box, for the floating label's upper half
    int errorRoom() const;
    void relayout();
    void refresh();
    void replace(QPointer<QWidget>& slot, QWidget* widget, int index);

    Look look_;
    QWidget* editor_;
    QPointer<QWidget> leading_;
    QPointer<QWidget> trailing_;
    QHBoxLayout* row_;
    std::optional<QString> label_;
    std::optional<QString> hint_;
    std::optional<QString> error_;
    std::optional<QString> note_;
    bool noteRoom_ = false;
    std::optional<int> boxWidth_;
    std::optional<int> boxHeight_;
    std::optional<int> narrowest_;
};

}  // namespace widgets
