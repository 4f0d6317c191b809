/*
 * Turns the wares into the rows of a right-to-left table and hands that table to the base class as
 * the sections of a PDF. The header, the cells and the alignments are built apart but walk the
 * same keys with the same shows() test, so they fit together only while that order and that test
 * stay the same. The saved list and the rendered bytes both go through sections(), which makes one
 * table per group or a single one for all wares.
 */
#include "custom_pdf_api.h"

#include "common/number_format.h"
#include "common/persian_digits.h"
#include "printing/invoice/invoice_forms.h"

namespace printing {

namespace {

// Any optional text field, read in place rather than copied into a std::optional.
template <class Text>
QString textOf(const Text& value) {
    // An absent value gives an empty text, so the cell still takes its place and those after it
    // keep their columns.
    return value ? QString::fromStdString(*value) : QString();
}

// A missing price is written as zero, while a missing count in rowData() leaves its cell blank.
QString amount(const std::optional<model::Number>& value) {
    return common::addSeparator(value ? value->toDouble() : 0.0);
}

// The optional columns, in their order from the right after "#" and the name.
constexpr const char* kOptionalKeys[] = {"serial", "count", "cost", "sale", "sale2", "sale3", "des"};

}  // namespace

CustomPdfApi::CustomPdfApi(std::vector<model::Ware> wares, model::PrintSettings settings, InvoiceShop shop,
                           SaleLabels labels)
    : WareListPdf(std::move(wares), std::move(settings), std::move(shop)), labels_(std::move(labels)) {}

QStringList CustomPdfApi::headers() const {
    const QString currency = QStringLiteral(" (") + parts().currency() + QStringLiteral(")");
    QStringList list{QStringLiteral("#"), QStringLiteral("نام محصول")};
    // Each key becomes a std::string so that == compares the characters; on the bare pointers it
    // would compare addresses.
    for (const std::string key : kOptionalKeys) {
        // The last branch takes whatever key is left, which is "des" now. A key added to the list
        // needs a branch here and one in rowData(), or it comes out as the description.
        if (!shows(key.c_str())) continue;
        if (key == "serial") list << QStringLiteral("سریال");
        else if (key == "count") list << QStringLiteral("تعداد");
        else if (key == "cost") list << QStringLiteral("قیمت خرید") + currency;
        else if (key == "sale") list << labels_.names[0] + currency;
        else if (key == "sale2") list << labels_.names[1] + currency;
        else if (key == "sale3") list << labels_.names[2] + currency;
        else list << QStringLiteral("توضیحات");
    }
    return list;
}

// The pointers must point into the vector behind wares(), because a row's number is its ware's
// distance from the start of that vector: the ware at index 4 gets number 5 even as the first of
// its group. A pointer to a copy would give a meaningless number.
std::vector<QStringList> CustomPdfApi::rowData(const std::vector<const model::Ware*>& list) const {
    std::vector<QStringList> rows;
    rows.reserve(list.size());
    for (const model::Ware* ware : list) {
        // The number runs over the whole list, also in a group's own table.
        const auto position = ware - wares().data() + 1;
        // Digits in the name are turned into Persian ones; the serial and the description below
        // keep theirs as stored.
        QStringList cells{common::toPersianDigits(QString::number(position)),
                          common::toPersianDigits(textOf(ware->wareName))};
        for (const std::string key : kOptionalKeys) {
            if (!shows(key.c_str())) continue;
            if (key == "serial") cells << textOf(ware->serial);
            else if (key == "count")
                cells << (ware->quantity ? InvoiceForms::quantity(*ware->quantity) : QString());
            else if (key == "cost") cells << amount(ware->cost);
            else if (key == "sale") cells << amount(ware->sale);
            else if (key == "sale2") cells << amount(ware->sale2);
            else if (key == "sale3") cells << amount(ware->sale3);
            else cells << textOf(ware->description);
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

TableStyle CustomPdfApi::tableStyle() const {
    const ListTheme& theme = parts().theme();
    const QColor border = theme.tableBorderColor();
    QFont bold = theme.scaledFont(12);
    bold.setBold(true);
    const QColor ink = settings().useBrightText.value_or(false) ? Qt::white : Qt::black;
    const QColor plain = theme.tableBackgroundColor().value_or(Qt::white);
    // Without an alternate colour both kinds of row get the plain one, so the stripes vanish.
    const QColor alternate = theme.alternateRowColor().value_or(plain);
    const TextStyle body{theme.scaledFont(12), ink};

    const qsizetype columns = headers().size();
    // Columns count from the left in the settings; the table's from the right.
    std::vector<Qt::Alignment> alignments(size_t(columns), Qt::AlignRight | Qt::AlignVCenter);
    // The last entry is the leftmost column, whichever that is: the description when shown,
    // otherwise the last optional column, or the name when there is none. It exists in any case,
    // as headers() gives at least two texts.
    alignments.back() = Qt::AlignHCenter | Qt::AlignVCenter;
    std::map<size_t, qreal> fixed;
    // With five columns, 0 from the left becomes index 4 and 4 becomes index 0. Entries beyond the
    // shown columns and widths not above 0 are passed over, and those columns get no fixed width.
    for (const auto& [fromLeft, width] : settings().columnWidths.value_or(model::IndexedReals{}))
        if (fromLeft >= 0 && fromLeft < columns && width > 0) fixed[size_t(columns - 1 - fromLeft)] = width;

    return {.header = {{bold, ListTheme::isDark(border) ? Qt::white : Qt::black}, border},
            .rows = {{body, alternate}, {body, plain}},
            .cellPadding = {5, 0, 5, 0},
            .minRowHeight = 25,
            .alignments = std::move(alignments),
            .grid = QPen(border, 1),
            .fixedWidths = std::move(fixed),
            .middleCells = true};
}

// Each row needs one cell per text of headers(), as rowData() gives it.
std::shared_ptr<const TableBlock> CustomPdfApi::table(std::vector<QStringList> rows) const {
    return std::make_shared<TableBlock>(headers(), std::move(rows), tableStyle());
}

std::vector<ListSection> CustomPdfApi::sections() const {
    // Groups are separated unless the settings say no; ListParts::categoryHeader() assumes the
    // same when the setting is absent.
    if (settings().separateGroups.value_or(true))
        return groupedSections([this](const WareGroup& group) { return ListSection{table(rowData(group.wares))}; });
    std::vector<const model::Ware*> all;
    // Taken by reference: the address of a copy would neither outlive the loop nor give rowData()
    // a position.
    for (const model::Ware& ware : wares()) all.push_back(&ware);
    return {{table(rowData(all))}};
}

ListPdf CustomPdfApi::generateCustomWareList() { return generatePdf(kDefaultName, sections()); }

// The base must be named here, since this class's own render() hides the one that takes sections.
QByteArray CustomPdfApi::render(LayoutTrace* trace) { return WareListPdf::render(sections(), trace); }

}  // namespace printing
