/*
 * Builds the compression dialog's card and keeps its controls in step with the dialog. The flow is
 * a circle: a control calls a setter of the dialog, the dialog emits changed, and refresh() writes
 * the dialog's values back into the controls. The circle ends because the dialog's setters ignore
 * a value they already have and refresh() blocks the slider's signal. The settings live in the
 * dialog; the card remembers just the preview bytes it last showed and the window it watches to
 * size the comparison.
 */
#include "image_compression_card.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

#include "app/l10n/shown_digits.h"
#include "common/widgets/brand.h"
#include "common/widgets/close_button.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/controls/shown_digits_validator.h"
#include "common/widgets/controls/spinner.h"
#include "common/widgets/controls/toggle_switch.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/scroll_body.h"
#include "common/widgets/visual_row.h"
#include "slider_fill.h"
#include "comparison_pane.h"
#include "compression_settings.h"
#include "image_compression_dialog.h"
#include "image_files.h"
#include "common/widgets/plain_label.h"

namespace imaging {

namespace {

// Used for the card's look and for the clip in paintEvent(); the two must match or the header band
// would not follow the card's corners.
constexpr qreal kCornerRadius = 16;
// Part of the window's height given to the two pictures; the fraction of a pixel is cut off, so a
// window 810 high gives 283.
constexpr qreal kComparisonShare = 0.35;
const QColor kAmberFill(0xFF, 0xF8, 0xE1);
const QColor kAmberBorder(0xFF, 0xC1, 0x07);
const QColor kAmberIcon(0xFF, 0x8F, 0x00);
const QColor kErrorRed(0xE5, 0x39, 0x35);
const QColor kEditOrange(0xEF, 0x6C, 0x00);
const QColor kMutedText(0, 0, 0, 160);

QLabel* label(const QString& text, int pixelSize, QWidget* parent, QFont::Weight weight = QFont::Normal) {
    auto* l = new widgets::PlainLabel(text, parent);
    QFont f = l->font();
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    l->setFont(f);
    return l;
}

const app::AppLocalizations& texts() { return app::AppLocalizations::current(); }

// The digits are converted after the size is put into the localized sentence, so the number in the
// finished text is covered too.
QString sizeLine(qint64 bytes) { return app::shownDigits(texts().fileSize(formatFileSize(bytes))); }

// The input hint just suggests a keypad to on-screen keyboards; the validator is what restricts
// the text. The direction is fixed so that a number reads the same in a right-to-left interface.
QLineEdit* numberField(QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setInputMethodHints(Qt::ImhDigitsOnly);
    field->setValidator(new widgets::ShownDigitsValidator(widgets::ShownDigitsValidator::Point::asTyped, field));
    field->setAlignment(Qt::AlignCenter);
    field->setLayoutDirection(Qt::LeftToRight);
    field->setStyleSheet(QStringLiteral(
        "QLineEdit { background: white; border: 1px solid #CFD8DC; border-radius: 10px; padding: 7px 10px;"
        " font-size: 14px; }"
        "QLineEdit:focus { border: 2px solid #376281; }"));
    return field;
}

}  // namespace

// The parts must exist before the refresh() at the end, which writes to the panes, the switch, the
// slider, the fields and the confirm button. That call is needed because the dialog may be ready
// already, as when a new card is built after an edit, and no signal needs to follow.
ImageCompressionCard::ImageCompressionCard(ImageCompressionDialog& dialog, QWidget* parent)
    : ModalCard(parent), dialog_(dialog) {
    setObjectName(QStringLiteral("imageCompressionCard"));
    setLook({Qt::white, kCornerRadius, std::nullopt});
    preparing_ = new QWidget(this);
    auto* preparingLayout = new QVBoxLayout(preparing_);
    preparingLayout->setContentsMargins(0, 40, 0, 40);
    preparingLayout->addWidget(new widgets::Spinner(44, widgets::kBrandColor, 3.5, preparing_), 0, Qt::AlignCenter);
    header_ = makeHeader();
    body_ = new widgets::ScrollBody(makeBody(), this);
    body_->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical { width: 8px; background: transparent; margin: 4px 2px; }"
        "QScrollBar::handle:vertical { background: rgba(0, 0, 0, 60); border-radius: 2px; min-height: 32px; }"
        "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }"));
    footer_ = makeFooter();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(preparing_);
    layout->addWidget(header_);
    // The stretch gives spare height to the scrolling body, so the header and the footer keep
    // their places when the window is low.
    layout->addWidget(body_, 1);
    layout->addWidget(footer_);
    connect(&dialog_, &ImageCompressionDialog::changed, this, &ImageCompressionCard::refresh);
    refresh();
}

