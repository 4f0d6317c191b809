/*
 * Builds and arranges the controls of the book-account editor around one state object. The parts
 * report edits through callbacks that change state_ and then call refresh(), which hands the state
 * back to the header, the totals, the picker and the book part. build() makes the controls, and
 * arrange() moves the header and the ware picker between three scrolling columns when the window
 * changes its screen type. After a build, arranged_ must be empty, or arrange() would take the new
 * controls for placed ones.
 */
#include "add_book_account.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/errors/error_handler.h"
#include "app/l10n/app_localizations.h"
#include "app/provider/user_provider.h"
#include "common/time/record_date.h"
#include "common/widgets/floating_place.h"
#include "common/widgets/controls/custom_float_action_button.h"
#include "common/widgets/custom_app_bar.h"
#include "common/widgets/back_button.h"
#include "parts/book_items_model.h"
#include "parts/book_part.h"
#include "parts/ledger_header.h"
#include "parts/ledger_totals.h"
#include "screens/bill_screen/shared/parts/item_selection_part.h"
#include "screens/ledger_screen/services/ledger_store.h"

namespace ledger {

namespace {

constexpr int kColumnWidth = 500;
constexpr int kWideSideBar = 300;
constexpr int kMediumSideBar = 200;
// What the totals, the picker and the items need beside the side bar, with
// the column's margins and its scroll bar.
constexpr int kNarrowestColumn = 440;
constexpr int kFloatingMargin = 16;
// Room under the last control for the floating save button.
constexpr int kSaveButtonRoom = widgets::CustomFloatActionButton::kHeight + 2 * kFloatingMargin;
// The book part never gets shorter than a few rows.
constexpr int kBookPartLeast = 260;

std::optional<std::string> typeOf(const std::optional<QString>& type) {
    return type ? std::optional(type->toStdString()) : std::nullopt;
}

// Returns the scroll area and hands back the layout inside it through column. The area owns the
// content widget, so the layout lives as long as the area does.
QScrollArea* scrollingColumn(QVBoxLayout*& column, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("scrollingColumn"));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(area);
    column = new QVBoxLayout(content);
    column->setContentsMargins(8, 8, 8, kSaveButtonRoom);
    column->setSpacing(10);
    area->setWidget(content);
    return area;
}

}  // namespace

