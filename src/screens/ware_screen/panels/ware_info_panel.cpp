/*
 * Shows one ware in full: a header with picture, name, price and buttons above a list of labelled
 * values. WareInfoView builds all of it once, in its constructor, from the ware in its params.
 * WareInfoPanel puts that view in a modal card and InfoPanelDesktop in a card it paints itself. On
 * each resize HeaderBackdrop::fit() sizes the PictureSquare and decides whether it stands beside
 * the texts or above them. Delete and edit go to the actions object in the params, and onDeleted
 * carries a deletion back out.
 */
#include "ware_info_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "app/l10n/app_localizations.h"
#include "app/l10n/labels.h"
#include "common/number_format.h"
#include "common/time/date_time_formatter.h"
#include "common/time/record_date.h"
#include "common/widgets/c_text.h"
#include "common/widgets/close_button.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/info_panel_row.h"
#include "common/widgets/material_icon.h"
#include "common/widgets/wrap_layout.h"
#include "screens/ware_screen/services/ware_tools.h"
#include "screens/ware_screen/ware_actions.h"
#include "screens/ware_screen/widgets/ware_picture.h"
#include "screens/ware_screen/widgets/ware_tiles.h"
#include "common/widgets/plain_label.h"

namespace ware {

namespace {

// Set as a minimum: the header grows past it for long texts, many tags or a picture standing above
// the texts.
constexpr int kHeaderHeight = 250;
// header() uses it for the margins and fit() subtracts it twice from the width. The two must
// agree, or the picture is sized for room that is not there.
constexpr int kHeaderPadding = 8;
constexpr int kSquare = 230;
// Below this side the picture is not shrunk any further but moved above the texts, where it may
// grow up to kSquare again.
constexpr int kSmallestSquare = 120;
// The narrowest the texts beside the picture may be: the delete and edit
// buttons side by side.
constexpr int kTextsMinimum = 200;
const QColor kRed{0xE5, 0x39, 0x35};
const QColor kOrange{0xFB, 0x8C, 0x00};

const app::AppLocalizations& panelTexts() { return app::AppLocalizations::current(); }

// A missing date gives an empty text, not an empty optional; infoMap() checks the modified date
// itself to keep that difference.
QString formatted(const std::optional<model::DateTime>& date) {
    return date ? common::DateTimeFormatter::formatDate(common::toQDateTime(*date), true) : QString();
}

// A square whose side is set from outside by HeaderBackdrop::fit(). Its height is fixed while its
// width may shrink to nothing, so a tight row squeezes it and paintEvent() draws a smaller square
// instead of a cut one.
class PictureSquare final : public QWidget {
public:
    explicit PictureSquare(std::optional<std::string> path) : path_(std::move(path)) { setSide(kSquare); }

    // The square's side; it is drawn no wider than it is given.
    void setSide(int side) {
        // fit() calls this on every resize, and setting sizes asks for a new layout pass;
        // returning early avoids that when nothing changed. side_ starts at 0 so that the
        // constructor's first call gets through.
        if (side == side_) return;
        side_ = side;
        setFixedHeight(side);
        setMaximumWidth(side);
        updateGeometry();
    }
    int side() const { return side_; }
    QSize sizeHint() const override { return {side_, side_}; }
    QSize minimumSizeHint() const override { return {0, side_}; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // A widget 150 wide and 230 high gets a square of 150 at its top edge.
        const int side = std::min(width(), height());
        WarePicture::paint(painter, QRect(QPoint((width() - side) / 2, 0), QSize(side, side)), path_, 10);
    }

private:
    std::optional<std::string> path_;
    int side_ = 0;
};

// The header behind the picture and texts: the picture as a cover under a
// dark tint, or the blue gradient of a ware without one. The picture stands
// beside the texts while both fit, smaller as the header narrows, and over
// them once it would leave the texts too little room.
class HeaderBackdrop final : public QWidget {
public:
    // The path is copied for the backdrop first and moved into the picture after that. The picture
    // has no parent yet; it gets one once header() has put it in the row and the row in the
    // backdrop's layout. The row is only referred to here, not owned.
    HeaderBackdrop(std::optional<std::string> path, QBoxLayout* row) : path_(path), row_(row) {
        picture_ = new PictureSquare(std::move(path));
    }

    PictureSquare* picture() const { return picture_; }

