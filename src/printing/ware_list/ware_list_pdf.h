#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "list_parts.h"
#include "model/print_settings.h"
#include "model/ware.h"
#include "printing/invoice/invoice_shop.h"
#include "printing/invoice/picture_loader.h"
#include "printing/layout/document.h"
#include "printing/layout/layout_trace.h"

namespace printing {

// A saved ware-list document and the pictures it had to leave out.
struct ListPdf {
    QString path;
    std::vector<PictureProblem> problems;
};

// A stretch of a ware-list document that starts on a page of its own.
using ListSection = std::vector<BlockPtr>;

// The wares of one group, in list order.
struct WareGroup {
    QString name;
    std::vector<const model::Ware*> wares;
};

// The base of the ware-list documents (catalogues, table, simple list,
// labels): it wraps a generator's content in pages of the settings' theme
// with the header block, the footer, the cover page, and saves the file.
// Works on its own copies of the wares, settings and shop values, so a
// generator may run on a worker; one generator makes one document.
class WareListPdf {
public:
    virtual ~WareListPdf() = default;

    // The document's name: the settings' file name cleaned of folder
    // separators and control characters, with ".pdf"; the default when
    // nothing of it is left.
    QString fileName(const QString& defaultName) const;

    // The document's own copy of the wares, in list order.
    const std::vector<model::Ware>& wares() const { return wares_; }
    // What the document has left out so far: pictures, then the parts it noted.
    std::vector<PictureProblem> problems() const;

    // At most this many parts of the document drawn at once (see Document).
    void setMostParts(size_t parts) { mostParts_ = parts; }

protected:
    WareListPdf(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop);

    // The PDF bytes of the sections, each starting on a new page.
    QByteArray render(const std::vector<ListSection>& sections, LayoutTrace* trace = nullptr);
    // Renders and saves the document in the documents folder; with a PDF
    // cover, the cover's pages and the list's are joined into a file of the
    // same name ending in "_final.pdf", which is the result.
    ListPdf generatePdf(const QString& defaultName, const std::vector<ListSection>& sections);

    // The wares by their group text, groups in the order of their first ware.
    std::vector<WareGroup> groups() const;
    // The grouped document: each group's header over its content, every
    // group on pages of its own when the settings ask for it.
    std::vector<ListSection> groupedSections(const std::function<ListSection(const WareGroup&)>& content) const;

    // A part of a ware drawn only in part, told with the pictures left out.
    void noteProblem(PictureProblem problem) { notes_.push_back(std::move(problem)); }

    // Whether the settings' field map shows the field of `key`.
    bool shows(const char* key) const;

    const model::PrintSettings& settings() const { return settings_; }
    const ListParts& parts() const { return parts_; }
    PictureLoader& pictures() { return pictures_; }

private:
    BlockPtr coverPage();
    Document document(const std::vector<ListSection>& sections);

    std::vector<model::Ware> wares_;
    model::PrintSettings settings_;
    InvoiceShop shop_;
    PictureLoader pictures_;
    ListParts parts_;
    std::vector<PictureProblem> notes_;
    std::optional<size_t> mostParts_;
};

}  // namespace printing
