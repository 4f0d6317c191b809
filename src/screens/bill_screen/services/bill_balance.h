#pragma once

namespace bills {

// Where a bill's payable stands: still owed, settled, or overpaid.
enum class Balance { owed, settled, overpaid };

// The payable is judged as it is shown, to the cent, so a bill settled in
// full is never owed by a floating-point remainder; 0.01 is still owed.
Balance balanceOf(double payable);

}  // namespace bills
