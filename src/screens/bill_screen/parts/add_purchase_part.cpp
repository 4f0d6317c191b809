#include "add_purchase_part.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "app/l10n/unit_keys.h"
#include "common/number_format.h"
#include "common/time/record_date.h"
#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/counter_textfield.h"
#include "page_kit/inputs/custom_text_field.h"
#include "page_kit/inputs/drop_list_model.h"
#include "page_kit/inputs/text_controller.h"
#include "page_kit/inputs/ware_suggestion_text_field.h"
#include "screens/bill_screen/panels/date_row.h"
#include "screens/bill_screen/panels/line_controls.h"
#include "screens/bill_screen/widgets/bill_colors.h"
#include "screens/bill_screen/widgets/label_font.h"

namespace bills {

namespace {

const QString kQuantity = QStringLiteral("مقدار");
const QString kTax = QStringLiteral("مالیات");
const QString kDiscount = QStringLiteral("درصد تخفیف");

bool isTypedIn(const widgets::CounterTextfield* counter) { return counter && counter->entry()->hasFocus(); }

void setShown(widgets::CounterTextfield* counter, const QString& text) {
    if (counter->text() != text) counter->setText(text);
}

}  // namespace

AddPurchasePart::AddPurchasePart(const Setup& setup, bool isCost, std::function<void(const model::Purchase&)> onChange,
                                 std::function<void(const model::Ware&)> onWarePicked, QWidget* parent)
    : QWidget(parent),
      isCost_(isCost),
      defaultTax_(setup.defaultTax),
      onChange_(std::move(onChange)),
      delivery_(QDateTime::currentDateTime()),
      nameText_(new widgets::TextController({}, this)),
      priceText_(new widgets::TextController({}, this)) {
    setObjectName(QStringLiteral("addPurchasePart"));
    setMaximumWidth(kWidth);
    build(setup, std::move(onWarePicked));
}

AddPurchasePart::~AddPurchasePart() = default;

void AddPurchasePart::build(const Setup& setup, std::function<void(const model::Ware&)> onWarePicked) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    // Picking a suggested ware picks it as its chip does; typing alone
    // changes no line.
    name_ = new widgets::WareSuggestionTextField(
        setup.wares,
        {.controller = nameText_,
         .onSelected =
             [onWarePicked = std::move(onWarePicked)](std::shared_ptr<const model::Ware> ware) {
                 if (ware && onWarePicked) onWarePicked(*ware);
             },
         .maxLength = 70},
        this);
    auto nameParams = name_->field()->params();
    nameParams.label = QStringLiteral("نام کالا");
    name_->field()->setParams(nameParams);
    column->addWidget(name_);

    price_ = new widgets::CustomTextField(
        {.label = isCost_ ? QStringLiteral("قیمت خرید") : QStringLiteral("قیمت فروش"),
         .controller = priceText_,
         .maxLength = 35,
         .formatter = app::TextFormatter::price,
         .onChanged = [this](const QString& text) { priceNumber_.edit(text); },
         .isRequired = true,
         .validator = [this](const QString&) { return priceNumber_.error(0.0); },
         .onTapOutside = [this] { commitPrice(); },
         .users = setup.users},
        this);
    column->addWidget(price_);

    quantity_ = lineCounter(kQuantity, 1000000, kControlWidth, [this](const QString& text) {
        counterChanged(kQuantity, text, [](model::Purchase& line, double v) { line.quantity = sameOr(line.quantity, v); });
    }, this);
    unit_ = new widgets::DropListModel({.items = app::kUnitKeys,
                                        .labels = unitLabels(),
                                        .value = unitKey_,
                                        .onChanged =
                                            [this](const QString& key) {
                                                unitKey_ = key;
                                                if (!line_) return;
                                                line_->unit = key.toStdString();
                                                changed();
                                            },
                                        .width = kControlWidth,
                                        .height = widgets::CounterTextfield::kBoxHeight},
                                       this);
    column->addLayout(sideBySide(quantity_, unit_));

    if (!isCost_) {
        tax_ = lineCounter(kTax, 100, kControlWidth, [this](const QString& text) {
            counterChanged(kTax, text, [](model::Purchase& line, double v) { line.tax = sameOr(line.tax, v); });
        }, this);
        discount_ = lineCounter(kDiscount, 100, kControlWidth, [this](const QString& text) {
            counterChanged(kDiscount, text, [](model::Purchase& line, double v) { line.discount = v; });
        }, this);
        column->addLayout(sideBySide(tax_, discount_));
    }
    countersError_ = formLabel(QString(), 12, colors::kRedAccent, this);
    countersError_->hide();
    column->addWidget(countersError_);

