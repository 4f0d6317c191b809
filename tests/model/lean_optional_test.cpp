#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "model/bill.h"
#include "model/lean_optional.h"
#include "model/record_error.h"

using namespace model;

namespace {

// The fields behave as std::optional does: set, none, compared, reset.
TEST(LeanOptional, ReadsAndWritesLikeAnOptional) {
    Apart<std::string> text;
    Packed<Number> number;
    Packed<double> real;
    Packed<DateTime> date;
    EXPECT_FALSE(text || number || real || date);
    EXPECT_TRUE(text == std::nullopt && real == std::nullopt);
    EXPECT_EQ(text.value_or("none"), "none");
    EXPECT_THROW(number.value(), std::bad_optional_access);

    text = "چای";
    number = 0;
    real = 0.0;
    date = DateTime{0, true};
    EXPECT_TRUE(text && number && real && date);
    EXPECT_EQ(*text, "چای");
    EXPECT_TRUE(text == "چای");
    EXPECT_TRUE(number->isWhole());
    EXPECT_EQ(real.value_or(5.0), 0.0);
    EXPECT_EQ(date->micros, 0);

    number = 2.5;
    EXPECT_FALSE(number->isWhole());
    text = std::optional<std::string>();
    real.reset();
    EXPECT_FALSE(text || real);
    const std::optional<Number> plain = number;
    EXPECT_EQ(plain, Number(2.5));
}

// A copy shares nothing with its original that a change could reach,
// however the value is held.
TEST(LeanOptional, CopiesAreValues) {
    Bill original;
    original.user = User::getDefaultUser();
    original.customer = User::getDefaultUser();
    original.type = "sale";
    original.discount = 10;
    Bill copy = original;
    copy.user->name = "changed";
    copy.customer->name = "changed";
    copy.type->append("s");
    copy.discount = 20;
    EXPECT_EQ(original.user->name, "ناشناس");
    EXPECT_EQ(original.customer->name, "ناشناس");
    EXPECT_EQ(original.type, "sale");
    EXPECT_EQ(*original.discount, Number(10));
    copy.user.reset();
    copy.customer.reset();
    EXPECT_TRUE(original.user && original.customer);
    copy = original;
    EXPECT_EQ(copy.user->name, "ناشناس");
    EXPECT_EQ(copy.customer->name, "ناشناس");
    // A shared value set again, emplaced or assigned to itself stays apart.
    copy.type = "cost";
    copy.customer.emplace(User::getDefaultUser()).lastName = "changed";
    copy = copy;
    EXPECT_EQ(original.type, "sale");
    EXPECT_FALSE(original.customer->lastName);
    EXPECT_EQ(copy.type, "cost");
}

// The value a packed field keeps for "none" is refused when set, so it can
// never turn a typed value into a missing one.
TEST(LeanOptional, RefusesTheValueThatStandsForNone) {
    constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
    Packed<Number> number;
    Packed<DateTime> date;
    Packed<int64_t> whole;
    EXPECT_THROW((date = DateTime{kLeast, false}), RecordError);
    EXPECT_THROW(whole = kLeast, RecordError);
    Packed<std::string> text;
    EXPECT_THROW(text = std::string("\xFF\xFE\xFF", 3), RecordError);
    EXPECT_FALSE(date || whole || text);
    text = "";
    EXPECT_TRUE(text && text->empty());
    text = "\xFF";
    EXPECT_EQ(*text, "\xFF");
    whole = kLeast + 1;
    EXPECT_EQ(*whole, kLeast + 1);
    // Any NaN arithmetic makes is an ordinary value, not none.
    Packed<double> real = std::nan("");
    EXPECT_TRUE(real);
    real = -std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(real);
    number = kLeast + 1;
    EXPECT_EQ(number->whole(), kLeast + 1);
}

// A packed date keeps its flag everywhere and its microseconds within
// ±2^61 of 1970; further out it keeps the whole milliseconds toward the past,
// as the store does, up to the store's own range.
TEST(LeanOptional, PacksEveryDateTheStoreCanHold) {
    constexpr int64_t kNear = int64_t{1} << 61;
    constexpr int64_t kFar = 8'640'000'000'000'000 * 1000;  // the store's last date, in microseconds
    struct Case {
        int64_t micros;
        bool keepsMicros;
    };
    const Case cases[] = {
        {0, true},
        {1, true},
        {-1, true},
        {1710930909120123, true},
        {-1710930909120123, true},
        {kNear - 1, true},
        {-kNear + 1, true},
        {kNear, false},
        {kNear + 999, false},
        {-kNear - 1, false},
        {kFar, false},
        {-kFar, false},
        {kFar + 999, false},
    };
    for (const Case& c : cases) {
        for (const bool utc : {false, true}) {
            const DateTime given{c.micros, utc};
            const DateTime expected{c.keepsMicros ? c.micros : given.millis() * 1000, utc};
            Packed<DateTime> date = given;
            ASSERT_TRUE(date) << c.micros;
            EXPECT_EQ(*date, expected) << c.micros << " " << utc;
            EXPECT_EQ(date->millis(), given.millis()) << c.micros;
        }
    }
    for (const int64_t beyond : {kFar + 1000, -kFar - 1, std::numeric_limits<int64_t>::max()}) {
        Packed<DateTime> date = DateTime{0, false};
        EXPECT_THROW((date = DateTime{beyond, true}), RecordError) << beyond;
        EXPECT_EQ(*date, (DateTime{0, false}));
    }
}

// An empty list is shared by every field that holds one; changing it
// through one field must reach no other, and empty stays apart from none.
TEST(LeanOptional, AnEmptyListIsSharedUntilChanged) {
    Bill a, b;
    EXPECT_TRUE(a.billCashes && a.billCashes->empty());
    a.billCashes->push_back(5);
    EXPECT_TRUE(std::as_const(b).billCashes->empty());
    Bill copy = a;
    copy.billCashes->push_back(2.5);
    EXPECT_EQ(*a.billCashes, std::vector<Number>{5});
    a.billCashes = std::vector<Number>{};
    EXPECT_TRUE(a.billCashes && a.billCashes->empty());
    EXPECT_EQ(copy.billCashes->size(), 2u);
    a.billCashes.reset();
    EXPECT_FALSE(a.billCashes);
    EXPECT_TRUE(b.billCashes);
    b = copy;
    copy.billCashes.reset();
    EXPECT_EQ(b.billCashes->size(), 2u);
}

TEST(LeanOptional, KeepsRecordsSmall) {
    EXPECT_EQ(sizeof(Apart<User>), sizeof(void*));
    EXPECT_EQ(sizeof(Shared<User>), sizeof(void*));
    EXPECT_EQ(sizeof(Packed<double>), sizeof(double));
    EXPECT_EQ(sizeof(Packed<Number>), sizeof(int64_t));
    EXPECT_EQ(sizeof(PackedId), 2 * sizeof(int64_t));
    EXPECT_EQ(sizeof(Packed<DateTime>), sizeof(int64_t));
    EXPECT_EQ(sizeof(Packed<int64_t>), sizeof(int64_t));
    EXPECT_EQ(sizeof(Packed<std::string>), sizeof(std::string));
    EXPECT_EQ(sizeof(LeanList<Cheque>), sizeof(void*));
}

}  // namespace
