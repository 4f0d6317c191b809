#pragma once

#include <QString>
#include <optional>
#include <string>

#include "bill_routes.h"
#include "line_picker_page.h"
#include "model/ware.h"

class QBoxLayout;

namespace services {
class ShopData;
}

namespace bill {

class AddPurchasePart;
class ChosenLineRows;
class WareChooser;

// "افزودن کالا به فاکتور": the full ware picker. It collects lines of its own
// (a tap on a ware's chip adds one, a right click takes one away, each row's
// minus and plus change its line) and edits the selected line in place
// below the chooser. It stores nothing.
class AddPurchaseScreen final : public LinePickerPage {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 500;
    static constexpr int kMobileChipsHeight = 160;
    static constexpr int kChipsHeight = 350;
    static constexpr int kRowsInView = 8;
    static inline const QString kTitle = QStringLiteral("افزودن کالا به فاکتور");
    static inline const QString kEnglishTitle = QStringLiteral("Add wares to the bill");

    // The type the caller opened it with: "cost" and "supplier" give purchase lines.
    AddPurchaseScreen(const bill::BillSetup& setup, const std::optional<QString>& type, QWidget* parent = nullptr);
    ~AddPurchaseScreen() override;

    static bool isCostType(const std::optional<QString>& type);

    void tapWare(const model::Ware& ware);
    void secondaryTapWare(const model::Ware& ware);
    void tapRow(std::size_t place);
    void stepRow(std::size_t place, int step);

    const std::optional<model::Purchase>& selected() const { return selected_; }
    bool isCost() const { return isCost_; }
    WareChooser* chooser() const { return chooser_; }
    AddPurchasePart* editor() const { return editor_; }
    ChosenLineRows* rows() const { return rows_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build(const bill::BillSetup& setup);
    void select(const model::Purchase& line);
    void editorChanged(const model::Purchase& line);
    // After every change: chips, rows and the editor follow the lines.
    void refresh();

    const services::ShopData& data_;
    const bool isCost_;
    std::optional<model::Purchase> selected_;  // stays shown when its line went
    std::string selectedName_;
    WareChooser* chooser_ = nullptr;
    AddPurchasePart* editor_ = nullptr;
    ChosenLineRows* rows_ = nullptr;
    QBoxLayout* body_ = nullptr;
};

}  // namespace bill