// The state is made from setup_, not from the setup parameter, which has been moved from by then.
// This relies on setup_ being declared before state_ in the class.
AddBookAccount::AddBookAccount(const LedgerEditorArgs& args, LedgerSetup setup, QWidget* parent)
    : app::Page(kAddBookAccountRoute.name(), parent),
      setup_(std::move(setup)),
      state_(std::make_unique<LedgerEditorState>(LedgerStore(setup_.data).boxes(), args.oldLedger,
                                                 typeOf(args.type), setup_.users.operatorName())) {
    setObjectName(QStringLiteral("addBookAccount"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    setBackAction([this] { requestLeave(); });
    connect(new QShortcut(QKeySequence(Qt::Key_Back), this), &QShortcut::activated, this, [this] { requestLeave(); });
    build();
    refresh();
    // An error met while the state was being made is kept there, and the editor opens all the
    // same. With this as the timer's context, the message is dropped if the page is deleted first.
    if (state_->openingError()) {
        // Told once the page is on screen, where its message bar shows.
        QTimer::singleShot(0, this, [this] {
            app::ErrorHandler::errorManger(this, state_->openingError(),
                                           {.route = QStringLiteral("AddBookAccount oldLedgerReplace error"),
                                            .showSnackbar = true,
                                            .title = app::AppLocalizations::current().ledgerBillsNotMoved()});
        });
    }
}

AddBookAccount::~AddBookAccount() = default;

// On a second call the old frame and save button are hidden at once, because deleteLater() leaves
// them alive until control is back in the event loop. The old header, totals, columns and picker
// go with the frame, so their pointers are all set anew below. state_ is not touched, which keeps
// the edits.
void AddBookAccount::build() {
    for (QWidget* old : std::initializer_list<QWidget*>{frame_, saveButton_}) {
        if (!old) continue;
        old->hide();
        old->deleteLater();
    }
    const auto& texts = app::AppLocalizations::current();
    back_ = new widgets::BackButton([this] { requestLeave(); });
    auto* appBar = new widgets::CustomAppBar(texts.accountBook(), {back_});

    header_ = new LedgerHeader(
        {.onTypePressed = [this](const std::string& type) { askTypeChange(type); },
         .onCounterPartyChanged = [this](const LedgerEditorState::CustomerPtr& c) { changeCounterParty(c); },
         .onDueDateChosen =
             [this](const QDateTime& day) {
                 state_->setDueDate(common::toRecordDate(day));
                 refresh();
             },
         .onAddWares = [this] { openWarePicker(); },
         .onAddBill = [this] { openBillEditor(); },
         .onAddPayment = [this] { openPaymentDialog(); },
         .picker = setup_.picker},
        setup_.users);

    sideBar_ = scrollingColumn(sideColumn_, this);
    sideBar_->setObjectName(QStringLiteral("ledgerSideBar"));
    sideColumn_->addWidget(header_);
    sideColumn_->addStretch();

    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(sideBar_);
    row->addWidget(buildColumn(), 1);
    pickerArea_ = scrollingColumn(pickerColumn_, this);
    pickerArea_->setObjectName(QStringLiteral("warePickerColumn"));
    warePicker_ = new bill::ItemSelectionPart(setup_.data, setup_.wares, state_->lines(), [this] { refresh(); }, state_->isCost());
    pickerColumn_->addWidget(warePicker_);
    pickerColumn_->addStretch();
    row->addWidget(pickerArea_, 1);

    // Only the frame enters the page's own layout. The save button is a direct child of the page
    // outside any layout, so it floats over the columns and has to be positioned by hand.
    frame_ = new QWidget(this);
    auto* frameColumn = new QVBoxLayout(frame_);
    frameColumn->setContentsMargins(0, 0, 0, 0);
    frameColumn->setSpacing(0);
    frameColumn->addWidget(appBar);
    frameColumn->addWidget(body, 1);
    layout()->addWidget(frame_);

    saveButton_ = new widgets::CustomFloatActionButton(
        {.icon = QStringLiteral("save"), .label = texts.save(), .onPressed = [this] { save(); }}, this);
    saveButton_->show();
}

// Emptying arranged_ makes arrange() treat the new controls as unplaced. Without it a window that
// is still of the same screen type would skip the placing, and a narrow one would keep its header
// in the side bar.
void AddBookAccount::retranslate() {
    build();
    arranged_.reset();
    back_->setVisible(isOnNavigatorStack());
    arrange();
    placeSaveButton();
    refresh();
}

QWidget* AddBookAccount::buildColumn() {
    columnArea_ = scrollingColumn(column_, this);
    columnArea_->setObjectName(QStringLiteral("ledgerColumn"));
    column_->parentWidget()->setMaximumWidth(kColumnWidth);
    totals_ = new LedgerTotals;
    column_->addWidget(totals_, 0, Qt::AlignHCenter);
    // The book part gets pointers to the state's own lists, not copies, so state_ must not be
    // replaced while the part is in use.
    bookPart_ = new BookPart({.payments = &state_->payments(),
                              .lines = &state_->lines(),
                              .bills = &state_->bills(),
                              .onChanged = [this] { refresh(); },
                              .isCost = state_->isCost(),
                              .editLine = [this](const model::Purchase& line, bool isCost,
                                                 std::function<void(model::Purchase)> onEdited) {
                                  editLine(line, isCost, std::move(onEdited));
                              },
                              .editBill = [this](const model::Bill& bill, std::function<void(model::Bill)> onSaved) {
                                  editBill(bill, std::move(onSaved));
                              }});
    bookPart_->setMinimumHeight(kBookPartLeast);
    column_->addWidget(bookPart_, 1);

    // The column keeps its width in the middle of what the side bar leaves.
    auto* centred = new QWidget;
    // The column takes all the width up to its maximum, and the two stretches share what is left.
    // In 700 pixels the column gets 500 and each side 100; in 450 it gets all 450.
    auto* centring = new QHBoxLayout(centred);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addStretch();
    centring->addWidget(columnArea_, 100);
    centring->addStretch();
    columnArea_->setMaximumWidth(kColumnWidth);
    return centred;
}

// Asks for the side bar's own hidden flag rather than its visibility, so the answer is right even
// while the page is not on screen.
bool AddBookAccount::showsSideBar() const { return !sideBar_->isHidden(); }

// The cost flag is handed on before the picker and the book part redraw, since a change of the
// account's type may have altered it. The book part is sized last, because its height depends on
// its row count.
void AddBookAccount::refresh() {
    header_->refresh(*state_);
    warePicker_->setIsCost(state_->isCost());
    warePicker_->refresh();
    totals_->refresh(state_->working());
    bookPart_->setIsCost(state_->isCost());
    bookPart_->refresh();
    sizeBookPart();
}

void AddBookAccount::arrange() {
    // The type comes from the window's width, not the page's.
    const common::ScreenType type =
        common::screenTypeBeside(window()->width(), kNarrowestColumn, kMediumSideBar, kWideSideBar);
    // Controls are moved only when the type changes; a resize within one type just sizes the book
    // part again.
    if (arranged_ != type) {
        arranged_ = type;
        const bool narrow = type == common::ScreenType::mobile;
        header_->setNarrow(narrow);
        // Both are taken out of all three columns without asking where they were, as removing a
        // widget from a layout that does not hold it does nothing.
        for (QVBoxLayout* layout : {column_, sideColumn_, pickerColumn_})
            layout->removeWidget(header_), layout->removeWidget(warePicker_);
        if (narrow)
            column_->insertWidget(0, header_);
        else
            sideColumn_->insertWidget(0, header_);
        const bool wide = type == common::ScreenType::desktop;
        // The column starts with the totals at 0 and the book part at 1. On a medium window the
        // picker goes in at 1, between them. On a narrow one the header has taken 0 and pushed the
        // totals to 1, so the same place is 2, though the picker is hidden there.
        if (wide)
            pickerColumn_->insertWidget(0, warePicker_);
        else
            column_->insertWidget(narrow ? 2 : 1, warePicker_);
        sideBar_->setVisible(!narrow);
        sideBar_->setFixedWidth(wide ? kWideSideBar : kMediumSideBar);
        pickerArea_->setVisible(wide);
        warePicker_->setVisible(!narrow);
        // A widget that gets a new parent is hidden by Qt, so the header is shown again
        // explicitly.
        header_->show();
    }
    sizeBookPart();
}

// On a narrow window the header scrolls away and the items then fill the
// screen; an empty list needs no more than its placeholder.
void AddBookAccount::sizeBookPart() {
    // With items on a narrow window, a viewport 700 high gives a least height of 684, while one
    // 250 high still gives kBookPartLeast, 260.
    const bool fill = arranged_ == common::ScreenType::mobile && bookPart_->itemsModel()->rowCount() > 0;
    bookPart_->setMinimumHeight(fill ? std::max(kBookPartLeast, columnArea_->viewport()->height() - 16)
                                     : kBookPartLeast);
}

void AddBookAccount::placeSaveButton() {
    widgets::placeAtStartBottom(*saveButton_);
}

void AddBookAccount::resizeEvent(QResizeEvent* event) {
    app::Page::resizeEvent(event);
    arrange();
    placeSaveButton();
}

// Whether there is a page to go back to is asked at each showing, not in the constructor.
void AddBookAccount::showEvent(QShowEvent* event) {
    app::Page::showEvent(event);
    back_->setVisible(isOnNavigatorStack());
    arrange();
    placeSaveButton();
}

}  // namespace ledger
