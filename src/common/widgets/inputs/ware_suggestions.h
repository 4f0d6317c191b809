#pragma once

#include <QString>
#include <QStringView>
#include <memory>
#include <vector>

#include "model/ware.h"

namespace dorv {
class BoxImpl;
class BoxListenable;
}  // namespace dorv

namespace widgets {

using WareList = std::vector<std::shared_ptr<const model::Ware>>;

// Every ware of "ware_db" in the box's key order: what the custom order page
// is opened with and what the name suggestions search. Throws when the box
// is not open.
WareList allWares();

// A name as suggestions compare it: lower case, without the blank U+0020.
// Other spaces stay, the Persian half-space U+200C among them.
QString suggestionKey(QStringView name);

// The wares whose name contains the typed text, both compared by
// suggestionKey, in the order given. None for the empty text; a text of
// blanks alone matches every ware.
WareList wareSuggestions(const WareList& wares, QStringView text);

// The stored wares with their names made ready for comparing, kept until the
// ware box changes (a change it hears of, another count of wares or a box
// opened anew), so that a keystroke scans ready names instead of reading the
// box and converting every name again.
class WareNameIndex {
public:
    WareNameIndex();
    ~WareNameIndex();
    WareNameIndex(const WareNameIndex&) = delete;
    WareNameIndex& operator=(const WareNameIndex&) = delete;

    // As wareSuggestions over allWares(); throws when the box is not open.
    WareList suggestions(QStringView text);
    // Makes the names ready ahead of the first keystroke.
    void refresh();

private:

    std::shared_ptr<dorv::BoxImpl> box_;
    std::unique_ptr<dorv::BoxListenable> listenable_;
    bool stale_ = true;
    WareList wares_;
    std::vector<QString> keys_;
};

}  // namespace widgets
