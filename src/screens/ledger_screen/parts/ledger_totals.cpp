#include "ledger_totals.h"

#include <QPainter>
#include <QVBoxLayout>

#include "model/ledger.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "common/widgets/controls/text_data_field.h"

namespace ledger {

namespace {

using Sum = model::Number (model::Ledger::*)() const;

struct Row {
    const char* label;
    Sum sum;
};

// In the order shown; the payable comes last, on its band.
constexpr Row kRows[] = {
    {"جمع خرید", &model::Ledger::purchasesSum},
    {"جمع پرداختی‌ها", &model::Ledger::paymentsSum},
    {"پرداخت نقد", &model::Ledger::cashSum},
    {"پرداخت با کارتخوان", &model::Ledger::atmSum},
    {"پرداخت با کارت", &model::Ledger::cardSum},
    {"پرداخت چک", &model::Ledger::chequeSum},
    {"تخفیف", &model::Ledger::discountSum},
    {"مالیات", &model::Ledger::taxSum},
    {"قابل پرداخت", &model::Ledger::payable},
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
        const bool last = &row == &kRows[std::size(kRows) - 1];
        rows_.push_back(new widgets::TextDataField(
            {.label = QString::fromUtf8(row.label), .color = last ? QColor(Qt::white) : QColor(Qt::black)}));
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
    band_ = bill::colors::balanceColor(common::balanceOf(ledger.payable().toDouble()));
    update();
}

QSize LedgerTotals::sizeHint() const { return {kWidth, QWidget::sizeHint().height()}; }

void LedgerTotals::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
    painter.setPen(Qt::NoPen);
    painter.setBrush(band_);
    painter.drawRoundedRect(QRectF(payable_->geometry()), 8, 8);
}

}  // namespace ledger
