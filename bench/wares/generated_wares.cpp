/*
 * Builds a list of made-up wares from a seeded random engine, with gaps, repeats and two scripts
 * for searches, sorts and filters to meet. One engine feeds all fields in turn, so a draw added,
 * dropped or moved changes the values that follow it under the same seed. Each ware is finished
 * before it enters the list and is shared as const from then on.
 */
#include "generated_wares.h"

#include <array>
#include <memory>
#include <random>
#include <string>

#include "model/ware.h"

namespace ware_bench {

namespace {

const std::array<const char*, 16> kPersianWords{
    "چای", "قند", "برنج", "روغن", "شکر", "ماکارونی", "پنیر", "ماست",
    "زعفران", "نمک", "عدس", "لوبیا", "کره", "شیر", "دفتر", "خودکار"};
const std::array<const char*, 16> kLatinWords{
    "Table", "Chair", "Lamp", "Pencil", "Paper", "Cable", "Screw", "Bolt",
    "Glass", "Plate", "Brush", "Paint", "Tape", "Glue", "Nail", "Hammer"};
const std::array<const char*, 8> kDescriptions{
    "وارداتی درجه یک", "تولید داخل", "Made in Germany", "بسته بندی جدید",
    "pack of 12", "کیفیت بالا", "فروش ویژه", "original"};

// The LL on the first factor makes the whole product 64-bit; 31,536,000,000,000 does not fit a
// 32-bit int.
constexpr int64_t kYearMicros = 365LL * 24 * 3600 * 1000000;
constexpr int64_t kStart = 1640995200LL * 1000000;  // 2022-01-01

}  // namespace

ware::WareList generatedWares(std::size_t n, uint64_t seed) {
    std::mt19937_64 random(seed);
    const auto below = [&](uint64_t bound) { return random() % bound; };
    // The draw is 0 to 99, so 60 percent holds for 0 to 59.
    const auto chance = [&](int percent) { return below(100) < uint64_t(percent); };

    ware::WareList out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        model::Ware w;
        const bool persian = chance(60);
        const auto& words = persian ? kPersianWords : kLatinWords;
        w.wareName = std::string(words[below(words.size())]) + " " + words[below(words.size())] + " " +
                     std::to_string(below(1000));
        w.unit = "piece";
        // Numbers 0 to 39 in each script give up to 80 groups. The bench's group workload asks for
        // a Persian one by this exact spelling.
        w.category = (persian ? "گروه " : "Group ") + std::to_string(below(40));
        if (chance(50)) w.description = kDescriptions[below(kDescriptions.size())];
        if (chance(70)) w.serial = "SN-" + std::to_string(100000 + below(900000));
        w.cost = int64_t(1000 * (1 + below(500)));
        w.sale = int64_t(1500 * (1 + below(500)));
        if (chance(30)) w.sale2 = int64_t(1200 * (1 + below(500)));
        // Quarters up to 249,999.75, which a double holds exactly, as it does the eighths in the
        // quantity.
        if (chance(20)) w.sale3 = double(below(1000000)) / 4;
        w.saleIndex = int64_t(below(3));
        if (chance(30)) w.discount = double(below(40));
        w.quantity = chance(80) ? model::Number(int64_t(below(500))) : model::Number(double(below(5000)) / 8);
        w.date = model::DateTime{kStart + int64_t(below(3 * kYearMicros)), false};
        // Counted from the ware's own date, so a change never comes before the creation.
        if (chance(90))
            w.modifiedDate = model::DateTime{w.date->micros + int64_t(below(kYearMicros)), false};
        else
            w.modifiedDate.reset();
        // Drawn independently for each ware, so several can share a place.
        if (chance(95)) w.sortIndex = int64_t(below(n));
        if (chance(60)) {
            std::vector<std::string> tags;
            // The count, 1 to 3, is drawn once as the loop starts; one ware can get the same tag
            // twice.
            for (uint64_t t = below(3) + 1; t > 0; --t) tags.push_back("tag" + std::to_string(below(120)));
            w.tags = std::move(tags);
        }
        w.wareID = "w" + std::to_string(i);
        out.push_back(std::make_shared<const model::Ware>(std::move(w)));
    }
    return out;
}

}  // namespace ware_bench
