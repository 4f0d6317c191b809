#pragma once

namespace services::box_names {

// The eleven boxes, in the order start-up opens them. "Note_db" is folded to
// "note_db" by the store, as every name is.
inline constexpr const char* kShop = "shop_db";
inline constexpr const char* kWares = "ware_db";
inline constexpr const char* kCustomers = "customer_db";
inline constexpr const char* kBills = "bill_db";
inline constexpr const char* kLedgers = "credit_db";
inline constexpr const char* kNotes = "Note_db";
inline constexpr const char* kBugs = "bug_db";
inline constexpr const char* kNotices = "notice_db";
inline constexpr const char* kUsers = "user_db";
inline constexpr const char* kExpenses = "expense_db";
inline constexpr const char* kPrintSettings = "print_settings";

}  // namespace services::box_names
