#pragma once

#include <QString>
#include <optional>

#include "app/shell/page.h"
#include "cheque_routes.h"
#include "page_kit/lists/list_page_parts.h"
#include "services/cheque_index.h"
#include "services/cheque_tools.h"

namespace cheque {

class ChequeInfoPanel;
class ChequeListModel;

// The cheques held by bills and book accounts, each once, searched and
// sorted; a tap opens the cheque's details. It follows "bill_db" and
// "credit_db": a change of either gathers the cheques again, once per turn.
class ChequeListScreen final : public app::Page {
    Q_OBJECT
public:
    static constexpr int kListWidth = 500;

    explicit ChequeListScreen(ChequeSetup setup, QWidget* parent = nullptr);
    ~ChequeListScreen() override;

    void setSearch(const QString& text);
    void setSortLabel(const QString& label);
    // A row's tap: the cheque's details.
    ChequeInfoPanel* tapRow(int row);

    const QString& sortLabel() const;
    QListView* listView() const { return list_; }
    ChequeListModel* model() const { return model_; }
    widgets::CustomSearchBar* searchBar() const;
    bool showsEmptyHolder() const;

protected:
    void rebuild() override;
    void retranslate() override;

private:
    void refreshList();

    ChequeSetup setup_;
    ChequeIndex index_;
    std::optional<ChequeSearch> search_;

    lists::ListFrame* frame_;
    QListView* list_;
    ChequeListModel* model_;
    lists::ListStack* stack_;
};

}  // namespace cheque
