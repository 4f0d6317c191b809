#pragma once

#include <QMargins>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/constants/enums.h"
#include "field_frame.h"
#include "field_rules.h"
#include "text_controller.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace app {
class UserProvider;
}

namespace widgets {

class FirstTapSelect;
class OutsideClickWatcher;

// The labelled form field of the editors: one line or several, a title
// before it, a kind that sets the formatting (a price is regrouped as it is
// typed and its label names the currency), a required mark with the caller's
// own check, and the look of the application's fields. The text lives in the
// page's controller; the field keeps no state of its own but its error.
class CustomTextField final : public QWidget {
    Q_OBJECT
public:
    struct Params {
        std::optional<QString> label{};
        TextController* controller = nullptr;  // none: the field keeps its own text
        int maxLines = 1;
        std::optional<int> maxLength{};        // none: no limit; no counter is shown
        std::optional<int> width{};            // of the box
        std::optional<int> narrowestWidth{};   // the box narrows to this, from `width`, when room runs out
        std::optional<int> height{};
        qreal borderRadius = 10;
        std::optional<QString> hint{};
        QWidget* suffix = nullptr;             // at the end of the box; the field takes it
        app::TextFormatter formatter = app::TextFormatter::normal;
        std::function<void(const QString&)> onChanged{};  // each edit of the user
        bool isRequired = false;
        FieldValidator validator{};            // asked only for the text of a required field
        std::function<void()> onTapOutside{};
        std::optional<QString> currencyCode{}; // a price's currency; none: the shop's
        bool enabled = true;
        bool obscureText = false;
        QMargins margin{};
        std::optional<int> decimalDigits{};    // of a price; none counts as 0
        std::optional<QString> heading{};      // a title before the box
        const app::UserProvider* users = nullptr;  // the shop's currency; followed while shown
        QWidget* prefix = nullptr;             // at the start of the box; the field takes it
        std::optional<FieldFrame::Look> look{};  // none: the form fields' look, rounded by borderRadius
    };

    explicit CustomTextField(Params params, QWidget* parent = nullptr);
    ~CustomTextField() override;

    const Params& params() const { return params_; }
    // The field built anew from new parameters. The editor stays when the
    // number of lines allows, so the cursor and the keyboard stay with it.
    void setParams(Params params);

    TextController* controller() const { return controller_; }
    // The text as the page keeps it: a number field's digits are ASCII
    // whichever digits it shows; other kinds as shown.
    QString text() const;
    QWidget* editor() const;
    QLineEdit* lineEditor() const;        // none for several lines
    QPlainTextEdit* textEditor() const;   // none for one line
    FieldFrame* frame() const { return frame_; }
    QLabel* headingLabel() const { return heading_; }
    std::optional<QString> shownLabel() const;
    bool selectsAllOnNextTap() const;

    // The check of the form: shows its error under the box and keeps it
    // (re-checking each edit) until the check passes. True when it passes.
    bool validate();
    std::optional<QString> errorText() const;

    // Checks every field inside `form`, each showing its own error. True
    // when all of them pass.
    static bool validateForm(QWidget* form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* makeEditor();
    void applyToEditor();
    void bindController();
    void showControllerText(const QString& text);
    void editedByUser(const QString& shown);
    QString valueOf(const QString& shown) const;
    void refreshLabel();
    // Cuts what goes beyond the longest text allowed; whether it cut.
    bool trimToMaxLength();
    // Names why the last key or paste was not taken: too long, or no number.
    void sayRefused(bool tooLong);
    // Why a price's text is no amount; none for other kinds.
    std::optional<QString> formatError() const;
    // The note of a length limit, shown once the text reaches it.
    void showLength();
    void followLanguage();

    Params params_;
    QPointer<TextController> controller_;
    TextController* ownController_ = nullptr;
    FieldFrame* frame_ = nullptr;
    QLabel* heading_ = nullptr;
    FirstTapSelect* firstTap_ = nullptr;
    OutsideClickWatcher* outside_ = nullptr;
    bool checked_ = false;  // validate() ran; edits re-check
    bool showingController_ = false;
};

}  // namespace widgets
