#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "cheque_tools.h"
#include "services/boxes.h"

namespace cheque {

// The cheque list's prepared cheques, kept from one rebuild to the next. The
// boxes hand out the same record until it is stored anew, so a rebuild walks
// the boxes and takes over what it prepared for every record it has met
// before; only new and changed records have their cheques gathered and their
// keys made again. Only records that hold cheques are prepared: most bills
// hold none, and a record without cheques costs one place in the walk. The
// cheques of the records met in one rebuild lie side by side in one block,
// and the bill box's cheques stay in a table between rebuilds, so a rebuild
// after one record changed does no work per cheque beyond listing it.
class ChequeIndex {
public:
    // The cheques of the list, each once: those of the bills in the given
    // order, then those of each book account, less an account's copy of a
    // cheque that the bill box holds on the same bill under the same payment
    // id, so the bill of the bill box stands for it.
    ChequeSearch rebuild(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers);
    // The same in the storage of `replaced`, the search the new one replaces,
    // which is left empty, so a rebuild asks the system for no new memory.
    ChequeSearch rebuild(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers,
                         ChequeSearch& replaced);
    // The same over the bill and book-account boxes, in their key order.
    ChequeSearch rebuild(const services::Boxes& boxes);

    // How many records have their cheques prepared: those that hold any.
    std::size_t preparedRecords() const { return prepared_.size(); }

private:
    using Entry = ChequeSearch::Entry;
    using Block = ChequeSearch::Block;
    // A cheque of a bill is known by its bill and its payment id; its hash
    // sits beside it, so a table tells most cheques apart without reading them.
    struct Source {
        std::size_t hash;
        const Entry* entry;
    };
    struct SameSource {
        bool operator()(const Source& a, const Source& b) const;
    };
    struct SourceHash {
        std::size_t operator()(const Source& source) const { return source.hash; }
    };

    // One record's cheques: a run of `count` entries of a block from `first`.
    struct Prepared {
        std::shared_ptr<const void> record;  // kept, so no other record takes its address
        std::shared_ptr<const Block> block;  // none until the rebuild that met it first is done
        uint32_t first = 0;
        uint32_t count = 0;
        bool ofLedger = false;  // a book account's, whose cheques may be copies of a bill's
        uint64_t seen = 0;      // the last rebuild that found it by its address
    };
    // A record's place in one rebuild's walk, so that a record met in the
    // same place as in the last walk is taken over without reading it or
    // its entry in the table. The record is kept while a walk may take it
    // over: a record stored anew must not be mistaken for the one freed at
    // its address.
    struct Slot {
        std::shared_ptr<const void> record;
        Prepared* prepared = nullptr;  // none for a record without cheques
    };

    template <class Record>
    void add(const std::shared_ptr<const Record>& record);
    // Whether the record stands at the place of the last walk now reached, or
    // one place on; taken over if so.
    bool takeOver(const void* record);
    void begin(std::size_t records);
    void addAll(const std::vector<BillPtr>& bills, const std::vector<LedgerPtr>& ledgers);
    // The record's cheques gathered for the block of this rebuild; none when it holds none.
    template <class Record>
    Prepared* prepare(const std::shared_ptr<const Record>& record);
    void place(Slot slot);
    ChequeSearch finish(std::vector<const Entry*> entries = {});
    // Lets go of the records of the last walk that this one did not meet;
    // false when there were none.
    bool letGoUnmet();
    void letGoRecords(std::vector<const void*> unmet);
    // Prepares again, into this rebuild's block, the records left in a block
    // that more than half of its entries no longer stand for.
    void prepareAgainFromThinBlocks();
    void dropEmptyBlocks();
    void letGo(const Prepared& prepared);

    std::unordered_map<const void*, Prepared> prepared_;
    // Every cheque of the bill box, by its bill and payment id.
    std::unordered_multiset<Source, SourceHash, SameSource> billBox_;
    std::vector<std::shared_ptr<const Block>> blocks_;  // every block a prepared record lies in
    uint64_t generation_ = 0;
    // One rebuild's walk and the last one's, and which places of the last one this one met.
    std::vector<Slot> order_;
    std::vector<Slot> last_;
    std::vector<bool> lastMet_;
    std::size_t lastNext_ = 0;
    std::size_t listedCheques_ = 0;  // of this walk, copies included
    // The records first met in this walk, which wait for its block.
    std::vector<Prepared*> fresh_;
    std::vector<HeldCheque> freshCheques_;  // their storage kept from one rebuild to the next
};

}  // namespace cheque
