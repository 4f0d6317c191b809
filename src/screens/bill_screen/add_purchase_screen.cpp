/*
 * Runs the full ware picker page, where the chips, the editor and the rows are views of one list,
 * chosen_. A tap, a step or an edit changes chosen_, and refresh() then brings the views in line
 * with it. The editor reports back through editorChanged(), which closes the circle. The selection
 * is a copy matched to its line by purchaseId, so it can outlast the line.
 */
#include "add_purchase_screen.h"

#include <QApplication>
#include <algorithm>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/screen_type.h"
#include "parts/add_purchase_part.h"
#include "screens/bill_screen/shared/parts/candidate_line.h"
#include "screens/bill_screen/shared/parts/ware_chooser.h"
#include "services/shop_data.h"
#include "widgets/chosen_line_rows.h"

namespace bill {

namespace {

// The result refers into the line, so it is valid only as long as the line is. The static string
// gives a line without a name something to refer to after the call returns.
const std::string& nameOf(const model::Purchase& line) {
    static const std::string none;
    return line.wareName ? *line.wareName : none;
}

// The place of the line with that purchase id; none when it went.
std::optional<std::size_t> placeOf(const ChosenLines::Lines& lines, const std::optional<std::string>& id) {
    // Two empty optionals compare equal, so without this check a missing id would match the first
    // line that has no id either.
    if (!id) return std::nullopt;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].purchaseId == id) return i;
    return std::nullopt;
}

}  // namespace

AddPurchaseScreen::AddPurchaseScreen(const bill::BillSetup& setup, const std::optional<QString>& type,
                                     QWidget* parent)
    : LinePickerPage(bill::kAddPurchaseRoute.name(), &app::AppLocalizations::addWaresToBill, parent),
      setup_(setup),
      isCost_(isCostType(type)) {
    setObjectName(QStringLiteral("addPurchaseScreen"));
    // build() comes first because refresh() uses the chooser, the rows and the editor without a
    // null check.
    build();
    refresh();
}

AddPurchaseScreen::~AddPurchaseScreen() = default;

bool AddPurchaseScreen::isCostType(const std::optional<QString>& type) {
    return type == QStringLiteral("cost") || type == QStringLiteral("supplier");
}

void AddPurchaseScreen::build() {
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget;
    auto* centred = new QHBoxLayout(content);
    centred->setContentsMargins(12, 12, 12, 80);  // room under the last row for the floating button
    body_ = new QBoxLayout(QBoxLayout::TopToBottom);
    body_->setSpacing(16);
    centred->addStretch(0);
    centred->addLayout(body_, 1);
    centred->addStretch(0);

    auto* column = new QWidget;
    column->setMaximumWidth(kColumnWidth);
    column->setMinimumWidth(0);
    auto* columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(16);
    // A chip takes its quantity from the first chosen line of its name, 0 when there is none; the
    // separate line != nullptr tells a line with no quantity from no line at all. selected_ is
    // tested before the names, so no chip is marked until something was selected.
    chooser_ = new WareChooser(setup_.data, setup_.wares,
                               {.chipOf =
                                    [this](const model::Ware& ware) {
                                        const std::string& name = ware.wareName ? *ware.wareName : std::string();
                                        const auto* line = chosen_.firstOf(name);
                                        return PickerChip::ware(QString::fromStdString(name),
                                                               line ? line->quantity.value_or(0).toDouble() : 0,
                                                               line != nullptr, selected_ && name == selectedName_);
                                    },
                                .onTap = [this](const model::Ware& ware) { tapWare(ware); },
                                .onSecondaryTap = [this](const model::Ware& ware) { secondaryTapWare(ware); },
                                .chipsHeight = kChipsHeight},
                               column);
    columnLayout->addWidget(chooser_);

    editor_ = makeEditor(column);
    columnLayout->addWidget(editor_, 0, Qt::AlignHCenter);
    columnLayout->addStretch();
    body_->addWidget(column, 1, Qt::AlignTop);

    rows_ = new ChosenLineRows({.onTap = [this](std::size_t place) { tapRow(place); },
                                .onStep = [this](std::size_t place, int step) { stepRow(place, step); }});
    rows_->setObjectName(QStringLiteral("chosenLines"));
    rows_->setMaximumWidth(QuickPurchaseTile::kWidth);
    body_->addWidget(rows_, 1, Qt::AlignTop);
    // The content has its layout by now, which QScrollArea needs: a layout added after setWidget()
    // would leave the content invisible.
    scroll->setWidget(content);
    setBody(scroll);
}

