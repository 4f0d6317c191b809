#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "model/bill.h"
#include "screens/bill_screen/bill_routes.h"

namespace app {
class Page;
}

namespace bill {

// The edit, print and delete of a listed bill, shared by the list's rows and
// its side panel. Each looks the bill up again by its id when it acts, so it
// works on the bill as stored now; a bill gone meanwhile is said so.
class BillActions {
public:
    using BillPtr = std::shared_ptr<const model::Bill>;

    BillActions(app::Page& page, BillSetup setup) : page_(page), setup_(setup) {}

    // The bill editor on the stored bill, with the role check.
    void edit(const std::string& id) const;
    // The print panel over the stored bill.
    void print(const std::string& id) const;
    // The role check "deleteBill" (which shows its own refusal), then the
    // question made of the stored bill, which says that stock and book
    // accounts stay as they are. "بله" deletes the bill by its key, then runs
    // `afterDelete` and says the bill is deleted; a failed delete is recorded
    // and shown, and the question stays open. A row and the side panel ask
    // alike: both delete the bill, never its book account.
    void confirmDelete(const std::string& id, std::function<void()> afterDelete) const;

    // The question and the message after, in the language shown now.
    static QString question(const model::Bill& bill);
    static QString done();
    static QString keepsStock();
    static QString gone();
    inline static const QString kDeleteFailedTitle = QStringLiteral("BillListScreen - delete bill error");

private:
    // The bill stored now under the id; none, said on the page, when it is gone.
    BillPtr stored(const std::string& id) const;

    app::Page& page_;
    BillSetup setup_;
};

}  // namespace bill