QWidget* ImageCompressionCard::makeHeader() {
    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("header"));
    auto* title = label(texts().compressAndEdit(), 16, header, QFont::DemiBold);
    title->setStyleSheet(QStringLiteral("color: white;"));
    auto* close = new widgets::CloseButton(widgets::materialIcon(QStringLiteral("close"), Qt::white), Qt::white, header);
    closeButton_ = close;
    connect(close, &QAbstractButton::clicked, this, &ModalCard::dismiss);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(18, 10, 10, 10);
    row->addWidget(title, 1);
    row->addWidget(close);
    return header;
}

// Made without a parent because the ScrollBody in the constructor receives it. The stretch at the
// end keeps the parts at the top when there is height to spare.
QWidget* ImageCompressionCard::makeBody() {
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(18, 16, 18, 8);
    layout->setSpacing(16);
    layout->addWidget(makeWarning());
    layout->addWidget(makeComparison());
    layout->addWidget(makeControls());
    layout->addStretch();
    return body;
}

QWidget* ImageCompressionCard::makeWarning() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("warningBox"));
    box->setAttribute(Qt::WA_StyledBackground);
    // The selector names the box, so the border and the fill do not spread to the icon and the
    // text inside it.
    box->setStyleSheet(QStringLiteral("#warningBox { background: %1; border: 1px solid %2; border-radius: 10px; }")
                           .arg(kAmberFill.name(), kAmberBorder.name()));
    auto* icon = new widgets::PlainLabel(box);
    icon->setPixmap(widgets::materialIcon(QStringLiteral("warning_amber"), kAmberIcon).pixmap(22, 22));
    icon->setAlignment(Qt::AlignTop);
    auto* text = label(texts().reopenToSeeChanges(), 12, box);
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: #6D4C00; background: transparent; border: none;"));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(12, 10, 12, 10);
    row->setSpacing(10);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(text, 1);
    return box;
}

// The picture on the left and its preview on the right, whatever the
// reading direction.
QWidget* ImageCompressionCard::makeComparison() {
    comparison_ = new QWidget;
    original_ = new ComparisonPane(texts().originalPicture(), comparison_);
    original_->setObjectName(QStringLiteral("originalPane"));
    // Loaded once per card; refresh() changes this pane's size line but not its picture.
    original_->setPicture(Picture::fromFile(dialog_.imagePath()));
    preview_ = new ComparisonPane(texts().preview(), comparison_);
    preview_->setObjectName(QStringLiteral("previewPane"));
    auto* row = new QHBoxLayout(comparison_);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(original_, 1);
    row->addWidget(preview_, 1);
    widgets::setVisualOrder(*row, QBoxLayout::LeftToRight, layoutDirection());
    return comparison_;
}

