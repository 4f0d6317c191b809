#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "screens/ware_screen/services/ware_store.h"

namespace app {
class Page;
class UserProvider;
}  // namespace app

namespace ware {

// The actions on stored wares that the list and the details panels share.
// Each looks the ware up again by its id when it runs, so it never acts on
// a stale copy; a ware gone meanwhile is passed over.
class WareActions {
public:
    WareActions(app::Page& page, WareStore store, const app::UserProvider& users);

    const WareStore& store() const { return store_; }
    // The editor over the ware as stored now, when the role allows it.
    void edit(const std::string& id);
    // Asks first; on "yes" checks the "deleteWare" right (a refusal keeps
    // the question and deletes nothing), deletes the wares that are still
    // stored in one batch and then their pictures, and reports how many
    // went. onDeleted hears that number after the write returned.
    void askDelete(const std::vector<std::string>& ids, const QString& question,
                   std::function<void(int deleted)> onDeleted);
    // The print settings page over the wares of these ids as stored now
    // (those gone meanwhile left out), with the group they were shown under.
    void print(const std::vector<std::string>& ids, const QString& subGroup);
    // The delete itself, without question or right: the number deleted.
    // Throws when the write fails, with every ware and picture kept.
    int remove(const std::vector<std::string>& ids);

private:
    app::Page& page_;
    WareStore store_;
    const app::UserProvider& users_;
};

}  // namespace ware
