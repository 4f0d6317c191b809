/*
 * Shows a bill's sums as a column of read-only figures on a rounded white card. The constructor
 * makes one field for each entry of a fixed table, and setBill later calls the getters of that
 * table on the bill to fill them. The payable stands apart on a coloured band, and one value
 * decides both its number and the band's colour. Nothing of the bill is kept after setBill
 * returns.
 */
#include "bill_totals.h"

#include <QPainter>
#include <QVBoxLayout>

#include "app/l10n/app_localizations.h"
#include "model/bill.h"
#include "screens/bill_screen/services/bill_editor_state.h"
#include "screens/bill_screen/shared/widgets/bill_colors.h"
#include "common/widgets/controls/text_data_field.h"

namespace bill {

namespace {

using Getter = model::Number (model::Bill::*)() const;
using T = app::AppLocalizations;

// Both members are pointers to members, so the table holds no text and no figure: the label is
// read from the current language when the fields are made, the value from the bill given to
// setBill.
struct Row {
    app::TextEntry label;
    Getter value;
};

// The payments row leaves the discount out, which the payment list's total
// counts; its label says so, so the two figures are told apart.
const Row kRows[] = {
    {&T::purchasesSum, &model::Bill::purchasesSum},
    {&T::paymentsWithoutDiscount, &model::Bill::paymentsSum},
    {&T::cashSum, &model::Bill::cashSum},
    {&T::atmPayment, &model::Bill::atmSum},
    {&T::cardSum, &model::Bill::cardSum},
    {&T::chequeSum, &model::Bill::chequeSum},
    {&T::discount, &model::Bill::discountSum},
    {&T::tax, &model::Bill::taxSum},
};

// A rounded band the payable row sits on.
class Band final : public QWidget {
public:
    using QWidget::QWidget;
    // Read at each paint only; whoever sets it must call update() as well, as setBill does.
    QColor color = colors::kTeal;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(rect(), 10, 10);
    }
};

}  // namespace

BillTotals::BillTotals(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("billTotals"));
    setMaximumWidth(kWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(4);
    const T& texts = T::current();
    for (const Row& row : kRows) {
        rows_.push_back(new widgets::TextDataField({.label = (texts.*row.label)()}));
        column->addWidget(rows_.back());
    }
    auto* band = new Band;
    // The header knows the band only as a QWidget, since Band is local here. This is the one place
    // band_ is set, which is what the static casts below rely on.
    band_ = band;
    auto* bandRow = new QVBoxLayout(band_);
    bandRow->setContentsMargins(10, 6, 10, 6);
    payable_ = new widgets::TextDataField({.label = texts.payable(), .color = Qt::white});
    bandRow->addWidget(payable_);
    column->addWidget(band_);
}

void BillTotals::setBill(const model::Bill& bill) {
    // Field i belongs to entry i of kRows, because the constructor filled rows_ in table order.
    for (std::size_t i = 0; i < rows_.size(); ++i) rows_[i]->setNumber((bill.*kRows[i].value)().toDouble());
    const double payable = bill.payable().toDouble();
    payable_->setNumber(payable);
    static_cast<Band*>(band_)->color = colors::balanceColor(common::balanceOf(payable));
    band_->update();
}

QStringList BillTotals::shownNumbers() const {
    QStringList shown;
    for (const widgets::TextDataField* row : rows_) shown << row->shownNumber();
    shown << payable_->shownNumber();
    return shown;
}

QSize BillTotals::sizeHint() const { return {kWidth, QWidget::sizeHint().height()}; }

void BillTotals::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xE0, 0xE0, 0xE0), 1));
    painter.setBrush(Qt::white);
    // The half-pixel inset keeps the one-pixel outline whole: at a width of 450 its centre line
    // runs from 0.5 to 449.5, so the stroke covers 0 to 450 and is not cut at the edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14, 14);
}

QColor BillTotals::bandColor() const { return static_cast<const Band*>(band_)->color; }

}  // namespace bill
