/*
 * Builds the dialog for one opened notice and handles its link. The constructor fills the dialog's
 * body from top to bottom with picture, title, text and an optional button, leaving out the button
 * when there is no link. The address is kept as received and is parsed and checked only when the
 * button is pressed, with failures reported through the context's snack bar.
 */
#include "notice_detail_panel.h"

#include <QDesktopServices>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QVBoxLayout>

#include "app/ui_context.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "common/widgets/controls/custom_button.h"
#include "screens/notice_screen/parts/notice_looks.h"
#include "screens/notice_screen/services/notice_pictures.h"
#include "screens/notice_screen/services/web_address.h"
#include "screens/notice_screen/widgets/notice_picture.h"
#include "common/widgets/plain_label.h"

namespace notice {

namespace {

constexpr int kWidth = 500;
constexpr int kPadding = 10;
constexpr int kGap = 20;
constexpr int kTitleLines = 4;

// Text from outside, never read as markup.
QLabel* plainLabel(const std::optional<std::string>& text, int pixelSize, const QColor& color, QWidget* parent) {
    auto* label = new widgets::PlainLabel(parent);
    // A missing text becomes an empty label, so callers need not test for it.
    label->setText(QString::fromStdString(text.value_or("")));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

widgets::CustomDialogOptions optionsWith(QWidget* body) {
    widgets::CustomDialogOptions options;
    options.width = kWidth;
    options.opacity = 1.0;
    // No padding from the dialog, so the picture reaches its edges; the texts bring their own
    // margins.
    options.bodyPadding = {0, 0, 0, 0};
    options.body = body;
    return options;
}

}  // namespace

// The context is kept as a reference for later messages, so it must outlive the panel.
NoticeDetailPanel::NoticeDetailPanel(const NoticeSetup& setup, app::UiContext& context, const model::Notice& notice,
                                     QWidget* parent)
    : widgets::CustomDialog(optionsWith(new QWidget), parent),
      setup_(setup),
      context_(context),
      address_(QString::fromStdString(notice.link.value_or(""))) {
    setObjectName(QStringLiteral("noticeDetailPanel"));
    QWidget* content = body();
    // Set for the whole body, whatever direction the rest of the application uses.
    content->setLayoutDirection(Qt::RightToLeft);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, kPadding);
    column->setSpacing(0);

    picture_ = new NoticePicture(content);
    // The callback may run after the constructor has returned, so it holds its own copy of the
    // notice instead of the caller's reference. It asks for the look again and passes an empty
    // callback, so this second request does not lead to a third.
    const NoticeTileLook look = lookOf(notice, setup_.pictures, picture_, [this, notice] {
        picture_->setPicture(lookOf(notice, setup_.pictures, picture_, {}).picture);
    });
    picture_->setPicture(look.picture);
    // Laid over the picture as its child and kept out of the layout, which is why it is sized and
    // moved by hand below.
    date_ = new widgets::PlainLabel(picture_);
    // Changed to local time before formatting, as the day can differ: 22:30 UTC is already 01:30
    // of the next day at UTC+3.
    date_->setText(notice.noticeDate ? common::DateTimeFormatter::formatLongDate(
                                           common::toQDateTime(*notice.noticeDate).toLocalTime())
                                     : QString());
    date_->setStyleSheet(QStringLiteral("color: white; font-size: 10px; background: transparent;"));
    auto* shadow = new QGraphicsDropShadowEffect(date_);
    shadow->setBlurRadius(6);
    shadow->setOffset(1, 1);
    shadow->setColor(QColor(0, 0, 0, 160));
    date_->setGraphicsEffect(shadow);
    // Comes after the text and the style sheet, since both decide the size; as no layout manages
    // the label, it would otherwise keep its former size.
    date_->adjustSize();
    date_->move(kPadding, kPadding);
    column->addWidget(picture_);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(kPadding, kPadding, kPadding, 0);
    texts->setSpacing(0);
    title_ = plainLabel(notice.title, 16, QColor(0x26, 0x32, 0x38), content);
    // Four lines at most, plus 2 pixels to spare: with a line spacing of 20 that is 82. It relies
    // on plainLabel having set the font already; longer titles are cut off, while the content
    // below has no such limit.
    title_->setMaximumHeight(title_->fontMetrics().lineSpacing() * kTitleLines + 2);
    title_->setObjectName(QStringLiteral("noticeTitle"));
    content_ = plainLabel(notice.content, 12, QColor(0x75, 0x75, 0x75), content);
    content_->setObjectName(QStringLiteral("noticeContent"));
    texts->addWidget(title_);
    texts->addSpacing(kGap);
    texts->addWidget(content_);
    texts->addSpacing(kGap);
    column->addLayout(texts);

    // Without a link, link_ stays null, so users of linkButton() must test it.
    if (!address_.isEmpty()) {
        link_ = new widgets::CustomButton(
            {.label = QString::fromStdString(notice.linkTitle.value_or("")),
             .onPressed = [this] { openLink(); },
             .width = 300,
             .height = 40,
             .color = QColor(0xE5, 0x39, 0x35),
             .icon = QStringLiteral("link")},
            content);
        link_->setObjectName(QStringLiteral("noticeLink"));
        column->addWidget(link_, 0, Qt::AlignHCenter);
    }
}

void NoticeDetailPanel::openLink() {
    // Strict mode makes a malformed address an invalid URL instead of having Qt repair it into
    // something else. Blanks around the address are dropped first, because they would count as
    // errors.
    const QUrl url(address_.trimmed(), QUrl::StrictMode);
    // A caller can supply its own opener through the setup; with none, the desktop's handler is
    // used.
    const LinkOpener open = setup_.openLink ? setup_.openLink : [](const QUrl& url) {
        return QDesktopServices::openUrl(url);
    };
    // The order matters: an address that fails the check never reaches the opener. A refused
    // address and an opener that returns false both end in the same message.
    if (isWebAddress(url) && open(url)) return;
    app::showSnackBar(context_, kLinkFailed, app::SnackType::error);
}

}  // namespace notice
