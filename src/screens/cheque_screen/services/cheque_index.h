#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "cheque_tools.h"
#include "services/boxes.h"

namespace cheque {

// The cheque list's prepared cheques, kept from one rebuild to the next. The
// boxes hand out the same record until it is stored anew, so a rebuild walks
// the boxes and takes over what it prepared for every record it has met
// before; only new and changed records have their cheques gathered, their
// names folded and their keys made again.
class ChequeIndex {
public:
    // The cheques of the list, each once: those of the bills in the given
    // order, then those of each book account, less an account's copy of a
    // cheque that the bill box holds on the same bill under the same payment
    // id, so the bill of the bill box stands for it.
    ChequeSearch rebuild(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers);
    // The same over the bill and book-account boxes, in their key order.
    ChequeSearch rebuild(const services::Boxes& boxes);

    // How many records have their cheques prepared.
    std::size_t preparedRecords() const { return prepared_.size(); }

private:
    using Entry = ChequeSearch::Entry;
    using Block = ChequeSearch::Block;
    struct SameSource;
    struct SourceHash;

    struct Prepared {
        std::shared_ptr<const void> record;  // kept, so no other record takes its address
        std::shared_ptr<const Block> cheques;
        uint64_t seen = 0;
    };

    // Collects the searches' parts during one rebuild.
    struct Walk {
        std::vector<std::shared_ptr<const Block>> blocks;
        std::vector<const Entry*> entries;
    };

    template <class Record>
    void add(Walk& walk, const std::shared_ptr<const Record>& record);
    ChequeSearch finish(Walk walk);

    std::unordered_map<const void*, Prepared> prepared_;
    uint64_t generation_ = 0;
};

}  // namespace cheque
