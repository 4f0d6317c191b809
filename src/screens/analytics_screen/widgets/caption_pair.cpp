/*
 * Lays out two columns of title over value and turns a mouse release or a key press into a call of
 * onTap. The titles are kept as pointers to text getters, not as strings, so showTitles() can ask
 * the current texts for them again when the language changes. The values are plain strings and
 * stay as setValues() left them.
 */
#include "caption_pair.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "app/l10n/language_switch.h"
#include "common/widgets/plain_label.h"

namespace analytics {

namespace {

QLabel* label(const QString& text, int size, const QColor& color) {
    // Made without a parent: adding the label to the pair's layout gives it one, and with that an
    // owner.
    auto* label = new widgets::PlainLabel(text);
    QFont font = label->font();
    font.setPixelSize(size);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace

CaptionPair::CaptionPair(app::TextEntry firstTitle, app::TextEntry secondTitle, QColor valueColor,
                         std::function<void()> onTap, QWidget* parent)
    : QWidget(parent),
      firstTitle_(firstTitle),
      secondTitle_(secondTitle),
      firstTitleLabel_(label(QString(), 12, Qt::gray)),
      secondTitleLabel_(label(QString(), 12, Qt::gray)),
      first_(label(QString(), 14, valueColor)),
      second_(label(QString(), 14, valueColor)),
      onTap_(std::move(onTap)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 4, 0, 4);
    for (const auto& [title, value] : {std::pair{firstTitleLabel_, first_}, std::pair{secondTitleLabel_, second_}}) {
        auto* column = new QVBoxLayout;
        column->setSpacing(2);
        column->addWidget(title);
        column->addWidget(value);
        row->addLayout(column, 1);
    }
    // Without onTap the pair keeps the ordinary cursor and takes no focus.
    if (onTap_) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
    showTitles();
    connect(&app::LanguageSwitch::instance(), &app::LanguageSwitch::changed, this, &CaptionPair::showTitles);
}

void CaptionPair::showTitles() {
    const auto& texts = app::AppLocalizations::current();
    firstTitleLabel_->setText((texts.*firstTitle_)());
    secondTitleLabel_->setText((texts.*secondTitle_)());
}

QStringList CaptionPair::titles() const { return {firstTitleLabel_->text(), secondTitleLabel_->text()}; }

void CaptionPair::setValues(const QString& first, const QString& second) {
    first_->setText(first);
    second_->setText(second);
}

QString CaptionPair::firstValue() const { return first_->text(); }
QString CaptionPair::secondValue() const { return second_->text(); }

void CaptionPair::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends the release here even when the press was dragged off the pair, so the position
    // decides: on a pair 100 wide, letting go at x = 120 is no tap.
    if (onTap_ && rect().contains(event->position().toPoint())) onTap_();
    QWidget::mouseReleaseEvent(event);
}

void CaptionPair::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (onTap_ && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        onTap_();
        // A key that was used ends here; others go on to QWidget, which leaves them to the parent.
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace analytics