    // Works out the side left for the picture after padding, spacing and the texts' minimum. With
    // a row spacing of 5, a width of 400 leaves 384 inside and 384 - 5 - 200 = 179 for the
    // picture, which stands beside the texts. At 340 it would get 119, less than 120, so it goes
    // above them with a side of 230. The lower bound of 0 covers widths smaller than the padding.
    void fit(int width) {
        const int inner = width - 2 * kHeaderPadding;
        const int besideSide = std::min(kSquare, inner - row_->spacing() - kTextsMinimum);
        const bool beside = besideSide >= kSmallestSquare;
        picture_->setSide(beside ? besideSide : std::max(0, std::min(kSquare, inner)));
        const auto direction = beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        // Touched only when the arrangement really changes. header() starts the row left to right
        // with the picture aligned to the top, the same state as the beside case, so that case
        // needs no first call.
        if (row_->direction() != direction) {
            row_->setDirection(direction);
            row_->setAlignment(picture_, beside ? Qt::AlignTop : Qt::AlignHCenter);
        }
    }

protected:
    // The header's width is known only from here on, so the arrangement is chosen at each resize
    // and not while building.
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        fit(width());
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const auto cover = WarePicture::cover(path_, size());
        if (cover) {
            // The blur comes from shrinking the cover to about an eighth and stretching it back
            // over the whole header: 400 by 250 becomes 51 by 32. Adding 1 keeps both sides above
            // zero for a very small header.
            QImage blurred = cover->toImage().scaled(width() / 8 + 1, height() / 8 + 1, Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(rect(), blurred);
            // Darkens the picture so that the white texts on top stay readable.
            painter.fillRect(rect(), QColor(0, 0, 0, 120));
        } else {
            QLinearGradient blue(0, 0, width(), height());
            blue.setColorAt(0, QColor(0x1E, 0x88, 0xE5));
            blue.setColorAt(1, QColor(0x37, 0x62, 0x81));
            painter.fillRect(rect(), blue);
        }
    }

private:
    std::optional<std::string> path_;
    QBoxLayout* row_;
    PictureSquare* picture_;
};

// Wrapped into its lines; past them cut with an ellipsis and whole in its tooltip.
widgets::CText* text(const QString& value, int pixels, const QColor& color, int lines) {
    return new widgets::CText(
        {.text = value, .size = pixels, .maxLines = lines, .color = color, .overflow = widgets::TextOverflow::ellipsis});
}

}  // namespace

// The order of the calls below is the order of the rows in the view. Missing texts become empty
// and missing numbers 0, while a missing description or modified date is passed on as an empty
// optional.
InfoMap WareInfoView::infoMap(const model::Ware& ware, const model::Shop& shop) {
    InfoMap rows;
    // Labels are unique: a second value for the same label replaces the first and keeps its place.
    // This matters because a shop can name its sale prices; if prices 1 and 2 had the same name,
    // one row would remain, at the place of price 1 with the value of price 2.
    const auto put = [&rows](const QString& label, std::optional<QString> value) {
        for (auto& row : rows)
            if (row.first == label) return void(row.second = std::move(value));
        rows.emplace_back(label, std::move(value));
    };
    // The index counts the sale prices from 0, so 1 stands for the second one. The shop's own name
    // wins over the translated fallback.
    const auto saleLabel = [&](int index, const QString& fallback) {
        const auto custom = WareTools::getSaleFieldLabel(index, shop);
        return custom ? QString::fromStdString(*custom) : fallback;
    };
    const auto money = [](const std::optional<model::Number>& n) {
        return common::addSeparator(n ? n->toDouble() : 0);
    };
    put(panelTexts().wareName(), QString::fromStdString(ware.wareName.value_or("")));
    put(panelTexts().serial(), QString::fromStdString(ware.serial.value_or("")));
    put(panelTexts().category(), QString::fromStdString(ware.category.value_or("")));
    put(panelTexts().costPrice(), money(ware.cost));
    put(saleLabel(0, panelTexts().sellPrice1()), money(ware.sale));
    put(saleLabel(1, panelTexts().sellPrice2()), money(ware.sale2));
    put(saleLabel(2, panelTexts().sellPrice3()), money(ware.sale3));
    put(panelTexts().discount(), common::DoubleFormatting::percentage(ware.discount.value_or(0)));
    put(panelTexts().quantity(),
        common::DoubleFormatting::withoutTrailingZeros(ware.quantity ? ware.quantity->toDouble() : 0) + " " +
            app::unitTranslate(QString::fromStdString(ware.unit.value_or(""))) + " ");
    put(panelTexts().description(),
        ware.description ? std::optional(QString::fromStdString(*ware.description)) : std::nullopt);
    put(panelTexts().createdDate(), formatted(ware.date));
    put(panelTexts().modifiedDate(),
        ware.modifiedDate ? std::optional(formatted(ware.modifiedDate)) : std::nullopt);
    return rows;
}

// Reads params_.ware without a check, so the caller must pass a ware. The header and the rows are
// filled in here and not updated afterwards; a changed ware needs a new view.
WareInfoView::WareInfoView(Params params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("wareInfoView"));
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("wareInfoContent"));
    // QScrollArea::setWidget() turns on background filling for its widget. This rule, together
    // with those for the scroll area and its viewport below, lets the card behind the view show
    // through.
    content->setStyleSheet(QStringLiteral("#wareInfoContent { background: transparent; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 10);
    column->setSpacing(0);
    column->addWidget(header());
    auto* rows = new QVBoxLayout;
    rows->setContentsMargins(20, 10, 20, 10);
    for (const auto& [label, value] : infoMap(*params_.ware, params_.shop))
        rows->addWidget(new widgets::InfoPanelRow(value, label));
    column->addLayout(rows);
    column->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Makes the content follow the width of the viewport. That is what sends the header its
    // resizes, and with them fit(), and it is why the horizontal scroll bar can be switched off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
}

// The row is created before the backdrop, which needs it for fit(), and becomes part of the
// backdrop's layout only when it is added to the column. Tags go below the row and not into it, so
// they use the full width whether the picture stands beside the texts or above them.
QWidget* WareInfoView::header() {
    const model::Ware& ware = *params_.ware;
    auto* row = new QBoxLayout(QBoxLayout::LeftToRight);
    row->setSpacing(5);
    auto* backdrop = new HeaderBackdrop(ware.imagePath, row);
    backdrop->setObjectName(QStringLiteral("infoHeader"));
    backdrop->setMinimumHeight(kHeaderHeight);
    auto* column = new QVBoxLayout(backdrop);
    column->setContentsMargins(kHeaderPadding, kHeaderPadding, kHeaderPadding, kHeaderPadding);
    row->addWidget(backdrop->picture(), 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(4);
    auto* name = text(QString::fromStdString(ware.wareName.value_or("")), 16, Qt::white, 3);
    name->setObjectName(QStringLiteral("infoName"));
    texts->addWidget(name);
    texts->addWidget(text(QString::fromStdString(ware.description.value_or("")), 10, QColor(255, 255, 255, 200), 3));
    // alignStart, which InfoPanelDesktop sets, changes only spacing: a gap of 10 before the price
    // and 10 instead of 6 between the buttons.
    if (params_.alignStart) texts->addSpacing(10);
    auto* price = new PriceHolder(ware, params_.currency);
    price->setStyleSheet(QStringLiteral("background: rgba(255,255,255,200); border-radius: 6px;"));
    texts->addWidget(price);
    texts->addSpacing(10);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(params_.alignStart ? 10 : 6);
    auto* remove = new widgets::ActionButton({.onPressed = [this] { deleteWare(); },
                                              .icon = QStringLiteral("delete"),
                                              .label = panelTexts().deleteItem(),
                                              .backgroundColor = kRed});
    remove->setObjectName(QStringLiteral("infoDelete"));
    auto* edit = new widgets::ActionButton({.onPressed = [this] { editWare(); },
                                            .icon = QStringLiteral("edit"),
                                            .label = panelTexts().edit(),
                                            .backgroundColor = kOrange});
    edit->setObjectName(QStringLiteral("infoEdit"));
    buttons->addWidget(remove);
    buttons->addWidget(edit);
    buttons->addStretch();
    texts->addLayout(buttons);
    texts->addStretch();
    // The stretch gives the texts the width the picture leaves over, since the picture is capped
    // at its side.
    row->addLayout(texts, 1);
    column->addLayout(row);
    // Both a missing and an empty tag list are passed over, so neither leaves a gap under the row.
    if (ware.tags && !ware.tags->empty()) {
        column->addSpacing(10);
        auto* tags = new widgets::WrapLayout(5);
        for (const auto& tag : *ware.tags) {
            // Rich text for the icon's own font; the tag itself is escaped.
            auto* chip = new widgets::PlainLabel;
            chip->setTextFormat(Qt::RichText);
            chip->setText(QStringLiteral("%1 <span style=\"font-family: '%2';\">local_offer</span>")
                              .arg(QString::fromStdString(tag).toHtmlEscaped(), widgets::materialIconFamily()));
            chip->setStyleSheet(QStringLiteral("color: white; font-size: 10px; border: 1px solid rgba(255,255,255,160);"
                                               " border-radius: 6px; padding: 2px 6px; background: transparent;"));
            tags->addWidget(chip);
        }
        column->addLayout(tags);
    }
    return backdrop;
}

// Does nothing without an actions object. The question and the deletion are left to askDelete();
// its callback ignores the number it is given and passes the news on to onDeleted, if one is set.
// The callback reads params_, so the view must still exist when it runs.
void WareInfoView::deleteWare() {
    if (!params_.actions) return;
    const QString question = panelTexts().deleteWareQuestion();
    params_.actions->askDelete({params_.ware->wareID.value_or("")}, question, [this](int) {
        if (params_.onDeleted) params_.onDeleted();
    });
}

// Hands over the id only and leaves the view open, still showing the values it was built with.
void WareInfoView::editWare() {
    if (params_.actions) params_.actions->edit(params_.ware->wareID.value_or(""));
}

WareInfoPanel::WareInfoPanel(WareInfoView::Params params, QWidget* parent) : widgets::ModalCard(parent) {
    setObjectName(QStringLiteral("wareInfoPanel"));
    setLook({.fill = QColor(0xFA, 0xFA, 0xFA), .cornerRadius = 10});
    setFixedHeight(700);
    // The caller's handler is copied out before it is replaced, so the new one can close the panel
    // and then call it. Calling params.onDeleted from inside the replacement would not reach the
    // caller's handler. This has to happen before params is moved into the view.
    const auto onDeleted = params.onDeleted;
    params.onDeleted = [this, onDeleted] {
        closeWith(false);
        if (onDeleted) onDeleted();
    };
    view_ = new WareInfoView(std::move(params));
    auto* close = new widgets::CloseButton(widgets::materialIcon(QStringLiteral("disabled_by_default"), kRed), kRed);
    close->setObjectName(QStringLiteral("infoClose"));
    close->setFixedSize(30, 30);
    connect(close, &QAbstractButton::clicked, this, [this] { closeWith(false); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(close);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
}

// Uses the same view as the modal panel but without a close button or a wrapped onDeleted: the
// caller's handler is called directly, and removing this widget is left to the caller.
InfoPanelDesktop::InfoPanelDesktop(WareInfoView::Params params, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("infoPanelDesktop"));
    params.alignStart = true;
    view_ = new WareInfoView(std::move(params));
    setMaximumWidth(kWidth);
    setMaximumHeight(800);
    auto* layout = new QVBoxLayout(this);
    // Each margin is 4 more than the inset of the card in paintEvent(), 9 against 5 and 14 against
    // 10, so the view stays inside the painted card.
    layout->setContentsMargins(9, 14, 9, 14);
    layout->addWidget(view_);
}

void InfoPanelDesktop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset leaves room around the card for its shadow, which must fit inside the widget to be
    // painted at all.
    const QRectF card = QRectF(rect()).adjusted(5, 10, -5, -10);
    // Four faint shapes on top of each other make a soft shadow: next to the card all of them add
    // up, and at the outer edge only the largest remains. Each is moved down by 2, so the largest
    // reaches 4 past the sides, 2 above and 6 below, within the insets of 5 and 10. The corner
    // radius grows along with the size to keep the edges parallel.
    for (int i = 4; i >= 1; --i) {
        QPainterPath ring;
        ring.addRoundedRect(card.adjusted(-i, -i + 2, i, i + 2), 10 + i, 10 + i);
        painter.fillPath(ring, QColor(0, 0, 0, 10));
    }
    // Painted after the shadow so that the white card covers its inner part.
    QPainterPath path;
    path.addRoundedRect(card, 10, 10);
    painter.fillPath(path, Qt::white);
    painter.setClipPath(path);
}

}  // namespace ware
