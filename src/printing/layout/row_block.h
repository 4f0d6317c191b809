#pragma once

#include <vector>

#include "block.h"

namespace printing {

// How much of a row's width one item takes.
struct ItemWidth {
    enum class Kind { natural, fixed, share };
    Kind kind = Kind::natural;
    qreal value = 0;  // points for fixed, a weight for share

    static ItemWidth natural() { return {}; }
    static ItemWidth fixed(qreal points) { return {Kind::fixed, points}; }
    static ItemWidth share(qreal weight) { return {Kind::share, weight}; }
};

struct RowItem {
    BlockPtr block;
    ItemWidth width = ItemWidth::natural();
};

enum class MainAxis { start, center, spaceBetween, spaceEvenly };
enum class CrossAxis { top, center };

// Items side by side, the first at the right. Fixed items take their width,
// natural items their content's width (all of them shrinking in proportion
// when they do not fit, so long texts wrap), and shared items split what is
// left by weight; free room is placed as the main axis says.
class RowBlock final : public Block {
public:
    RowBlock(std::vector<RowItem> items, MainAxis main = MainAxis::start, CrossAxis cross = CrossAxis::top,
             qreal spacing = 0);

    Laid lay(qreal width) const override;
    qreal naturalWidth() const override;

private:
    std::vector<qreal> widths(qreal width) const;

    std::vector<RowItem> items_;
    MainAxis main_;
    CrossAxis cross_;
    qreal spacing_;
};

}  // namespace printing
