#include "invoice_text_filter.h"

#include <QFrame>
#include <QVBoxLayout>
#include <algorithm>

#include "common/widgets/controls/c_switch.h"
#include "common/widgets/controls/custom_button.h"

namespace invoice {

namespace {

using Flag = bool printing::InvoiceTextSwitches::*;

struct Row {
    Flag flag;
    const char16_t* label;
};

const Row kTotalOnly{&printing::InvoiceTextSwitches::totalOnly, u"فقط مبلغ نهایی"};
const Row kBlocks[] = {{&printing::InvoiceTextSwitches::shop, u"اطلاعات فروشگاه"},
                       {&printing::InvoiceTextSwitches::customer, u"اطلاعات مشتری"},
                       {&printing::InvoiceTextSwitches::items, u"جزئیات اقلام"}};
const Row kItemParts[] = {{&printing::InvoiceTextSwitches::unitPrice, u"قیمت واحد"},
                          {&printing::InvoiceTextSwitches::quantity, u"تعداد"},
                          {&printing::InvoiceTextSwitches::lineSum, u"جمع جزء"}};
const Row kLastBlocks[] = {{&printing::InvoiceTextSwitches::payment, u"اطلاعات پرداخت"},
                           {&printing::InvoiceTextSwitches::address, u"آدرس"}};

QWidget* makeBody() { return new QWidget; }

}  // namespace

InvoiceTextFilter::InvoiceTextFilter(printing::InvoiceTextSwitches& switches, QWidget* parent)
    : CustomDialog({.title = kTitle,
                    .body = makeBody(),
                    .actions = {new widgets::CustomButton({.label = kApply, .width = 120})}},
                   parent),
      switches_(switches) {
    auto* layout = new QVBoxLayout(body());
    layout->setContentsMargins(0, 0, 0, 0);
    auto add = [&](const Row& row, QVBoxLayout* into) {
        auto* control = new widgets::CSwitch({.value = switches_.*(row.flag),
                                              .onChanged = [this, flag = row.flag](bool on) {
                                                  switches_.*flag = on;
                                                  follow();
                                              },
                                              .label = QString::fromUtf16(row.label)});
        into->addWidget(control);
        rows_.push_back({row.flag, control, QString::fromUtf16(row.label)});
    };
    add(kTotalOnly, layout);
    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    layout->addWidget(divider);
    for (const Row& row : kBlocks) add(row, layout);
    itemGroup_ = new QWidget;
    auto* group = new QVBoxLayout(itemGroup_);
    group->setContentsMargins(0, 0, 16, 0);  // set in on the start side, the right
    for (const Row& row : kItemParts) add(row, group);
    layout->addWidget(itemGroup_);
    for (const Row& row : kLastBlocks) add(row, layout);

    auto* apply = findChild<widgets::CustomButton*>();
    apply->setParams([&] {
        auto params = apply->params();
        params.onPressed = [this] { closeWith(true); };
        return params;
    }());
    follow();
}

widgets::CSwitch* InvoiceTextFilter::switchNamed(const QString& label) const {
    for (const SwitchRow& row : rows_)
        if (row.label == label) return row.control;
    return nullptr;
}

void InvoiceTextFilter::follow() {
    const bool blocks = !switches_.totalOnly;
    itemGroup_->setVisible(blocks);
    for (const SwitchRow& row : rows_) {
        if (row.flag == kTotalOnly.flag) continue;
        const bool itemPart = std::any_of(std::begin(kItemParts), std::end(kItemParts),
                                          [&](const Row& part) { return part.flag == row.flag; });
        row.control->setEnabled(itemPart ? switches_.items : blocks);
    }
}

}  // namespace invoice