AddPurchasePart* AddPurchaseScreen::makeEditor(QWidget* column) {
    return new AddPurchasePart({.fields = {setup_.data.wares(), &setup_.users, setup_.picker},
                                .defaultTax = setup_.data.shop().get(services::shop_options::kDefaultTax)},
                               isCost_, [this](const model::Purchase& line) { editorChanged(line); },
                               [this](const model::Ware& ware) { tapWare(ware); }, column);
}

void AddPurchaseScreen::retranslate() {
    LinePickerPage::retranslate();
    chooser_->retranslate();
    AddPurchasePart* old = editor_;
    // The new editor takes the old one's place in the column's layout. The old one stays a child
    // of the column until the event loop deletes it, so it is hidden at once.
    editor_ = makeEditor(old->parentWidget());
    old->parentWidget()->layout()->replaceWidget(old, editor_);
    old->hide();
    old->deleteLater();
    refresh();
}

void AddPurchaseScreen::select(const model::Purchase& line) {
    selected_ = line;
    selectedName_ = nameOf(line);
}

void AddPurchaseScreen::tapWare(const model::Ware& ware) {
    // The candidate line is wrapped in a lambda, so it is built only if addOne() asks for it. The
    // returned place leads to the line as the list holds it.
    const std::size_t place =
        chosen_.addOne(ware.wareName.value_or(""), [&] { return candidateLine(setup_.data, ware, isCost_); });
    select(chosen_.lines()[place]);
    refresh();
}

void AddPurchaseScreen::secondaryTapWare(const model::Ware& ware) {
    // The line stays selected when it went, so the editor keeps showing it.
    if (const auto line = chosen_.removeOne(ware.wareName.value_or(""))) select(*line);
    refresh();
}

void AddPurchaseScreen::tapRow(std::size_t place) {
    if (place >= chosen_.lines().size()) return;
    // The focus loss is handled inside this call, so whatever the field does then still happens
    // under the old selection.
    if (auto* focused = QApplication::focusWidget()) focused->clearFocus();
    select(chosen_.lines()[place]);
    refresh();
}

void AddPurchaseScreen::stepRow(std::size_t place, int step) {
    if (place >= chosen_.lines().size()) return;
    // A missing quantity counts as 0: a step of 1 asks for 1, and 3 with a step of -1 asks for 2.
    // The row is not selected by this; if it already was, refresh() picks up the changed line.
    chosen_.setQuantity(place, chosen_.lines()[place].quantity.value_or(0).toDouble() + step);
    refresh();
}

// The edited line goes back to its place; one that went meanwhile comes back.
void AddPurchaseScreen::editorChanged(const model::Purchase& line) {
    // The match is by id, since the edit may have changed the ware's name.
    if (const auto place = placeOf(chosen_.lines(), line.purchaseId)) {
        chosen_.replace(*place, line);
        select(chosen_.lines()[*place]);
    } else {
        const std::size_t at = chosen_.addOne(nameOf(line), [&] { return line; });
        select(chosen_.lines()[at]);
    }
    refresh();
}

void AddPurchaseScreen::refresh() {
    // The selected line as the list holds it now, or as it stood when it went.
    if (selected_)
        if (const auto place = placeOf(chosen_.lines(), selected_->purchaseId)) select(chosen_.lines()[*place]);
    chooser_->refreshChips();
    const auto& lines = chosen_.lines();
    rows_->setLines(lines.size(), [this](std::size_t place) {
        const model::Purchase& line = chosen_.lines()[place];
        return QuickPurchaseTile{.name = QString::fromStdString(nameOf(line)),
                                 .quantity = line.quantity.value_or(0).toDouble(),
                                 .selected = selected_ && line.purchaseId == selected_->purchaseId};
    });
    // The rows scroll on their own beyond a few, so that a line added to a
    // long list does not lay the whole page out again.
    const int shownRows = std::clamp(int(lines.size()), 1, kRowsInView);
    // 0 lines keep the height of 1 row, 3 lines get 3 and 20 stop at kRowsInView, 8. The height is
    // set only when it differs from the present one.
    if (rows_->height() != shownRows * QuickPurchaseTile::kHeight + 4)
        rows_->setFixedHeight(shownRows * QuickPurchaseTile::kHeight + 4);
    editor_->setLine(selected_);
}

void AddPurchaseScreen::resizeEvent(QResizeEvent* event) {
    LinePickerPage::resizeEvent(event);
    // The whole window's width counts here, not the page's own.
    const auto type = common::screenType(window()->width());
    chooser_->setChipsHeight(type == common::ScreenType::mobile ? kMobileChipsHeight : kChipsHeight);
    // Wide windows put the chosen lines beside the chooser (the layout
    // mirrors the row in right-to-left text).
    const bool beside = type == common::ScreenType::desktop;
    body_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

}  // namespace bill
