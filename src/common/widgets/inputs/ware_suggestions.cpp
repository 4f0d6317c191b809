/*
 * Finds the wares whose name contains a typed text, comparing both as keys. The free functions
 * work the keys out at each call, while WareNameIndex keeps wares and keys between calls and has
 * refresh() rebuild them when they are out of date.
 */
#include "common/widgets/inputs/ware_suggestions.h"

#include "dorv/box_listenable.h"
#include "services/dorv_boxes.h"

namespace widgets {

namespace {

// The result runs parallel to the wares, so a ware without a name still gets an empty key;
// skipping it would shift the later ones onto wrong names.
std::vector<QString> keysOf(const WareList& wares) {
    std::vector<QString> keys;
    keys.reserve(wares.size());
    for (const auto& ware : wares)
        keys.push_back(ware->wareName ? suggestionKey(QString::fromStdString(*ware->wareName)) : QString());
    return keys;
}

WareList matching(const WareList& wares, const std::vector<QString>& keys, QStringView text) {
    WareList found;
    if (text.isEmpty()) return found;
    const QString query = suggestionKey(text);
    for (std::size_t i = 0; i < wares.size(); ++i)
        if (keys[i].contains(query)) found.push_back(wares[i]);
    return found;
}

}  // namespace

WareList allWares() {
    WareList wares;
    for (auto& ware : services::DorvBoxes::getWares().values())
        if (ware) wares.push_back(std::move(ware));
    return wares;
}

QString suggestionKey(QStringView name) {
    QString key = name.toString().toLower();
    key.remove(u' ');
    return key;
}

WareList wareSuggestions(const WareList& wares, QStringView text) { return matching(wares, keysOf(wares), text); }

WareNameIndex::WareNameIndex() = default;
WareNameIndex::~WareNameIndex() = default;

void WareNameIndex::refresh() {
    const auto box = services::DorvBoxes::getWares();
    if (box.shared() != box_) {
        // The listener is dropped before the box it was made for is let go.
        listenable_.reset();
        box_ = box.shared();
        listenable_ = std::make_unique<dorv::BoxListenable>(box_);
        listenable_->addListener([this] { stale_ = true; });
        stale_ = true;
    }
    // A differing count forces a rebuild even when no change was heard of.
    if (!stale_ && box.length() == wares_.size()) return;
    wares_ = allWares();
    keys_ = keysOf(wares_);
    stale_ = false;
}

WareList WareNameIndex::suggestions(QStringView text) {
    if (text.isEmpty()) return {};
    refresh();
    return matching(wares_, keys_, text);
}

}  // namespace widgets
