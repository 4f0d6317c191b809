#pragma once

#include <QImage>

// The pictures of the home page: the four picture cards (opaque, saved as
// JPEG), the three small round cards' icons and the side bar's mark (on
// transparent ground). Each is drawn at twice the size it is shown.
namespace home_pictures {

// An open account book with a pen and coins: 400 x 400.
QImage ledger();
// Two invoices, one stamped paid, and a calculator: 600 x 400.
QImage invoices();
// Shelves of boxes, jars and bottles: 800 x 200.
QImage products();
// A row of customers with a shop awning: 800 x 200.
QImage customers();

// A wallet with a coin and arrows in and out: 200 x 200.
QImage expenseIcon();
// A cheque with its signature: 200 x 200.
QImage chequeIcon();
// Rising bars and a trend line: 200 x 200.
QImage analyticsIcon();

// The white brand mark, sized for the side bar's round logo.
QImage sideBarMark();

}  // namespace home_pictures
