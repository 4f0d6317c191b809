/*
 * Builds the frame that the editor's tools share: a header with back, title and confirm, and below
 * it a column that a subclass fills through content(). A session runs from start(), which stores
 * the picture and hands over to the subclass's begin(), to one of the two signals. The buttons
 * only emit those signals and reset nothing, so result() can still be read after the click.
 */
#include "editor_tool.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/widgets/back_arrow.h"
#include "common/widgets/material_icon.h"
#include "editor_texts.h"
#include "editor_theme.h"
#include "common/widgets/plain_label.h"

namespace image_editor {

namespace {

// The most the controls grow to: a panel 1000 wide has 976 inside its side margins of 12, which
// leaves 256 around them.
constexpr int kContentWidth = 720;

}  // namespace

EditorTool::EditorTool(const QString& title, EditorCanvas& canvas, QWidget* parent)
    : QWidget(parent), canvas_(canvas) {
    setProperty("editorPanel", true);
    // Without this a QWidget subclass does not paint the background that the style sheet gives to
    // editorPanel.
    setAttribute(Qt::WA_StyledBackground);

    back_ = new QToolButton(this);
    back_->setText(texts().back());
    back_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_->setCursor(Qt::PointingHandCursor);
    // The arrow is picked for the layout direction at construction and does not follow a later
    // change.
    back_->setIcon(widgets::materialIcon(widgets::backArrowName(layoutDirection()), editorTones().onSurface));
    connect(back_, &QToolButton::clicked, this, &EditorTool::cancelled);

    done_ = new QToolButton(this);
    done_->setText(texts().confirm());
    done_->setProperty("accent", true);
    done_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    done_->setIcon(widgets::materialIcon(QStringLiteral("check"), editorTones().onPrimary));
    done_->setCursor(Qt::PointingHandCursor);
    connect(done_, &QToolButton::clicked, this, &EditorTool::accepted);

    auto* heading = new widgets::PlainLabel(title, this);
    QFont font = heading->font();
    font.setPixelSize(15);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);

    auto* header = new QHBoxLayout;
    header->addWidget(back_);
    header->addWidget(heading, 1);
    header->addWidget(done_);

    // On a wide window the controls keep to a comfortable width in the middle.
    auto* body = new QWidget(this);
    body->setMaximumWidth(kContentWidth);
    content_ = new QVBoxLayout(body);
    content_->setContentsMargins(0, 0, 0, 0);
    content_->setSpacing(8);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->setSpacing(8);
    layout->addLayout(header);
    auto* centred = new QHBoxLayout;
    centred->addStretch(0);
    centred->addWidget(body, 1);
    centred->addStretch(0);
    layout->addLayout(centred);
}

// The picture and its size are stored before begin() runs, because subclasses read them there.
void EditorTool::start(const QImage& preview, const QSizeF& fullSize) {
    preview_ = preview;
    fullSize_ = fullSize;
    begin();
}

// At a zoom of 0.25, 8 screen pixels are 32 picture pixels. The answer holds until the view is
// fitted anew, and a zoom of zero returns the input instead of dividing by it.
qreal EditorTool::onPicture(qreal screenPixels) const {
    const qreal zoom = canvas_.zoom();
    return zoom > 0 ? screenPixels / zoom : screenPixels;
}

}  // namespace image_editor
