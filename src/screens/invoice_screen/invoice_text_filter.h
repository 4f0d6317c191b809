#pragma once

#include <functional>

#include "common/widgets/custom_dialog.h"
#include "printing/invoice/invoice_text.h"

namespace widgets {
class CSwitch;
}

namespace invoice {

// The dialog of the text's nine switches. Every change goes into the page's
// switches at once; the item switches are shown only while "فقط مبلغ نهایی"
// is off and can be changed only while "جزئیات اقلام" is on.
class InvoiceTextFilter final : public widgets::CustomDialog {
    Q_OBJECT
public:
    // "فیلتر نمایش" in the language shown now.
    static QString title();

    InvoiceTextFilter(printing::InvoiceTextSwitches& switches, QWidget* parent = nullptr);

    widgets::CSwitch* switchNamed(const QString& label) const;

private:
    void follow();

    printing::InvoiceTextSwitches& switches_;
    struct SwitchRow {
        bool printing::InvoiceTextSwitches::*flag;
        widgets::CSwitch* control;
        QString label;
    };
    std::vector<SwitchRow> rows_;
    QWidget* itemGroup_ = nullptr;
};

}  // namespace invoice
