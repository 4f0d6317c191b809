/*
 * Lays out one slide in two forms, stacked or side by side, and sizes its parts by hand. A resize
 * first picks the form through arrange, which moves the same widgets to other grid cells, and then
 * fitToWidth gives the labels and the picture fixed sizes. New words only need the second step, as
 * they don't change the form.
 */
#include "slide_view.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "scaled_picture.h"
#include "common/widgets/plain_label.h"

namespace splash {

namespace {

// From this width the picture stands beside the words.
constexpr int kSideBySideWidth = 1000;
constexpr int kMargin = 28;
constexpr int kColumnGap = 56;
// Lines longer than this are hard to read.
constexpr int kLongestLine = 520;
constexpr int kSmallestPicture = 140;

QLabel* centredText(const QString& style, QWidget* parent) {
    auto* label = new widgets::PlainLabel(parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(style);
    return label;
}

QWidget* filler(QWidget* parent) {
    auto* space = new QWidget(parent);
    space->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return space;
}

// A word-wrapped label exactly as tall as its text at the given width.
void fit(QLabel* label, int width) {
    // The font size comes from the style sheet, which is applied on polishing; before that the
    // metrics would measure another font.
    label->ensurePolished();
    // The height of 10000 is only a ceiling, there so that the wrapped text is limited by its
    // width alone.
    const QRect text = label->fontMetrics().boundingRect(QRect(0, 0, width, 10000),
                                                         Qt::TextWordWrap | Qt::AlignHCenter, label->text());
    label->setFixedSize(width, text.height() + 4);
}

}  // namespace

SlideView::SlideView(const QString& picture, QWidget* parent) : QWidget(parent) {
    title_ = centredText(QStringLiteral("color: #233857; font-size: 24px; font-weight: 700;"), this);
    title_->setObjectName(QStringLiteral("title"));
    picture_ = new ScaledPicture(picture, this);
    description_ = centredText(QStringLiteral("color: #4F5B66; font-size: 15px;"), this);
    description_->setObjectName(QStringLiteral("description"));
    words_ = new QWidget(this);
    auto* wordColumn = new QVBoxLayout(words_);
    wordColumn->setContentsMargins(0, 0, 0, 0);
    wordColumn->setSpacing(18);
    above_ = filler(this);
    below_ = filler(this);

    grid_ = new QGridLayout(this);
    grid_->setContentsMargins(kMargin, kMargin, kMargin, 8);
    grid_->setHorizontalSpacing(kColumnGap);
    grid_->setVerticalSpacing(18);
    grid_->setColumnStretch(0, 4);
    grid_->setColumnStretch(1, 5);
    // Matches the initial wide_, since resizeEvent calls arrange only when the form changes.
    arrange(false);
}

QString SlideView::title() const { return title_->text(); }
QString SlideView::description() const { return description_->text(); }

void SlideView::setWords(const QString& title, const QString& description) {
    title_->setText(title);
    description_->setText(description);
    fitToWidth();
}

void SlideView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool wide = width() >= kSideBySideWidth;
    if (wide != wide_) arrange(wide);
    fitToWidth();
}

void SlideView::arrange(bool wide) {
    wide_ = wide;
    for (QWidget* w : {above_, words_, static_cast<QWidget*>(title_), static_cast<QWidget*>(picture_),
                       static_cast<QWidget*>(description_), below_})
        grid_->removeWidget(w);
    // The lower filler sits in row 4 when stacked and in row 2 when wide, so its old stretch must
    // go or that row would still take spare height.
    for (int i = 0; i < 5; ++i) grid_->setRowStretch(i, 0);

    // The spare height goes above and below, keeping the slide in the middle.
    grid_->addWidget(above_, 0, 0, 1, 2);
    grid_->setRowStretch(0, 1);
    int row = 1;
    if (wide) {
        // The words take the first column: the right one in a right-to-left page.
        words_->layout()->addWidget(title_);
        words_->layout()->addWidget(description_);
        grid_->addWidget(words_, row, 0, Qt::AlignCenter);
        grid_->addWidget(picture_, row++, 1);
    } else {
        grid_->addWidget(title_, row++, 0, 1, 2, Qt::AlignHCenter);
        grid_->addWidget(picture_, row++, 0, 1, 2);
        grid_->addWidget(description_, row++, 0, 1, 2, Qt::AlignHCenter | Qt::AlignTop);
    }
    // Stacked, words_ is in no grid cell and would lie loose over the slide.
    words_->setVisible(wide);
    grid_->addWidget(below_, row, 0, 1, 2);
    grid_->setRowStretch(row, 1);
}

void SlideView::fitToWidth() {
    const int inner = width() - 2 * kMargin;
    // Shares the width 4 to 5, as the column stretches do. At a width of 1096, inner is 1040, the
    // words get 984 * 4 / 9 = 437 and the picture the remaining 547.
    const int column = wide_ ? (inner - kColumnGap) * 4 / 9 : inner;
    const int textWidth = std::max(120, std::min(kLongestLine, column));
    fit(title_, textWidth);
    fit(description_, textWidth);
    const int pictureWidth = wide_ ? inner - kColumnGap - column : inner;
    // Read after both fit calls, which set these heights. Beside the picture the words take none
    // of its height.
    const int words = wide_ ? 0 : title_->height() + description_->height() + 2 * grid_->verticalSpacing();
    const int room = height() - kMargin - 8 - words;
    // The height follows from the width and the proportions, but stays within nine tenths of the
    // room. In a very short window kSmallestPicture wins over both.
    const int pictureHeight = std::min(int(pictureWidth / picture_->aspectRatio()), room * 9 / 10);
    picture_->setFixedSize(pictureWidth, std::max(kSmallestPicture, pictureHeight));
    words_->setFixedWidth(column);
}

}  // namespace splash
