#pragma once

#include "printing/layout/flow_block.h"
#include "printing/layout/picture_block.h"
#include "printing/layout/text_style.h"
#include "tile_pictures.h"
#include "ware_list_pdf.h"

namespace printing {

// What the three picture catalogues share: a tile per ware, the tiles
// flowing over the pages (group after group when groups are separated),
// the ware's pictures read while their page is drawn, and the tile texts.
class CataloguePdf : public WareListPdf {
public:
    // Saves the catalogue under its default name (or the settings' name).
    ListPdf generate();
    // The document without saving it; with a trace, where each line went.
    QByteArray render(LayoutTrace* trace = nullptr);

protected:
    // How the catalogue lays its tiles out.
    struct Look {
        QString defaultName;
        qreal defaultWidthMm;     // of a tile when the settings give none
        FlowLines lines;          // where the lines of tiles stand
        bool flatColumn = false;  // the ungrouped tiles one under the other
    };

    CataloguePdf(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop, Look look);

    virtual BlockPtr tile(const model::Ware& ware) = 0;

    // The tile's width without its margins, in points.
    qreal tileWidth() const;
    // A length of the settings in millimetres as points; 0 when none or not above 0.
    static qreal settingPoints(const std::optional<double>& mm);

    // The ware's main picture in a frame: the placeholder when it has no
    // picture file.
    BlockPtr mainPicture(const model::Ware& ware, const PictureFrame& frame);
    // The ware's further pictures, each in a copy of the frame.
    std::vector<BlockPtr> extraPictures(const model::Ware& ware, const PictureFrame& frame);

    // The tile texts in the tile's colours: name, serial, description.
    TextStyle nameStyle() const;
    TextStyle serialStyle() const;
    TextStyle descriptionStyle() const;

    static constexpr qreal kTileMargin = 2 * kPointsPerMm;

private:
    std::vector<ListSection> sections();
    std::vector<FlowItem> tiles(const std::vector<const model::Ware*>& list);
    BlockPtr flowOf(std::vector<FlowItem> items) const;

    Look look_;
    std::vector<PictureProblem> tileProblems_;
    TilePictures pictures_;
};

}  // namespace printing
