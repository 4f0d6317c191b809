#pragma once

namespace common {

// Where a payable stands (a bill's or a book account's): still owed, settled,
// or overpaid.
enum class Balance { owed, settled, overpaid };

// The payable is judged as it is shown (addSeparator's whole units), so its
// colour and its figure always agree: a remainder shown as ۰ is settled,
// whether it is a floating-point crumb or a fraction of a unit.
Balance balanceOf(double payable);

}  // namespace common
