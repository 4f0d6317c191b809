#pragma once

#include <optional>
#include <string>

#include "bill_routes.h"
#include "line_picker_page.h"
#include "model/ware.h"

class QBoxLayout;

namespace bill {

class AddPurchasePart;
class ChosenLineRows;
class WareChooser;

// The full ware picker. It collects lines of its own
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
    // The chooser keeps its choices; the editor is made anew and refilled
    // from the selected line.
    void retranslate() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    AddPurchasePart* makeEditor(QWidget* column);
    void select(const model::Purchase& line);
    void editorChanged(const model::Purchase& line);
    // After every change: chips, rows and the editor follow the lines.
    void refresh();

    const bill::BillSetup setup_;
    const bool isCost_;
    std::optional<model::Purchase> selected_;  // stays shown when its line went
    std::string selectedName_;
    WareChooser* chooser_ = nullptr;
    AddPurchasePart* editor_ = nullptr;
    ChosenLineRows* rows_ = nullptr;
    QBoxLayout* body_ = nullptr;
};

}  // namespace bill
