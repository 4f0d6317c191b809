/*
 * Wraps ready layout blocks in a themed document with title, footer and cover, and turns it into
 * PDF bytes or a saved file. A derived generator builds its sections, through groupedSections() or
 * by itself, and hands them to render() or generatePdf(); both go through document(), which
 * assembles the pages. Whatever is left out gathers in pictures_ and notes_ on the way, so
 * problems() is read last.
 */
#include "ware_list_pdf.h"

#include <QHash>

#include "printing/layout/box_block.h"
#include "printing/layout/document.h"
#include "printing/layout/simple_blocks.h"
#include "printing/output/pdf_api.h"
#include "printing/output/pdf_joiner.h"

namespace printing {

namespace {

bool isPdfPath(const QString& path) { return path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive); }

}  // namespace

// Members are initialised in the order of their declaration, so parts_, declared after settings_,
// shop_ and pictures_, gets the finished members and not the emptied parameters.
WareListPdf::WareListPdf(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop)
    : wares_(std::move(wares)), settings_(std::move(settings)), shop_(std::move(shop)),
      parts_(settings_, shop_, pictures_) {}

// The extension is added to the settings' name only: defaultName comes back as it is and has to
// bring its own.
QString WareListPdf::fileName(const QString& defaultName) const {
    const QString stem = PdfApi::plainFileName(QString::fromStdString(settings_.fileName.value_or("")));
    return stem.isEmpty() ? defaultName : stem + QStringLiteral(".pdf");
}

BlockPtr WareListPdf::coverPage() {
    const QString path = QString::fromStdString(settings_.coverPagePath.value_or(""));
    if (path.isEmpty() || isPdfPath(path)) return nullptr;
    const QImage picture = presentPicture(pictures_, settings_.coverPagePath);
    if (picture.isNull()) return nullptr;
    const PageFormat format = parts_.theme().pageFormat();
    const QSizeF area(format.contentWidth(), format.size.height() - format.margins.top() - format.margins.bottom());
    // A picture of 1000 x 500 in an area of 500 x 700 becomes 500 x 250, with margins of 0 at the
    // sides and 225 above and below.
    const QSizeF fitted = QSizeF(picture.size()).scaled(area, Qt::KeepAspectRatio);
    const qreal left = (area.width() - fitted.width()) / 2;
    const qreal top = (area.height() - fitted.height()) / 2;
    return box(image(picture, fitted), {.margin = {left, top, left, top}}, QStringLiteral("cover"));
}

Document WareListPdf::document(const std::vector<ListSection>& sections) {
    const ListTheme& theme = parts_.theme();
    Document document(theme.pageFormat());
    if (mostParts_) document.setMostParts(*mostParts_);
    theme.decorate(document, pictures_);
    document.setHeader(parts_.buildTitle());
    if (settings_.showFooter.value_or(true)) document.setFooter(parts_.buildFooter());
    if (BlockPtr cover = coverPage()) document.setCover(std::move(cover));
    for (const ListSection& section : sections) {
        document.breakPage();
        for (const BlockPtr& block : section) document.add(block);
    }
    return document;
}

QByteArray WareListPdf::render(const std::vector<ListSection>& sections, LayoutTrace* trace) {
    return document(sections).render(trace);
}

ListPdf WareListPdf::generatePdf(const QString& defaultName, const std::vector<ListSection>& sections) {
    const Document pages = document(sections);
    const QString path = PdfApi::saveDocumentWith(fileName(defaultName), [&pages](QIODevice& file) { pages.render(file); });
    const QString cover = QString::fromStdString(settings_.coverPagePath.value_or(""));
    if (!isPdfPath(cover)) return {path, problems()};
    // The list stays saved on its own; the joined file stands beside it.
    QString joined = path;
    // Swaps the last four characters, so "list.pdf" gives "list_final.pdf"; the saved path has to
    // end in ".pdf".
    joined.replace(joined.size() - 4, 4, QStringLiteral("_final.pdf"));
    joinPdfFiles({cover, path}, joined);
    return {joined, problems()};
}

std::vector<PictureProblem> WareListPdf::problems() const {
    std::vector<PictureProblem> all = pictures_.problems();
    all.insert(all.end(), notes_.begin(), notes_.end());
    return all;
}

// Without a map no field shows, nor does one whose key the map lacks.
bool WareListPdf::shows(const char* key) const {
    if (!settings_.showMap) return false;
    for (const auto& [name, shown] : *settings_.showMap)
        if (name == key) return shown;
    return false;
}

// The groups hold pointers into wares_, so they must not outlive this object. Wares without a
// category share the group of the empty name.
std::vector<WareGroup> WareListPdf::groups() const {
    std::vector<WareGroup> result;
    QHash<QString, size_t> indexOf;
    for (const model::Ware& ware : wares_) {
        const QString name = QString::fromStdString(ware.category.value_or(""));
        const auto found = indexOf.constFind(name);
        // A new name gets the index one past the last group, which tells the next line to open it:
        // categories A, B, A give A with the first and third ware, then B.
        const size_t index = found != indexOf.cend() ? *found : indexOf.insert(name, result.size()).value();
        if (index == result.size()) result.push_back({name, {}});
        result[index].wares.push_back(&ware);
    }
    return result;
}

std::vector<ListSection> WareListPdf::groupedSections(const std::function<ListSection(const WareGroup&)>& content) const {
    const bool ownPages = settings_.separatePagesForGroups.value_or(false);
    std::vector<ListSection> sections;
    for (const WareGroup& group : groups()) {
        // The first group opens a section in either case, as back() needs one; without wares the
        // result stays empty.
        if (ownPages || sections.empty()) sections.emplace_back();
        sections.back().push_back(parts_.categoryHeader(group.name));
        for (BlockPtr& block : content(group)) sections.back().push_back(std::move(block));
    }
    return sections;
}

}  // namespace printing
