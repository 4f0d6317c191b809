#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include "model/ware.h"

class QPainter;

namespace ware {

// What the list hands one tile: the ware, its colours and marks.
struct TileState {
    const model::Ware* ware = nullptr;
    QColor accent;             // deep purple for the shown ware, else the main colour
    bool highlighted = false;  // the shown ware
    bool selected = false;
    QString number;            // the list row's place, from 1
    QString currency;          // the symbol beside the prices
};

inline const QColor kMainColor{0x37, 0x62, 0x81};
inline const QColor kShownColor{0x67, 0x3A, 0xB7};  // deep purple

// The discount badge over the struck price, and the final price on a black
// badge with the currency symbol: in the grid and modern tiles and the
// details panels.
class PriceHolder final : public QWidget {
    Q_OBJECT
public:
    PriceHolder(const model::Ware& ware, QString currency, QWidget* parent = nullptr);

    // Draws into the rect from its top; returns the height used.
    static int paint(QPainter& painter, const QRect& rect, const model::Ware& ware, const QString& currency);
    static int height(const model::Ware& ware);
    static bool showsDiscount(const model::Ware& ware) { return ware.discount && *ware.discount > 0; }
    // The texts it shows, in Persian digits.
    static QString discountText(const model::Ware& ware);
    static QString finalPriceText(const model::Ware& ware);
    static QString struckPriceText(const model::Ware& ware);
    // The symbol beside the black badge.
    const QString& currency() const { return currency_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    model::Ware ware_;
    QString currency_;
};

// The "list" style: a full-width row with number, name, group, stock and price.
class WareTile {
public:
    static constexpr int kHeight = 74;
    static constexpr int kTrailingWidth = 300;  // narrower rows show no stock and price
    static void paint(QPainter& painter, const QRect& rect, const TileState& state);
    // "12.0  کیلو گرم": the quantity in plain decimals, as the row shows it.
    static QString quantityText(const model::Ware& ware);
    // The red badge beside the price: "%5" on a Persian row, "5%" on an English one.
    static QString discountText(const model::Ware& ware);
};

// The "grid" style: a card 150 wide with a square picture.
class CatalogTile {
public:
    static constexpr int kWidth = 150;
    static constexpr int kHeight = 290;
    static void paint(QPainter& painter, const QRect& rect, const TileState& state);
};

// The "modern" style: picture, texts and stock, laid out by the width.
class WareTileModern {
public:
    static constexpr int kCompactBelow = 400;
    static constexpr int kVeryNarrowBelow = 250;  // no picture, group, stock or price
    static int height(int width);
    static void paint(QPainter& painter, const QRect& rect, const TileState& state);
    static QString stockText(const model::Ware& ware);
};

}  // namespace ware
