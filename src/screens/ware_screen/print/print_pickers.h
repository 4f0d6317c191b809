#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/files/pickers.h"

class QColorDialog;
class QLabel;

namespace widgets {
class CustomDialog;
class CustomIconButton;
}  // namespace widgets

namespace print {

// A colour swatch under its label; a tap opens a picker dialog that reports
// every colour the user moves to. It stores nothing itself.
class CustomColorPicker final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        QColor color{};
        QString label{};
        std::function<void(const QColor&)> onChanged{};
        std::function<void()> onRemove{};  // none: the dialog has no remove answer
    };
    static constexpr int kSwatch = 100;

    explicit CustomColorPicker(Params params, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const { return params_.color; }
    QAbstractButton* swatch() const { return swatch_; }
    // The picker dialog over the window, as a tap on the swatch opens it.
    widgets::CustomDialog* openPicker();
    QColorDialog* picker() const { return picker_; }

private:
    Params params_;
    QAbstractButton* swatch_;
    QColorDialog* picker_ = nullptr;
};

// A picture slot under its label and hint (the image picker when it takes
// pictures alone): the chosen file's picture, or a PDF mark for a PDF; a tap
// chooses another file, a delete mark removes it. Paths are the chosen
// files' own; nothing is copied.
class CustomFilePicker final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { picture, pictureOrPdf };
    struct Params {
        Kind kind = Kind::picture;
        std::optional<QString> path{};
        QString label{};
        QString hint{};
        std::function<void(const QString&)> onPick{};
        std::function<void()> onRemove{};
        app::PathPicker choose{};  // none: the platform's file dialog for the kind
    };
    static constexpr int kSlot = 110;

    explicit CustomFilePicker(Params params, QWidget* parent = nullptr);

    void setPath(const std::optional<QString>& path);
    const std::optional<QString>& path() const { return params_.path; }
    QAbstractButton* slot() const { return slot_; }
    widgets::CustomIconButton* removeButton() const { return remove_; }
    // Asks for a file and hands its path on; a closed dialog changes nothing,
    // and a pick that is no regular file is refused with its reason.
    void pick();

    // The file patterns each chooser offers.
    static QString filterOf(Kind kind);

private:
    Params params_;
    QAbstractButton* slot_;
    widgets::CustomIconButton* remove_;
};

}  // namespace print
