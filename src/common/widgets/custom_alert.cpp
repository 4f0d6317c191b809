/*
 * Builds a question card on ModalCard: a close button above, scrolling texts in the middle, two
 * answers below. The constructor makes and wires everything once; after that only the order of the
 * two button rows changes, when the layout direction does. Both answers pass the alert to their
 * callback, which decides whether the card closes. Without a callback, yes does nothing and no
 * closes the card with false.
 */
#include "custom_alert.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "answer_button.h"
#include "app/l10n/app_localizations.h"
#include "close_button.h"
#include "material_icon.h"
#include "scroll_body.h"
#include "visual_row.h"
#include "plain_label.h"

namespace widgets {

namespace {

const QColor kTeal(0x00, 0x96, 0x88);
const QColor kTealText(0x00, 0x69, 0x5C);
const QColor kRed(0xF4, 0x43, 0x36);
const QColor kRedText(0xC6, 0x28, 0x28);
const QColor kBlueGrey(0x60, 0x7D, 0x8B);

QLabel* wrappedLabel(const QString& text, QWidget* parent) {
    auto* label = new widgets::PlainLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

CustomAlert::CustomAlert(CustomAlertOptions options, QWidget* parent) : ModalCard(parent) {
    setObjectName(QStringLiteral("customAlert"));
    setLook({Qt::white, 20, std::nullopt});
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0x21, 0x21, 0x21));
    setPalette(palette);

    // Goes through dismiss, not closeWith, so leaving this way stays apart from the answer "no".
    close_ = new CloseButton(materialIcon(QStringLiteral("disabled_by_default"), kRed), kRed, this);
    connect(close_, &QAbstractButton::clicked, this, &ModalCard::dismiss);
    top_ = new QHBoxLayout;
    top_->addStretch();
    top_->addWidget(close_);

    auto* texts = new QWidget;
    auto* textLayout = new QVBoxLayout(texts);
    textLayout->setContentsMargins(4, 0, 4, 0);
    textLayout->setSpacing(8);
    question_ = wrappedLabel(options.question, texts);
    question_->setObjectName(QStringLiteral("question"));
    QFont questionFont = question_->font();
    questionFont.setPointSizeF(questionFont.pointSizeF() * 1.15);
    questionFont.setWeight(QFont::DemiBold);
    question_->setFont(questionFont);
    textLayout->addWidget(question_);
    // Without a description no label is made and description_ stays null, which description()
    // relies on.
    if (!options.description.isEmpty()) {
        description_ = wrappedLabel(options.description, texts);
        description_->setObjectName(QStringLiteral("description"));
        QFont small = description_->font();
        small.setPointSizeF(small.pointSizeF() * 0.9);
        description_->setFont(small);
        QPalette descriptionPalette = description_->palette();
        descriptionPalette.setColor(QPalette::WindowText, kBlueGrey);
        description_->setPalette(descriptionPalette);
        textLayout->addWidget(description_);
    }
    // Adding it to this layout makes it a child of texts, so it scrolls and is deleted with them.
    if (options.extra) textLayout->addWidget(options.extra);
    textLayout->addStretch(1);  // a body taller than its texts keeps them at the top

    yes_ = new AnswerButton(app::AppLocalizations::current().yes(), materialIcon(QStringLiteral("check"), kTeal), kTeal, kTealText, this);
    no_ = new AnswerButton(app::AppLocalizations::current().no(), materialIcon(QStringLiteral("close"), kRed), kRed, kRedText, this);
    yes_->setObjectName(QStringLiteral("yesButton"));
    no_->setObjectName(QStringLiteral("noButton"));
    // The callback is copied into the lambda because options ends with the constructor, long
    // before a click.
    connect(yes_, &QAbstractButton::clicked, this, [this, onYes = options.onYes] {
        if (onYes) onYes(*this);
    });
    connect(no_, &QAbstractButton::clicked, this, [this, onNo = options.onNo] {
        if (onNo)
            onNo(*this);
        else
            closeWith(false);
    });
    answers_ = new QHBoxLayout;
    answers_->setSpacing(12);
    answers_->addWidget(yes_, 1);
    answers_->addWidget(no_, 1);
    orderRows();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 12, 12, 20);
    layout->setSpacing(6);
    layout->addLayout(top_);
    auto* body = new ScrollBody(texts, this);
    // The body alone stretches, so spare height goes to it and the answers stay at the bottom.
    layout->addWidget(body, 1);
    layout->addSpacing(12);
    auto* answerRow = new QHBoxLayout;
    // The 8 here and the card's right margin of 12 make 20, equal to the left margin; the close
    // button keeps the narrower 12.
    answerRow->setContentsMargins(0, 0, 8, 0);
    answerRow->addLayout(answers_);
    layout->addLayout(answerRow);

    // Tab goes yes, no, close, although the close button was created first.
    setTabOrder(yes_, no_);
    setTabOrder(no_, close_);
}

// Sets both rows by what the eye should see, whatever the layout direction: the stretch comes
// first in top_, so the close button ends at the right, and yes, added first to answers_, stands
// right of no.
void CustomAlert::orderRows() {
    setVisualOrder(*top_, QBoxLayout::LeftToRight, layoutDirection());
    setVisualOrder(*answers_, QBoxLayout::RightToLeft, layoutDirection());
}

void CustomAlert::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange) orderRows();
    ModalCard::changeEvent(event);
}

QString CustomAlert::question() const { return question_->text(); }

QString CustomAlert::description() const { return description_ ? description_->text() : QString(); }

}  // namespace widgets