    date_ = new DateRow({.title = QStringLiteral("تاریخ تحویل:"),
                         .date = delivery_,
                         .onChosen =
                             [this](const QDateTime& day) {
                                 delivery_ = day;
                                 if (!line_) return;
                                 line_->deliveryDate = common::toRecordDate(day);
                                 changed();
                             },
                         .picker = setup.picker},
                        this);
    column->addWidget(date_);

    if (!isCost_) {
        returnedSwitch_ = new widgets::CSwitch({.value = false,
                                                .onChanged = [this](bool on) { setReturned(on); },
                                                .label = QStringLiteral("کالا برگشتی"),
                                                .activeColor = colors::kRedAccent},
                                               this);
        column->addWidget(returnedSwitch_, 0, Qt::AlignLeft);
    }
}

void AddPurchasePart::setLine(std::optional<model::Purchase> line) {
    line_ = std::move(line);
    refill();
}

void AddPurchasePart::refill() {
    if (!line_) {
        if (tax_) setShown(tax_, counterText(defaultTax_));
        return;
    }
    // Only what differs is set again: a refill follows every tap on a chip.
    const model::Purchase& line = *line_;
    nameText_->setText(QString::fromStdString(line.wareName.value_or("")));
    const double price = std::abs(line.price());
    priceNumber_ = FormNumber::showing(price, common::addSeparator(price));
    priceText_->setText(priceNumber_.text);
    if (!isTypedIn(quantity_)) setShown(quantity_, counterText(line.quantity.value_or(0).toDouble()));
    if (tax_ && !isTypedIn(tax_)) setShown(tax_, counterText(line.tax ? line.tax->toDouble() : defaultTax_));
    if (discount_ && !isTypedIn(discount_)) setShown(discount_, counterText(line.discount.value_or(0)));
    const QString unit = QString::fromStdString(line.unit.value_or("piece"));
    if (unit != unit_->params().value) {
        auto units = unit_->params();
        units.value = unit;
        unit_->setParams(units);
    }
    unitKey_ = unit;
    // A line without a delivery date (read from an older backup) shows the
    // date shown before.
    if (line.deliveryDate && common::toQDateTime(*line.deliveryDate) != delivery_) {
        delivery_ = common::toQDateTime(*line.deliveryDate);
        date_->setDate(delivery_);
    }
    returned_ = !isCost_ && line.sale && line.sale->toDouble() < 0;
    if (returnedSwitch_ && returnedSwitch_->value() != returned_) returnedSwitch_->setValue(returned_);
    if (tax_ && tax_->params().enabled == returned_) {
        auto p = tax_->params();
        p.enabled = !returned_;
        tax_->setParams(p);
    }
}

void AddPurchasePart::commitPrice() {
    if (!line_ || priceNumber_.kept) return;  // untouched: the stored price stands, fraction and all
    const auto value = priceNumber_.value(0.0);
    if (!value) return void(price_->validate());
    const double price = std::abs(*value);
    if (isCost_)
        line_->cost = price;
    else
        line_->sale = returned_ ? -price : price;
    changed();
}

void AddPurchasePart::counterChanged(const QString& label, const QString& text,
                                     const std::function<void(model::Purchase&, double)>& write) {
    const FormNumber typed{text, std::nullopt};
    if (const auto error = typed.error(0.0))
        errors_[label] = label + QStringLiteral(": ") + error->trimmed();
    else
        errors_.erase(label);
    QStringList shown;
    for (const auto& [_, error] : errors_) shown << error;
    countersError_->setText(shown.join(QStringLiteral("   ")));
    countersError_->setVisible(!shown.isEmpty());
    const auto value = typed.value(0.0);
    if (!line_ || !value) return;
    write(*line_, *value);
    changed();
}

void AddPurchasePart::setReturned(bool on) {
    returned_ = on;
    if (tax_) tax_->setText(QStringLiteral("0"));
    if (!line_) return;
    line_->sale = model::Number(0) - line_->sale.value_or(0);  // keeps a whole price whole
    line_->tax = 0;
    changed();
}

void AddPurchasePart::changed() {
    if (onChange_) onChange_(*line_);
}

QString AddPurchasePart::countersError() const {
    return countersError_->isVisible() ? countersError_->text() : QString();
}

}  // namespace bills
