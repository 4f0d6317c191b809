/*
 * Shows a titled card holding a picture, a spinner or a note, with a line of size text under it.
 * The inner face paints the card, title and picture itself, while the note and the spinner are
 * child widgets laid over the picture's area. showPicture(), showBusy() and showNote() each set
 * all three parts, so they can follow one another in any order. setPicture() replaces the picture
 * without changing which of them shows.
 */
#include "comparison_pane.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "common/widgets/brand.h"
#include "common/widgets/controls/spinner.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/plain_label.h"

namespace imaging {

namespace {

const QColor kCardFill(0xF4, 0xF7, 0xFA);
const QColor kCardBorder(0xDC, 0xE3, 0xEA);
constexpr qreal kRadius = 12;
constexpr int kInset = 8;

}  // namespace

// The card: its title at the top and the picture below it, on a soft fill.
class ComparisonPane::Face final : public QWidget {
public:
    Face(const QString& title, const Picture& picture, QWidget* parent)
        : QWidget(parent), title_(title), picture_(picture) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        setMinimumHeight(90);
        QFont f = font();
        f.setPixelSize(13);
        f.setWeight(QFont::DemiBold);
        // The font is set before any measuring: titleHeight() and the pane's layout margin both
        // derive from its metrics.
        setFont(f);
    }

    QRect pictureArea() const {
        // With a font 16 high the title takes 24, so a card of 200 by 150 leaves an area of 184 by
        // 110 starting at 8, 32.
        return rect().adjusted(kInset, kInset + titleHeight(), -kInset, -kInset);
    }
    void setShowsPicture(bool shows) {
        showsPicture_ = shows;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kCardBorder, 1));
        painter.setBrush(kCardFill);
        // Half a pixel inwards, the 1 wide pen falls on whole pixels and is not cut off at the
        // widget's edge.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
        painter.setPen(widgets::kBrandColor);
        painter.drawText(QRect(kInset, kInset / 2, width() - 2 * kInset, titleHeight()), Qt::AlignCenter, title_);
        if (!showsPicture_) return;
        if (picture_.isNull()) {
            const QRect area = pictureArea();
            // The icon is at most 40 wide and shrinks with a small area: 184 by 30 gives 30.
            const int side = std::min({area.width(), area.height(), 40});
            QRect icon(0, 0, side, side);
            icon.moveCenter(area.center());
            widgets::paintMaterialIcon(painter, icon, QStringLiteral("broken_image"), QColor(0, 0, 0, 66));
            return;
        }
        picture_.paintFitted(painter, pictureArea());
    }

private:
    int titleHeight() const { return fontMetrics().height() + kInset; }

    QString title_;
    // Refers to the pane's own picture, so after setPicture() a repaint is enough.
    const Picture& picture_;
    bool showsPicture_ = true;
};

ComparisonPane::ComparisonPane(const QString& title, QWidget* parent)
    : QWidget(parent), face_(new Face(title, picture_, this)), message_(new widgets::PlainLabel(face_)),
      spinner_(new widgets::Spinner(32, widgets::kBrandColor, 3, face_)), size_(new widgets::PlainLabel(this)) {
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    auto* faceLayout = new QVBoxLayout(face_);
    // The top margin equals the top of pictureArea(), font height plus 16, so the note and the
    // spinner stay clear of the painted title.
    faceLayout->setContentsMargins(kInset, face_->fontMetrics().height() + 2 * kInset, kInset, kInset);
    faceLayout->addWidget(message_, 1, Qt::AlignCenter);
    // A hidden widget takes no room in the layout, so whichever of the two shows has the whole
    // area.
    faceLayout->addWidget(spinner_, 1, Qt::AlignCenter);
    size_->setAlignment(Qt::AlignCenter);
    QFont small = size_->font();
    small.setPixelSize(12);
    size_->setFont(small);
    size_->setStyleSheet(QStringLiteral("color: rgba(0, 0, 0, 160);"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(face_, 1);
    layout->addWidget(size_);
    // Child widgets show along with their parent unless hidden, so the starting state is set here.
    showPicture();
}

void ComparisonPane::setPicture(Picture picture) {
    // A picture set while the spinner or a note shows stays unseen until showPicture().
    picture_ = std::move(picture);
    face_->update();
}

void ComparisonPane::showPicture() {
    message_->hide();
    spinner_->hide();
    face_->setShowsPicture(true);
}

void ComparisonPane::showBusy() {
    message_->hide();
    spinner_->show();
    face_->setShowsPicture(false);
}

void ComparisonPane::showNote(const QString& text, const QColor& color) {
    message_->setText(text);
    // name() gives the colour as #rrggbb without its alpha, so a note is drawn opaque.
    message_->setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
    message_->show();
    spinner_->hide();
    face_->setShowsPicture(false);
}

void ComparisonPane::setSizeText(const std::optional<QString>& text) {
    // An empty line keeps its place, so the two cards stay level.
    size_->setText(text.value_or(QString()));
}

// Asked relative to the pane, so the answer holds even while the pane itself is not on screen.
bool ComparisonPane::isBusy() const { return spinner_->isVisibleTo(this); }

// The label keeps its old text when hidden, so visibility decides whether there is a message.
QString ComparisonPane::message() const { return message_->isVisibleTo(this) ? message_->text() : QString(); }

QString ComparisonPane::sizeText() const { return size_->text(); }

}  // namespace imaging
