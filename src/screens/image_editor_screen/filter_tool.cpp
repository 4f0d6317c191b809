/*
 * Offers colour looks as a row of thumbnails and previews the chosen one on the canvas. Each
 * session makes one small copy of the picture, which every button colours for itself, and then
 * selects the first look. A choice recolours the reduced preview only; result() hands over the
 * filter's name for the edit, not the coloured pixels. Buttons stand in the order of
 * allColourFilters(), so an index in the row is also an index in that list.
 */
#include "filter_tool.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

#include "editor_texts.h"
#include "editor_theme.h"
#include "panel_controls.h"

namespace image_editor {

namespace {

constexpr int kThumb = 64;

// A look's thumbnail over its name; a ring in the accent colour when chosen.
class LookButton final : public QAbstractButton {
public:
    LookButton(ColourFilter filter, QWidget* parent) : QAbstractButton(parent), filter_(filter) {
        setText(colourFilterName(filter));
        setAccessibleName(text());
        setCursor(Qt::PointingHandCursor);
        // As wide as the name needs when chosen (bold), so that no language cuts it.
        const int nameWidth = QFontMetrics(nameFont(true)).horizontalAdvance(text()) + 8;
        // The height of 94 holds 4 above the thumbnail, 64 for it, 4 between and 20 for the name,
        // with 2 to spare.
        setFixedSize(std::max(kThumb + 16, nameWidth), kThumb + 30);
    }

    void setPicture(const QImage& thumbnail) {
        picture_ = thumbnail;
        // QImage copies its pixels on the first write, so the thumbnail passed to the other
        // buttons keeps its colours.
        colourFilterMatrix(filter_).applyTo(picture_);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const EditorTones& tones = editorTones();
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame((width() - kThumb) / 2.0, 4, kThumb, kThumb);
        QPainterPath rounded;
        rounded.addRoundedRect(frame, 12, 12);
        // The rounded clip is undone before the ring and the name, which lie outside the frame and
        // would be cut away.
        painter.save();
        painter.setClipPath(rounded);
        painter.fillRect(frame, tones.raised);
        if (!picture_.isNull()) {
            // Filled, not fitted: the middle of the picture.
            const QSizeF shown = QSizeF(picture_.size()).scaled(frame.size(), Qt::KeepAspectRatioByExpanding);
            // A 4:3 picture is drawn 85.3 by 64 here, and the clip hides about 10.7 on the left
            // and on the right.
            QRectF target(QPointF(), shown);
            target.moveCenter(frame.center());
            painter.drawImage(target, picture_);
        }
        painter.restore();
        if (isChecked()) {
            painter.setPen(QPen(tones.primary, 3));
            // The pen is 3 wide and centred 1.5 outside the frame, so the ring touches the
            // thumbnail without covering it.
            painter.drawRoundedRect(frame.adjusted(-1.5, -1.5, 1.5, 1.5), 13, 13);
        }
        painter.setFont(nameFont(isChecked()));
        painter.setPen(isChecked() ? tones.primary : tones.onSurfaceVariant);
        painter.drawText(QRectF(0, frame.bottom() + 4, width(), 20), Qt::AlignHCenter | Qt::AlignTop, text());
    }

private:
    QFont nameFont(bool chosen) const {
        QFont font = this->font();
        font.setPixelSize(12);
        if (chosen) font.setWeight(QFont::DemiBold);
        return font;
    }

    ColourFilter filter_;
    QImage picture_;
};

}  // namespace

FilterTool::FilterTool(EditorCanvas& canvas, QWidget* parent)
    : EditorTool(texts().filters(), canvas, parent), looks_(new ChoiceRow(this)) {
    for (ColourFilter filter : allColourFilters()) looks_->add(new LookButton(filter, this));
    content()->addWidget(looks_);
    connect(looks_, &ChoiceRow::chosenChanged, this, &FilterTool::showChosen);
}

std::vector<Operation> FilterTool::result() const {
    // No look means no operation, so there is nothing to commit.
    if (chosen() == ColourFilter::none) return {};
    return {Filter{chosen()}};
}

// A negative index, for no choice, falls back to the first look.
ColourFilter FilterTool::chosen() const { return allColourFilters().at(std::max(0, looks_->chosen())); }

void FilterTool::choose(ColourFilter filter) {
    const auto& filters = allColourFilters();
    // The filter must be in the list; for another one the index would lie past the last button.
    looks_->choose(int(std::find(filters.begin(), filters.end(), filter) - filters.begin()));
    showChosen();
}

void FilterTool::begin() {
    const QImage thumbnail =
        preview().scaled(kThumb * 2, kThumb * 2, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    // The cast holds because the constructor puts nothing but LookButtons into the row.
    for (std::size_t i = 0; i < allColourFilters().size(); ++i)
        static_cast<LookButton*>(looks_->button(int(i)))->setPicture(thumbnail);
    looks_->choose(0);
    showChosen();
}

void FilterTool::showChosen() {
    // Starts from the uncoloured preview each time, so a new look replaces the last one instead of
    // adding to it.
    QImage shown = preview();
    colourFilterMatrix(chosen()).applyTo(shown);
    canvas().showPicture(shown, fullSize());
}

}  // namespace image_editor
