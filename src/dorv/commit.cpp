#include "commit.h"

#include "box.h"

namespace dorv {

void commitAcross(std::vector<BoxWrites> writes) {
    for (auto& w : writes) {
        if (!w.puts.empty()) w.box->putAll(w.puts);
        if (!w.deletes.empty()) w.box->deleteAll(w.deletes);
    }
}

}  // namespace dorv