QWidget* ImageCompressionCard::makeControls() {
    auto* controls = new QWidget;
    auto* layout = new QVBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);

    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(label(texts().compressionSwitch(), 14, controls, QFont::DemiBold));
    switchRow->addStretch();
    // The dialog answers a switch with changed, and refresh() sets the same value here again;
    // setCompressionEnabled() returns early on an equal value, which stops the round trip.
    switch_ = new widgets::ToggleSwitch({.value = dialog_.compressionEnabled(),
                                         .onChanged = [this](bool on) { dialog_.setCompressionEnabled(on); }},
                                        controls);
    switchRow->addWidget(switch_);
    layout->addLayout(switchRow);

    qualityRow_ = new QWidget(controls);
    auto* qualityLayout = new QHBoxLayout(qualityRow_);
    qualityLayout->setContentsMargins(0, 0, 0, 0);
    qualityLayout->addWidget(label(texts().qualityLabel(), 14, qualityRow_));
    slider_ = new QSlider(Qt::Horizontal, qualityRow_);
    // The same range that setQuality() clamps to, so the slider cannot ask for a value the dialog
    // would alter.
    slider_->setRange(0, 100);
    slider_->setSingleStep(1);
    slider_->setPageStep(10);
    styleSliderFill(slider_,
                    QStringLiteral("QSlider::groove:horizontal { height: 4px; background: #D5DEE6; border-radius: 2px; }"
                                   "QSlider::handle:horizontal { background: #376281; width: 16px; height: 16px;"
                                   " margin: -6px 0; border-radius: 8px; }"),
                    QColor(0x37, 0x62, 0x81), QColor(0xD5, 0xDE, 0xE6));
    connect(slider_, &QSlider::valueChanged, this, [this](int value) { dialog_.setQuality(value); });
    qualityLayout->addWidget(slider_, 1);
    qualityLabel_ = label(QString(), 14, qualityRow_, QFont::DemiBold);
    // Reserves room for the longest text, so the slider beside it does not change length when the
    // value goes from 9% to 100%.
    qualityLabel_->setMinimumWidth(qualityLabel_->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
    qualityLabel_->setAlignment(Qt::AlignCenter);
    qualityLayout->addWidget(qualityLabel_);
    layout->addWidget(qualityRow_);

    sizeRow_ = new QWidget(controls);
    auto* sizeLayout = new QHBoxLayout(sizeRow_);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    sizeLayout->setSpacing(12);
    // Builds one captioned field and ties it to a setter and a getter of the dialog, so width and
    // height share the code. The field is stored through the reference, which must be the matching
    // member because refresh() uses it later.
    const auto field = [this, sizeLayout](const QString& title, QLineEdit*& edit,
                                          void (ImageCompressionDialog::*set)(const QString&), int (ImageCompressionDialog::*get)() const) {
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        auto* caption = label(title, 12, sizeRow_);
        caption->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 160);"));
        column->addWidget(caption);
        edit = numberField(sizeRow_);
        // The callbacks outlive this call, so they copy the pointer instead of capturing the
        // reference parameter.
        QLineEdit* e = edit;
        // textEdited is sent for typing but not for setText(), so a value written by refresh()
        // does not come back as a change by the user.
        connect(e, &QLineEdit::textEdited, this, [this, set](const QString& text) { (dialog_.*set)(text); });
        // Once the user leaves the field it shows the value taken.
        connect(e, &QLineEdit::editingFinished, this,
                [this, e, get] { e->setText(QString::number((dialog_.*get)())); });
        column->addWidget(e);
        sizeLayout->addLayout(column, 1);
    };
    field(texts().width(), widthField_, &ImageCompressionDialog::setWidthText, &ImageCompressionDialog::width);
    field(texts().height(), heightField_, &ImageCompressionDialog::setHeightText, &ImageCompressionDialog::height);
    layout->addWidget(sizeRow_);
    return controls;
}

QWidget* ImageCompressionCard::makeFooter() {
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(14, 6, 14, 14);
    row->setSpacing(8);
    editButton_ = new widgets::ActionButton({.onPressed = [this] { dialog_.edit(); },
                                             .icon = QStringLiteral("edit"),
                                             .label = texts().edit(),
                                             .backgroundColor = kEditOrange,
                                             .height = 40,
                                             .borderRadius = 10,
                                             .fontSize = 13},
                                            footer);
    confirmButton_ = new widgets::ActionButton({.onPressed = [this] { dialog_.confirm(); },
                                                .icon = QStringLiteral("check"),
                                                .label = texts().confirm(),
                                                .backgroundColor = widgets::kBrandColor,
                                                .height = 40,
                                                .borderRadius = 10,
                                                .fontSize = 13},
                                               footer);
    // Equal stretch and an expanding width policy split the footer evenly between the two buttons.
    for (auto* button : {editButton_, confirmButton_}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        row->addWidget(button, 1);
    }
    return footer;
}

