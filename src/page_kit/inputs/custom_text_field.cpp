#include "custom_text_field.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>

#include "app/l10n/app_localizations.h"
#include "app/l10n/language_switch.h"
#include "app/l10n/shown_digits.h"
#include "app/provider/user_provider.h"
#include "common/widgets/controls/first_tap_select.h"
#include "common/widgets/controls/outside_click.h"
#include "common/widgets/controls/shown_digits_validator.h"
#include "amount_input.h"
#include "discard.h"
#include "field_frame.h"
#include "number_validators.h"
#include "text_controller.h"
#include "common/widgets/plain_label.h"

namespace widgets {

namespace {

constexpr int kTextSize = 13;
constexpr int kHeadingSize = 13;
constexpr int kNoLimit = 32767;  // QLineEdit's own "no limit"

}  // namespace

CustomTextField::CustomTextField(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* row = new QHBoxLayout(this);
    row->setSpacing(10);
    outside_ = new OutsideClickWatcher({this}, [this] {
        if (params_.onTapOutside) params_.onTapOutside();
    }, this);
    build();
    connect(&app::LanguageSwitch::instance(), &app::LanguageSwitch::changed, this, &CustomTextField::followLanguage);
}

CustomTextField::~CustomTextField() = default;

void CustomTextField::setParams(Params params) {
    if (controller_) disconnect(controller_, nullptr, this, nullptr);
    if (params_.users) disconnect(params_.users, nullptr, this, nullptr);
    params_ = std::move(params);
    build();
}

QWidget* CustomTextField::editor() const { return frame_->editor(); }
QLineEdit* CustomTextField::lineEditor() const { return qobject_cast<QLineEdit*>(editor()); }
QPlainTextEdit* CustomTextField::textEditor() const { return qobject_cast<QPlainTextEdit*>(editor()); }

QString CustomTextField::text() const {
    if (auto* line = lineEditor()) return valueOf(line->text());
    return textEditor()->toPlainText();
}

QString CustomTextField::valueOf(const QString& shown) const {
    return params_.formatter == app::TextFormatter::number ? normalizeNumberText(shown) : shown;
}

std::optional<QString> CustomTextField::shownLabel() const {
    return widgets::shownLabel(params_.label, params_.formatter, params_.currencyCode, params_.users);
}

bool CustomTextField::selectsAllOnNextTap() const { return firstTap_->isArmed(); }

std::optional<QString> CustomTextField::errorText() const { return frame_->error(); }

bool CustomTextField::validate() {
    checked_ = true;
    auto error = formatError();
    if (!error) error = fieldError(text(), params_.isRequired, params_.validator);
    frame_->setError(error);
    return !error;
}

std::optional<QString> CustomTextField::formatError() const {
    // A number field holds digit texts (phones, codes), not amounts: only a
    // price must read as one.
    if (params_.formatter != app::TextFormatter::price) return std::nullopt;
    return amountError(text());
}

void CustomTextField::followLanguage() {
    // The messages under the box are said again in the new language.
    if (checked_ || frame_->error()) validate();
    showLength();
}

void CustomTextField::showLength() {
    // A price's limit holds its grouping marks too; it is no count to show.
    if (!params_.maxLength || params_.formatter == app::TextFormatter::price) return frame_->setNote(std::nullopt);
    frame_->setNote(lengthNote(text().size(), *params_.maxLength));
}

bool CustomTextField::validateForm(QWidget* form) {
    bool passes = true;
    for (CustomTextField* field : form->findChildren<CustomTextField*>())
        passes = field->validate() && passes;
    return passes;
}

QWidget* CustomTextField::makeEditor() {
    QWidget* editor = nullptr;
    if (params_.maxLines > 1) {
        auto* text = new QPlainTextEdit;
        text->document()->setDocumentMargin(0);
        text->setTabChangesFocus(true);
        connect(text, &QPlainTextEdit::textChanged, this, [this, text] {
            if (showingController_) return;
            const bool trimmed = trimToMaxLength();
            editedByUser(text->toPlainText());
            if (trimmed) sayRefused(true);
        });
        editor = text;
    } else {
        auto* line = new QLineEdit;
        connect(line, &QLineEdit::textEdited, this, &CustomTextField::editedByUser);
        connect(line, &QLineEdit::inputRejected, this, [this, line] {
            const auto* amount = qobject_cast<const AmountValidator*>(line->validator());
            sayRefused(amount ? amount->refusedForLength() : line->text().size() >= line->maxLength());
        });
        editor = line;
    }
    QFont font = editor->font();
    font.setPixelSize(kTextSize);
    editor->setFont(font);
    editor->installEventFilter(this);
    return editor;
}

void CustomTextField::build() {
    auto* row = static_cast<QHBoxLayout*>(layout());
    row->setContentsMargins(params_.margin);

    if (params_.heading) {
        if (!heading_) {
            heading_ = new widgets::PlainLabel;
            QFont font = heading_->font();
            font.setPixelSize(kHeadingSize);
            font.setBold(true);
            heading_->setFont(font);
            heading_->setStyleSheet(QStringLiteral("color: black;"));
            heading_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
            row->insertWidget(0, heading_);
        }
        heading_->setText(*params_.heading);
    } else {
        delete heading_;
        heading_ = nullptr;
    }

    const bool severalLines = params_.maxLines > 1;
    if (!frame_ || severalLines != (textEditor() != nullptr)) {
        const QString kept = frame_ ? text() : QString();
        discard(frame_);
        frame_ = new FieldFrame(makeEditor(), FieldFrame::Look{});
        row->addWidget(frame_, 1);
        firstTap_ = new FirstTapSelect(frame_->editor());
        if (auto* line = lineEditor()) line->setText(kept);
        if (auto* text = textEditor()) text->setPlainText(kept);
    }
    applyToEditor();  // the editor's height first: the box is measured from it
    FieldFrame::Look look;
    look.radius = params_.borderRadius;
    frame_->setLook(params_.look.value_or(look));
    frame_->setLabel(shownLabel());
    frame_->setHint(params_.hint);
    frame_->setLeading(params_.prefix);
    frame_->setTrailing(params_.suffix);
    frame_->setBoxSize(params_.width, params_.height, params_.narrowestWidth);
    // A short digit field (a phone, a code) reaches its limit when it is
    // complete: the note that names the limit then comes as a matter of
    // course, and the room for it is kept so that it does not push the fields
    // below. A longer one (an address) rarely meets its limit.
    constexpr int kFilledToTheLimit = 15;
    frame_->setNoteRoom(params_.maxLength && *params_.maxLength <= kFilledToTheLimit &&
                        params_.formatter == app::TextFormatter::number);
    bindController();
    if (params_.users && params_.formatter == app::TextFormatter::price && !params_.currencyCode)
        connect(params_.users, &app::StateHolder::changed, this, &CustomTextField::refreshLabel);
    if (checked_) validate();
    firstTap_->arm();
}

void CustomTextField::applyToEditor() {
    QWidget* editor = this->editor();
    editor->setEnabled(params_.enabled);
    const bool numeric = params_.formatter != app::TextFormatter::normal;
    editor->setInputMethodHints(numeric ? Qt::ImhFormattedNumbersOnly : Qt::ImhNone);
    if (auto* line = lineEditor()) {
        line->setEchoMode(params_.obscureText ? QLineEdit::Password : QLineEdit::Normal);
        delete line->validator();
        switch (params_.formatter) {
        case app::TextFormatter::price:
            // The grouping marks count against the length, so the amount's
            // check holds it rather than the editor.
            line->setMaxLength(kNoLimit);
            line->setValidator(new AmountValidator(params_.decimalDigits.value_or(0), params_.maxLength, line));
            break;
        case app::TextFormatter::number:
            line->setMaxLength(params_.maxLength.value_or(kNoLimit));
            line->setValidator(new ShownDigitsValidator(ShownDigitsValidator::Point::asTyped, line));
            break;
        case app::TextFormatter::normal:
            line->setMaxLength(params_.maxLength.value_or(kNoLimit));
            line->setValidator(nullptr);
            break;
        }
    } else if (auto* text = textEditor()) {
        const int lines = params_.maxLines;
        text->setFixedHeight(lines * QFontMetrics(text->font()).lineSpacing() + 4);
    }
}

void CustomTextField::bindController() {
    TextController* wanted = params_.controller;
    if (!wanted) {
        if (!ownController_) ownController_ = new TextController(text(), this);
        wanted = ownController_;
    }
    controller_ = wanted;
    connect(controller_, &TextController::textChanged, this, &CustomTextField::showControllerText);
    showControllerText(controller_->text());
}

void CustomTextField::showControllerText(const QString& shown) {
    const auto lengthShown = qScopeGuard([this] { showLength(); });
    if (shown == text()) return;
    showingController_ = true;
    if (auto* line = lineEditor()) {
        line->setText(shown);
    } else {
        textEditor()->setPlainText(shown);
        textEditor()->moveCursor(QTextCursor::End);
    }
    showingController_ = false;
    // A price set by the page is shown regrouped; the page reads it so.
    if (controller_ && text() != shown) controller_->setText(text());
}

void CustomTextField::editedByUser(const QString& shown) {
    const QString edited = valueOf(shown);
    if (!controller_ || !controller_->setText(edited)) return;
    // A text the field cannot take is named at once, not only at the save.
    if (checked_ || formatError() || frame_->error()) validate();
    showLength();
    if (params_.onChanged) params_.onChanged(edited);
}

void CustomTextField::refreshLabel() { frame_->setLabel(shownLabel()); }

void CustomTextField::sayRefused(bool tooLong) {
    // A key or a paste the field did not take is named under it, as a text
    // it cannot hold is: nothing is dropped without a word.
    const app::AppLocalizations& texts = app::AppLocalizations::current();
    frame_->setError(tooLong ? app::shownDigits(texts.tooManyCharacters().arg(params_.maxLength.value_or(kNoLimit)))
                             : texts.notANumber());
}

bool CustomTextField::trimToMaxLength() {
    QPlainTextEdit* text = textEditor();
    if (!params_.maxLength) return false;
    const int excess = text->document()->characterCount() - 1 - *params_.maxLength;
    if (excess <= 0) return false;
    // What was just typed or pasted goes: it stands before the cursor.
    QTextCursor cursor = text->textCursor();
    const int end = cursor.position();
    cursor.setPosition(std::max(0, end - excess));
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    const QSignalBlocker quiet(text);
    cursor.removeSelectedText();
    return true;
}

bool CustomTextField::eventFilter(QObject* watched, QEvent* event) {
    if (!frame_ || watched != editor()) return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        outside_->setActive(bool(params_.onTapOutside));
        break;
    case QEvent::FocusOut:
        // A press elsewhere moves the focus before it is delivered: it is
        // still a tap outside this field.
        QMetaObject::invokeMethod(
            outside_, [this] { outside_->setActive(params_.onTapOutside && editor()->hasFocus()); },
            Qt::QueuedConnection);
        break;
    case QEvent::KeyPress: {
        // Deleting next to a grouping mark deletes the digit beyond it.
        QLineEdit* line = lineEditor();
        if (!line || params_.formatter != app::TextFormatter::price || line->hasSelectedText()) break;
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int at = line->cursorPosition();
        const QString& shown = line->text();
        if (key == Qt::Key_Backspace && at > 0 && shown[at - 1] == u',') line->setCursorPosition(at - 1);
        if (key == Qt::Key_Delete && at < shown.size() && shown[at] == u',') line->setCursorPosition(at + 1);
        break;
    }
    default:
        break;
    }
    return false;
}

}  // namespace widgets
