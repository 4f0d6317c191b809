/*
 * Shows one book account's details with delete and edit buttons, as a dialog or as a side panel.
 * Both build their rows once from the account they are given and keep its key for the buttons,
 * whose work goes through confirmLedgerDelete and openLedgerEditor. They differ in what follows:
 * the dialog closes itself after a delete or once the editor opens, while the side panel calls
 * onClose after a delete and does nothing more after an edit.
 */
#include "ledger_info_panel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "common/widgets/brand.h"
#include "common/widgets/controls/action_button.h"
#include "common/widgets/label_value_rows.h"
#include "ledger_actions.h"
#include "model/ledger.h"
#include "screens/ledger_screen/services/ledger_rows.h"

namespace ledger {

namespace {

const QColor kRed(0xF4, 0x43, 0x36);
const QColor kAmber(0xFF, 0xC1, 0x07);

// Looked up at each call, so a panel built after a language change gets the new texts.
const app::AppLocalizations& ledgerPanelTexts() { return app::AppLocalizations::current(); }

widgets::ActionButton* button(const QString& label, const QString& icon, const QColor& colour) {
    return new widgets::ActionButton(
        {.icon = icon, .label = label, .backgroundColor = colour, .height = 36, .fontSize = 13});
}

QWidget* rowsOf(const model::Ledger& ledger) { return new widgets::LabelValueRows(ledgerInfoRows(ledger)); }

// An account without a key gives an empty string.
std::string idOf(const model::Ledger& ledger) { return ledger.ledgerId.value_or(""); }

}  // namespace

// The buttons are made here and passed on, because the other constructor needs the same two
// pointers for the base class's actions and for its own connections.
LedgerInfoPanel::LedgerInfoPanel(const LedgerAccess& setup, app::Page& page,
                                 std::shared_ptr<const model::Ledger> ledger)
    : LedgerInfoPanel(setup, page, std::move(ledger), button(ledgerPanelTexts().deleteItem(), QStringLiteral("delete"), kRed),
                      button(ledgerPanelTexts().edit(), QStringLiteral("edit"), widgets::kBrandColor)) {}

// The account is dereferenced for its rows and key, so it must not be null; the dialog does not
// keep it.
LedgerInfoPanel::LedgerInfoPanel(const LedgerAccess& setup, app::Page& page,
                                 std::shared_ptr<const model::Ledger> ledger, QAbstractButton* remove,
                                 QAbstractButton* edit)
    : widgets::CustomDialog({.title = ledgerPanelTexts().ledgerDetailsTitle(), .body = rowsOf(*ledger), .actions = {remove, edit}}),
      delete_(remove),
      edit_(edit) {
    // The delete's callback may run after the dialog has gone, and a click may come after the page
    // has gone, so both are held by pointers that turn null.
    QPointer<LedgerInfoPanel> self(this);
    QPointer<app::Page> onPage(&page);
    const std::string id = idOf(*ledger);
    // Copying `setup` copies its two references, so the handler does not depend on the caller's
    // struct but does need the boxes and the role holder to live on.
    connect(remove, &QAbstractButton::clicked, this, [self, onPage, setup, id] {
        if (!onPage) return;
        confirmLedgerDelete(setup, *onPage, id, ledgerPanelTexts().deleteLedgerQuestion(), [self] {
            if (self) self->closeWith(false);
        });
    });
    // Dialogs stand above every page of the window, so this one closes
    // before the editor opens rather than staying over it.
    connect(edit, &QAbstractButton::clicked, this, [this, onPage, setup, id] {
        // When the editor did not open, as when the account is no longer stored, the dialog stays.
        if (onPage && openLedgerEditor(setup, *onPage, id)) closeWith(false);
    });
}

// The argument is moved into ledger_, so the body must read the member and not the emptied
// parameter.
LedgerInfoPanelDesktop::LedgerInfoPanelDesktop(const LedgerAccess& setup, app::Page& page,
                                               std::shared_ptr<const model::Ledger> ledger,
                                               std::function<void()> onClose, QWidget* parent)
    : QWidget(parent),
      ledger_(std::move(ledger)),
      delete_(button(ledgerPanelTexts().deleteItem(), QStringLiteral("delete"), kRed)),
      edit_(button(ledgerPanelTexts().edit(), QStringLiteral("edit"), kAmber)) {
    setObjectName(QStringLiteral("ledgerInfoPanelDesktop"));
    setMaximumWidth(kWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    auto* actions = new QHBoxLayout;
    actions->addStretch(1);
    actions->addWidget(delete_);
    actions->addWidget(edit_);
    column->addLayout(actions);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // The rows are resized to the panel's width, so only the height scrolls.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the white card drawn in paintEvent show through behind the rows.
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(rowsOf(*ledger_));
    column->addWidget(scroll, 1);

    QPointer<app::Page> onPage(&page);
    const std::string id = idOf(*ledger_);
    // onClose is copied into the handler and handed on as the step after a successful delete; the
    // panel does not close itself.
    connect(delete_, &QAbstractButton::clicked, this, [onPage, setup, id, onClose] {
        if (onPage) confirmLedgerDelete(setup, *onPage, id, ledgerPanelTexts().deleteLedgerQuestion(), onClose);
    });
    connect(edit_, &QAbstractButton::clicked, this, [onPage, setup, id] {
        if (onPage) openLedgerEditor(setup, *onPage, id);
    });
}

void LedgerInfoPanelDesktop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 0, 30), 1));
    painter.setBrush(Qt::white);
    // A pen 1 wide is centred on its path, so the half-pixel inset keeps the whole border inside
    // the widget: at a width of 300 the path runs from 0.5 to 299.5 and the line covers 0 to 300.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 20, 20);
}

}  // namespace ledger