// Rewrites the card from the dialog's state. It runs on every changed signal, whatever the reason,
// so each step must be harmless to repeat and costly ones must check first.
void ImageCompressionCard::refresh() {
    const bool ready = dialog_.isReady();
    preparing_->setVisible(!ready);
    header_->setVisible(ready);
    body_->setVisible(ready);
    footer_->setVisible(ready);

    original_->setSizeText(sizeLine(dialog_.workingSize()));
    const auto& bytes = dialog_.compressedBytes();
    // Tested before the bytes, because the result of the previous run is kept while a new one is
    // under way. With no run and no bytes the last run failed, and the note says so.
    if (dialog_.isCompressing()) {
        preview_->showBusy();
    } else if (bytes) {
        // Decodes the preview again just when its content differs; a change of the switch or the
        // confirm state alone does not cost a decode.
        if (bytes != shownPreview_) {
            shownPreview_ = bytes;
            preview_->setPicture(Picture::fromBytes(*bytes));
        }
        preview_->showPicture();
    } else {
        preview_->showNote(texts().compressionFailed(), kErrorRed);
    }
    // During a run this still shows the size of the previous result, if there is one.
    preview_->setSizeText(bytes ? std::optional(sizeLine(bytes->size())) : std::nullopt);

    const bool enabled = dialog_.compressionEnabled();
    switch_->setValue(enabled);
    // isHidden() reads the row's own flag; isVisible() would also be false while the whole body is
    // hidden during preparation. The two are equal when the row is in the wrong state: hidden
    // while compression is on, or shown while it is off. The size row is switched together with
    // this one, so testing one is enough.
    if (qualityRow_->isHidden() == enabled) {
        qualityRow_->setVisible(enabled);
        sizeRow_->setVisible(enabled);
        // The scroll area does not pass its content's new height on by itself.
        body_->updateGeometry();
    }
    {
        // Without the blocker, setValue() would emit valueChanged and call the dialog's
        // setQuality() from inside this refresh.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(dialog_.quality());
    }
    qualityLabel_->setText(app::shownDigits(QString::number(dialog_.quality())) + u'%');
    // A field being typed into keeps the text as typed.
    for (auto [field, value] : {std::pair{widthField_, dialog_.width()}, std::pair{heightField_, dialog_.height()}})
        if (!field->hasFocus() && readDimension(field->text()) != value) field->setText(QString::number(value));

    // Starts from the current parameters so that the label, colour and callback survive. The
    // button is disabled while there is nothing to confirm, but not during a confirmation, when it
    // shows the loading state.
    auto confirm = confirmButton_->params();
    confirm.isDisabled = !bytes && !dialog_.isConfirming();
    confirm.isLoading = dialog_.isConfirming();
    confirmButton_->setParams(confirm);
}

// A card that is its own window is left alone, since sizing its content from its own height would
// feed back into that height.
void ImageCompressionCard::fitComparisonToWindow() {
    if (QWidget* shownIn = window(); shownIn && shownIn != this)
        comparison_->setFixedHeight(int(shownIn->height() * kComparisonShare));
}

void ImageCompressionCard::showEvent(QShowEvent* event) {
    ModalCard::showEvent(event);
    // The window is known once the card is shown inside it, not at construction. If the card moves
    // to another window, the filter moves along, so the old window's resizes no longer set the
    // height.
    if (QWidget* shownIn = window(); shownIn != watchedWindow_ && shownIn != this) {
        if (watchedWindow_) watchedWindow_->removeEventFilter(this);
        watchedWindow_ = shownIn;
        shownIn->installEventFilter(this);
    }
    fitComparisonToWindow();
}

bool ImageCompressionCard::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::Resize) fitComparisonToWindow();
    // The resize is observed, not consumed: the base class decides the result, so the window still
    // gets its event.
    return ModalCard::eventFilter(watched, event);
}

// The base class paints first and the band goes over it. The clip gives the band the card's
// rounded top corners, which a plain rectangle would cover. While the dialog prepares, the header
// is hidden and no band is drawn.
void ImageCompressionCard::paintEvent(QPaintEvent* event) {
    ModalCard::paintEvent(event);
    if (!header_->isVisible()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(rect()), kCornerRadius, kCornerRadius);
    painter.setClipPath(card);
    painter.fillRect(header_->geometry(), widgets::kBrandColor);
}

}  // namespace imaging
