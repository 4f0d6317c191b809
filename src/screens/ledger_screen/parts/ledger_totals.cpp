/*
 * Builds a card of labelled sums from one static table and paints its own background. The
 * constructor makes a field per table row, and refresh later walks the same table by index, so
 * fields and sums stay paired only while rows_ is filled from kRows in order. The last row goes
 * inside a child widget, whose place paintEvent reads to draw the coloured band.
 */
#include "ledger_totals.h"

#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "model/ledger.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "common/widgets/controls/text_data_field.h"

namespace ledger {

namespace {

using Sum = model::Number (model::Ledger::*)() const;

using T = app::AppLocalizations;

// Both members are pointers to members: the label is resolved once, in the constructor, the sum
// again at each refresh.
struct Row {
    app::TextEntry label;
    Sum sum;
};

// In the order shown; the payable comes last, on its band.
constexpr Row kRows[] = {
    {&T::purchasesSum, &model::Ledger::purchasesSum},
    {&T::ledgerPaymentsSum, &model::Ledger::paymentsSum},
    {&T::cashSum, &model::Ledger::cashSum},
    {&T::atmPayment, &model::Ledger::atmSum},
    {&T::cardSum, &model::Ledger::cardSum},
    {&T::chequeSum, &model::Ledger::chequeSum},
    {&T::discount, &model::Ledger::discountSum},
    {&T::tax, &model::Ledger::taxSum},
    {&T::payable, &model::Ledger::payable},
};

}  // namespace

LedgerTotals::LedgerTotals(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ledgerTotals"));
    setMaximumWidth(kWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(2);
    for (const Row& row : kRows) {
        // Compares addresses, so row must stay a reference; a copy in the loop would never match
        // the last element.
        const bool last = &row == &kRows[std::size(kRows) - 1];
        rows_.push_back(new widgets::TextDataField(
            {.label = (app::AppLocalizations::current().*row.label)(), .color = last ? QColor(Qt::white) : QColor(Qt::black)}));
        if (!last) {
            column->addWidget(rows_.back());
            continue;
        }
        payable_ = new QWidget(this);
        payable_->setObjectName(QStringLiteral("payableBand"));
        auto* band = new QVBoxLayout(payable_);
        band->setContentsMargins(4, 4, 4, 4);
        band->addWidget(rows_.back());
        column->addSpacing(4);
        column->addWidget(payable_);
    }
}

void LedgerTotals::refresh(const model::Ledger& ledger) {
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->setNumber((ledger.*kRows[i].sum)().toDouble());
    // The band takes its colour from the same payable that the last row has just been given.
    band_ = bill::colors::balanceColor(common::balanceOf(ledger.payable().toDouble()));
    update();
}

QSize LedgerTotals::sizeHint() const { return {kWidth, QWidget::sizeHint().height()}; }

void LedgerTotals::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
    painter.setBrush(Qt::white);
    // A 1-wide pen is centred on its path, so the half-pixel inset keeps the border inside the
    // widget: at width 450 the path runs from 0.5 to 449.5.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(band_);
    // payable_ is a direct child, so its geometry is already in this widget's coordinates.
    // Children paint after their parent, which leaves the field on top of the band.
    painter.drawRoundedRect(QRectF(payable_->geometry()), 8, 8);
}

}  // namespace ledger
