#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/purchase.h"
#include "model/ware.h"
#include "services/lists/record_scan.h"

namespace bill {

class WareNameIndex;

// A ware whose stock a save changes: the record as stored and the record to
// store in its place, which differs only in its quantity.
struct StockChange {
    std::shared_ptr<const model::Ware> stored;
    std::shared_ptr<const model::Ware> updated;
    // Taken while the box held `stored`: once the update replaces it, the
    // stored record is in no box and no longer knows its key.
    std::optional<dorv::Key> key;
};

// The stock movements of one save, line by line, in the order they were
// taken. A bill's line names every ware of exactly its name and serial (a
// missing serial on either side counts as the empty text); a book account's
// line names every ware of its name, whatever the serial. A line naming none
// moves nothing. Stock has no lower bound.
class StockMoves {
public:
    enum class Direction { intoStock, outOfStock };
    enum class MatchBy { nameAndSerial, name };

    explicit StockMoves(MatchBy match = MatchBy::nameAndSerial) : match_(match) {}

    void add(const model::Purchase& line, Direction direction);
    bool empty() const { return moves_.empty(); }

    // The wares whose quantity ends different, each once with its final
    // quantity, in key order. Each ware's quantity is moved by its lines in
    // the order they were taken, so it ends exactly where writing it once per
    // line would have left it. One walk over the wares finds them through an
    // index of the names and serials the lines use.
    std::vector<StockChange> applyTo(const lists::RecordScan<model::Ware>& wares) const;
    // The same, the wares found through the index of their names.
    std::vector<StockChange> applyTo(const WareNameIndex& wares) const;

private:
    struct Move {
        std::string name;
        std::string serial;
        model::Number quantity;
        Direction direction;
    };
    // The wares each move names, as places among `matched`, which are in key order.
    std::vector<StockChange> changesOf(const std::vector<std::vector<std::size_t>>& named,
                                       const std::vector<std::shared_ptr<const model::Ware>>& matched) const;

    MatchBy match_;
    std::vector<Move> moves_;
};

}  // namespace bill
