/*
 * Builds one bordered label per ware and lays them out on a sheet whose column count follows from
 * the width it is given. A label stacks the name, the price box and, where there is a serial to
 * show, its barcode. Problems with a serial are noted while the label is built, before any page is
 * laid out. Saving and plain rendering each build the labels anew, so both go through those
 * checks.
 */
#include "ticket_pdf_api.h"

#include <algorithm>
#include <cmath>

#include "code128_block.h"
#include "printing/layout/box_block.h"
#include "printing/layout/column_block.h"
#include "printing/layout/flow_block.h"
#include "printing/layout/simple_blocks.h"
#include "printing/layout/text_block.h"

namespace printing {

namespace {

constexpr qreal kLabelWidth = 50 * kPointsPerMm;
constexpr qreal kLabelMargin = 2 * kPointsPerMm;
constexpr qreal kLabelPadding = 2 * kPointsPerMm;
constexpr qreal kLabelBorder = 2;
// The room inside a label's border and padding, which a long serial's bars may take.
constexpr qreal kLabelRoom = kLabelWidth - 2 * (kLabelPadding + kLabelBorder);
// The usual barcode size. The room for a longer one is about 44.6 mm: 50 mm less 2 mm of padding
// and 2 points of border on either side, counted without the widening a sheet may add.
const QSizeF kBarcodeBox(40 * kPointsPerMm, 15 * kPointsPerMm);

QFont courier() {
    QFont font(QStringLiteral("Courier"), 12);
    // Where Courier is not installed, the hint asks for another typewriter face.
    font.setStyleHint(QFont::TypeWriter);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The labels in as many columns as the page's width holds, each column
// widened to share that width, so a sheet is full from edge to edge; the
// rows fill from the right, as a Persian page reads.
class LabelSheet final : public Block {
public:
    explicit LabelSheet(std::vector<BlockPtr> labels) : labels_(std::move(labels)) {}

    // Both ways of laying out build their flow from the width alone, so the same width gives the
    // same columns.
    Laid lay(qreal width) const override { return flowAt(width).lay(width); }
    void flow(qreal width, std::vector<Slice>& out) const override { flowAt(width).flow(width, out); }
    // The width of all labels in a single row, each at its narrowest place of 54 mm.
    qreal naturalWidth() const override { return qreal(labels_.size()) * kLabelPlace; }

private:
    static constexpr qreal kLabelPlace = kLabelWidth + 2 * kLabelMargin;

    FlowBlock flowAt(qreal width) const {
        // A width of 190 mm holds 3 places of 54 mm, so each column becomes 63.3 mm wide. The 0.01
        // keeps a width of exact multiples from losing a column to rounding, and at least one
        // column remains on a narrower page, which also avoids dividing by zero.
        const qreal columns = std::max<qreal>(1, std::floor((width + 0.01) / kLabelPlace));
        std::vector<FlowItem> items;
        for (const BlockPtr& label : labels_) items.push_back({label, width / columns});
        return FlowBlock(std::move(items), QStringLiteral("line"), FlowLook{.rightToLeft = true});
    }

    std::vector<BlockPtr> labels_;
};

}  // namespace

TicketPdfApi::TicketPdfApi(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop)
    : WareListPdf(std::move(wares), std::move(settings), std::move(shop)) {}

ListPdf TicketPdfApi::generateTicketWareList() { return generatePdf(kDefaultName, {{ticketTypeList()}}); }

QByteArray TicketPdfApi::render(LayoutTrace* trace) { return WareListPdf::render({{ticketTypeList()}}, trace); }

BlockPtr TicketPdfApi::label(const model::Ware& ware) {
    const ListTheme& theme = parts().theme();
    const QColor ink = settings().useBrightText.value_or(false) ? Qt::white : Qt::black;
    // Printed as stored, as every other list prints a ware's name.
    const QString name = QString::fromStdString(ware.wareName.value_or(""));
    // This local list hides the inherited method of the same name, hence the explicit this-> for
    // the price box.
    std::vector<BlockPtr> parts{text(name, TextStyle{theme.scaledFont(15), ink}.lines(4)), space(3 * kPointsPerMm),
                                this->parts().priceHolder(ware), space(1 * kPointsPerMm)};
    const QString serial = QString::fromStdString(ware.serial.value_or(""));
    // A ware without a serial gets no barcode and notes no problem.
    if (!serial.isEmpty() && shows("serial")) {
        auto barcode = std::make_shared<Code128Block>(serial, ink, kBarcodeBox, kLabelRoom, courier());
        // The outcome is known once the block is built and must be read before the block is moved
        // into the column below. Either problem is only noted; the block still goes on the label.
        if (barcode->outcome() == Code128Block::Outcome::notEncodable)
            noteProblem({serial, QStringLiteral("Code 128 cannot carry this serial; it is written without bars"),
                         QStringLiteral("سریال بدون بارکد چاپ شد")});
        else if (barcode->outcome() == Code128Block::Outcome::tooLong)
            noteProblem({serial, QStringLiteral("The serial is too long for a label's barcode at 203 dots per inch"),
                         QStringLiteral("بارکد سریال در برچسب جا نمی‌شود")});
        parts.push_back(column({std::move(barcode)}, ChildAlign::center));
    }
    const std::optional<QColor> fill = theme.tableBackgroundColor();
    // The margin is part of the place the sheet reckons for a label, so both must keep using the
    // same constant.
    return box(column(std::move(parts)),
               {.padding = QMarginsF(1, 1, 1, 1) * kLabelPadding,
                .margin = QMarginsF(1, 1, 1, 1) * kLabelMargin,
                .background = fill ? QBrush(*fill) : QBrush(Qt::NoBrush),
                .border = QPen(theme.tableBorderColor(), kLabelBorder),
                .radius = 5});
}

// Takes the wares as they are listed, without the groups.
BlockPtr TicketPdfApi::ticketTypeList() {
    std::vector<BlockPtr> labels;
    for (const model::Ware& ware : wares()) labels.push_back(label(ware));
    return std::make_shared<LabelSheet>(std::move(labels));
}

}  // namespace printing
