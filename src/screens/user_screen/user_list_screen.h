#pragma once

#include <QString>

#include "app/shell/page.h"
#include "user_setup.h"

class QListView;

namespace widgets {
class CustomButton;
}

namespace lists {
class ListFrame;
class ListStack;
}  // namespace lists

namespace user {

class OperatorListModel;

// The operators: searched by name and user name, in one of three orders,
// each tile opening the editor; the user types and a new operator from its
// bars. It follows "user_db" and the signed-in operator.
class UserListScreen final : public app::Page {
    Q_OBJECT
public:
    // The sort orders as the role check's list tools name them; the menu
    // shows them in the interface language.
    inline static const QString kModifiedSort = QStringLiteral("تاریخ ویرایش");
    inline static const QString kCreatedSort = QStringLiteral("تاریخ ثبت");
    inline static const QString kNameSort = QStringLiteral("حروف الفبا");

    explicit UserListScreen(const UserSetup& setup, QWidget* parent = nullptr);

    void setSearch(const QString& text);
    void setSortLabel(const QString& label);
    void tapRow(int row);
    void openAdd();
    void openUserTypes();

    OperatorListModel* model() const { return model_; }
    QListView* list() const { return list_; }
    bool showsEmpty() const;

protected:
    void rebuild() override;
    void retranslate() override;

private:
    static QStringList sortLabels();

    UserSetup setup_;
    widgets::CustomButton* types_;
    lists::ListFrame* frame_;
    lists::ListStack* stack_;
    QListView* list_;
    OperatorListModel* model_;
};

}  // namespace user
