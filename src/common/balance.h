#pragma once

namespace common {

// Where a payable stands (a bill's or a book account's): still owed, settled,
// or overpaid.
enum class Balance { owed, settled, overpaid };

// The payable is judged as it is shown, to the cent, so an account settled in
// full is never owed by a floating-point remainder; 0.01 is still owed.
Balance balanceOf(double payable);

}  // namespace common
