/*
 * Runs the edit, print and delete actions on stored wares for the page that owns it. Callers pass
 * ids, which are resolved against store_ when the action runs. askDelete wraps remove with the
 * question, the right and the error report, while remove alone does the write.
 */
#include "ware_actions.h"

#include "app/errors/error_handler.h"
#include "app/shell/page.h"
#include "app/shell/role_check.h"
#include "common/widgets/custom_alert.h"
#include "app/shell/navigator.h"
#include "print_routes.h"
#include "ware_pictures.h"
#include "ware_routes.h"

namespace ware {

WareActions::WareActions(app::Page& page, WareStore store, const app::UserProvider& users)
    : page_(page), store_(std::move(store)), users_(users) {}

void WareActions::edit(const std::string& id) {
    const WarePtr stored = store_.byId(id);
    // A ware deleted meanwhile, or a page that is in no navigator, makes this a silent no-op.
    if (!stored || !page_.navigator()) return;
    app::goTo(*page_.navigator(), users_, kAddWareRoute, stored, true);
}

void WareActions::print(const std::vector<std::string>& ids, const QString& subGroup) {
    if (!page_.navigator()) return;
    page_.navigator()->push(print::kPrintSettingsRoute, print::PrintRequest{store_.byIds(ids), subGroup});
}

int WareActions::remove(const std::vector<std::string>& ids) {
    std::vector<dorv::Key> keys;
    QStringList pictures;
    for (const std::string& id : ids) {
        const WarePtr stored = store_.byId(id);
        if (!stored) continue;  // gone meanwhile
        keys.emplace_back(id);
        for (const auto& path : stored->images.value_or(std::vector<std::string>{}))
            pictures.append(QString::fromStdString(path));
        // The main picture may also be among the images, and is listed once: images a and b with
        // main picture a give a, b, while main picture c gives a, b, c.
        if (stored->imagePath && !pictures.contains(QString::fromStdString(*stored->imagePath)))
            pictures.append(QString::fromStdString(*stored->imagePath));
    }
    if (keys.empty()) return 0;
    store_.removeAll(keys);
    // Only once the records are gone: a failed write keeps every picture.
    WarePictures::deleteRemoved(pictures);
    return static_cast<int>(keys.size());
}

void WareActions::askDelete(const std::vector<std::string>& ids, const QString& question,
                            std::function<void(int deleted)> onDeleted) {
    auto* alert = new widgets::CustomAlert(
        {.question = question, .onYes = [this, ids, onDeleted](widgets::CustomAlert& alert) {
             // The alert is the parent here, so a refusal is shown over the question.
             if (!app::userPermission(&alert, users_, QStringLiteral("deleteWare"))) return;
             int deleted = 0;
             // On a failed write the question stays open and onDeleted is not called. The lambda
             // holds this object's address, so the object must outlive the alert.
             if (!app::guard(&page_, QStringLiteral("خطا در حذف کالا"), [&] { deleted = remove(ids); })) return;
             alert.closeWith(false);
             if (onDeleted) onDeleted(deleted);
         }});
    alert->open(&page_);
}

}  // namespace ware
