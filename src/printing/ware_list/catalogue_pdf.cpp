/*
 * Turns the wares into flowing tiles, each tile's content being left to the subclass through tile.
 * Building the sections calls it for each ware, and the tiles fetch their pictures through
 * pictures_, whose problems gather in tileProblems_ until generate adds them to the finished PDF's
 * own. The settings choose between a plain flow, one flow broken by group headers and a section
 * for each group.
 */
#include "catalogue_pdf.h"

#include <QFileInfo>

namespace printing {

namespace {

const QColor kLightGrey(0xE0, 0xE0, 0xE0);
const QColor kGrey(0x9E, 0x9E, 0x9E);
const QColor kCatalogueBlueGrey(0x60, 0x7D, 0x8B);

}  // namespace

CataloguePdf::CataloguePdf(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop, Look look)
    : WareListPdf(std::move(wares), std::move(settings), std::move(shop)), look_(std::move(look)),
      pictures_(TilePictures::placeholder(), tileProblems_) {}

// Zero stands for "not set": a missing, zero or negative length gives 0, which tileWidth tests
// before it falls back on the default of the look.
qreal CataloguePdf::settingPoints(const std::optional<double>& mm) {
    return mm && *mm > 0 ? *mm * kPointsPerMm : 0;
}

qreal CataloguePdf::tileWidth() const {
    const qreal own = settingPoints(settings().containerWidth);
    return own > 0 ? own : look_.defaultWidthMm * kPointsPerMm;
}

BlockPtr CataloguePdf::mainPicture(const model::Ware& ware, const PictureFrame& frame) {
    const QString path = QString::fromStdString(ware.imagePath.value_or(""));
    // A ware without a picture file shows the placeholder, which is no fault.
    const bool present = !path.isEmpty() && QFileInfo(path).isFile();
    // The empty path stands for the placeholder, so a missing main picture is not looked for as a
    // file.
    return picture(pictures_.at(present ? path : QString(), frame.size, frame.fit), frame);
}

std::vector<BlockPtr> CataloguePdf::extraPictures(const model::Ware& ware, const PictureFrame& frame) {
    std::vector<BlockPtr> list;
    const std::string main = ware.imagePath.value_or("");
    // The main picture may be listed here again and is skipped by comparing paths as text. Other
    // repeats stay: with a.png as main, the list a.png, b.png, b.png yields b.png twice. Unlike
    // the main picture, these paths are not checked for a file first.
    for (const std::string& path : ware.images.value_or(std::vector<std::string>{}))
        if (path != main) list.push_back(picture(pictures_.at(QString::fromStdString(path), frame.size, frame.fit), frame));
    return list;
}

TextStyle CataloguePdf::nameStyle() const {
    const bool bright = settings().useBrightText.value_or(false);
    return TextStyle{parts().theme().scaledFont(15), bright ? Qt::white : Qt::black}.lines(4);
}

TextStyle CataloguePdf::serialStyle() const {
    const bool bright = settings().useBrightText.value_or(false);
    return TextStyle{parts().theme().scaledFont(11), bright ? kLightGrey : kGrey}.lines(4);
}

TextStyle CataloguePdf::descriptionStyle() const {
    const bool bright = settings().useBrightText.value_or(false);
    return TextStyle{parts().theme().scaledFont(10), bright ? kLightGrey : kCatalogueBlueGrey}.lines(4);
}

std::vector<FlowItem> CataloguePdf::tiles(const std::vector<const model::Ware*>& list) {
    std::vector<FlowItem> items;
    items.reserve(list.size());
    // The catalogues' boxes keep kTileMargin around them, so the item is wider by both margins and
    // the tile itself keeps its set width.
    for (const model::Ware* ware : list) items.push_back({tile(*ware), tileWidth() + 2 * kTileMargin});
    return items;
}

BlockPtr CataloguePdf::flowOf(std::vector<FlowItem> items) const {
    return std::make_shared<FlowBlock>(std::move(items), QStringLiteral("line"),
                                       FlowLook{.lines = look_.lines, .middle = true, .rightToLeft = true});
}

std::vector<ListSection> CataloguePdf::sections() {
    // Grouping is on unless the settings turn it off, and separate pages are looked at only when
    // it is on.
    if (!settings().separateGroups.value_or(true)) {
        std::vector<const model::Ware*> all;
        for (const model::Ware& ware : wares()) all.push_back(&ware);
        std::vector<FlowItem> items = tiles(all);
        if (look_.flatColumn) {
            // Each tile closes its line, so the wares stand one under the other even where two
            // would fit side by side. This flow leaves out the line placing of the look, which
            // flowOf would apply.
            for (FlowItem& item : items) item.endsLine = true;
            return {{std::make_shared<FlowBlock>(std::move(items), QStringLiteral("line"), FlowLook{.rightToLeft = true})}};
        }
        return {{flowOf(std::move(items))}};
    }
    // Each group gets a section with a flow of its own, where the code below puts all groups into
    // one.
    if (settings().separatePagesForGroups.value_or(false))
        return groupedSections([this](const WareGroup& group) { return ListSection{flowOf(tiles(group.wares))}; });
    // One flow for all groups: a group's header takes a line of its own, so
    // each group's tiles start on a new line.
    std::vector<FlowItem> items;
    for (const WareGroup& group : groups()) {
        items.push_back({parts().categoryHeader(group.name), 0, true});
        for (FlowItem& item : tiles(group.wares)) items.push_back(std::move(item));
    }
    return {{flowOf(std::move(items))}};
}

ListPdf CataloguePdf::generate() {
    ListPdf pdf = generatePdf(look_.defaultName, sections());
    // Added after sections() has run, because building the tiles is what fills the list; taken
    // earlier, it would lack their problems.
    pdf.problems.insert(pdf.problems.end(), tileProblems_.begin(), tileProblems_.end());
    return pdf;
}

// Builds the sections afresh and yields the bytes alone, so picture problems reach a caller
// through generate and not through this call.
QByteArray CataloguePdf::render(LayoutTrace* trace) { return WareListPdf::render(sections(), trace); }

}  // namespace printing
