/*
 * Checks that Packed<Number> and PackedId give back exactly what was put in, and that they store a
 * value apart only when the compact form cannot hold it. Each table row names a value and says
 * whether it should live apart; the parameterized tests take every row through copying, moving and
 * assigning over an older value. The plain tests then check that none stays distinct from real
 * values such as the empty text. Together the tables mark the borders of the compact forms, so a
 * change of layout has to change the rows as well.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "model/lean_optional.h"
#include "support/case_names.h"

using namespace model;

namespace {

// What a Number is, bit for bit: whether it is whole, and its bits.
std::pair<bool, uint64_t> bitsOf(const Number& n) {
    // Comparing values would not do: 0.0 equals -0.0, and a NaN does not equal even itself. The
    // flag keeps whole 5 and real 5.0 apart.
    return {n.isWhole(), n.isWhole() ? static_cast<uint64_t>(n.whole()) : std::bit_cast<uint64_t>(n.toDouble())};
}

struct NumberCase {
    const char* name;
    Number value;
    // What holder().apart() must answer once the value is stored.
    bool apart;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

double nanWithBits(uint64_t bits) { return std::bit_cast<double>(bits); }

// Wholes fit the word from -2^50 to 2^50 - 1, and the rows sit on both sides of each border. Reals
// fit at any size, infinities included, so real 2^53 stays in the word while whole 2^53 does not.
// Every NaN here lives apart, whatever its bits, so none can be mistaken for another kind of
// content.
const std::vector<NumberCase> kNumberCases = {
    {"whole zero", Number(0), false},
    {"whole minus one", Number(-1), false},
    {"largest whole in the word", Number((int64_t{1} << 50) - 1), false},
    {"smallest whole in the word", Number(-(int64_t{1} << 50)), false},
    {"whole just above the word", Number(int64_t{1} << 50), true},
    {"whole just below the word", Number(-(int64_t{1} << 50) - 1), true},
    {"whole 2^53", Number(int64_t{1} << 53), true},
    {"whole minus 2^53", Number(-(int64_t{1} << 53)), true},
    {"smallest int64", Number(std::numeric_limits<int64_t>::min()), true},
    {"largest int64", Number(std::numeric_limits<int64_t>::max()), true},
    {"real zero", Number(0.0), false},
    {"real minus zero", Number(-0.0), false},
    {"real fraction", Number(1234.5678), false},
    {"real 2^53", Number(9007199254740992.0), false},
    {"real minus 2^53", Number(-9007199254740992.0), false},
    {"smallest subnormal", Number(std::numeric_limits<double>::denorm_min()), false},
    {"largest real", Number(std::numeric_limits<double>::max()), false},
    {"infinity", Number(std::numeric_limits<double>::infinity()), false},
    {"minus infinity", Number(-std::numeric_limits<double>::infinity()), false},
    {"quiet NaN", Number(std::numeric_limits<double>::quiet_NaN()), true},
    {"negative NaN as x86 makes it", Number(nanWithBits(0xFFF8'0000'0000'0000)), true},
    {"NaN with the bits of none", Number(nanWithBits(0x7FF4'0000'0000'A5A5)), true},
    {"NaN with the bits of a whole", Number(nanWithBits(0xFFF8'0000'0000'0007)), true},
    {"NaN with the bits of a pointer", Number(nanWithBits(0x7FF8'0000'1234'5678)), true},
};

class NumberHolding : public testing::TestWithParam<NumberCase> {};

// Every value comes back as it went in, through a copy, a move and an
// assignment over another value kept apart, and only what the word cannot
// hold lives apart.
TEST_P(NumberHolding, KeepsEveryValueBitForBit) {
    const NumberCase& c = GetParam();
    Packed<Number> field = c.value;
    ASSERT_TRUE(field.has_value());
    EXPECT_EQ(bitsOf(*field), bitsOf(c.value));
    EXPECT_EQ(field.holder().apart(), c.apart);

    // The starting value of over is the largest int64, which lives apart, so the assignment has to
    // replace separate storage even when the new value fits the word.
    Packed<Number> copy = field;
    Packed<Number> moved = std::move(copy);
    Packed<Number> over = Number(std::numeric_limits<int64_t>::max());
    over = moved;
    for (const Packed<Number>* f : {&moved, &over}) EXPECT_EQ(bitsOf(**f), bitsOf(c.value));
    // A moved-from field is none. This is the holder's own rule; a std::optional would still
    // report a value here.
    EXPECT_FALSE(copy.has_value());

    // Setting the field again after a reset must work as it did the first time, for both ways of
    // storing.
    field.reset();
    EXPECT_FALSE(field.has_value());
    field = c.value;
    EXPECT_EQ(bitsOf(*field), bitsOf(c.value));
}

INSTANTIATE_TEST_SUITE_P(Values, NumberHolding, testing::ValuesIn(kNumberCases), case_names::ByName());

// None stays none through copies and assignments over a value, and a whole
// number never reads as the real of the same value.
TEST(NumberHolding, NoneWholeAndRealStayApart) {
    const Packed<Number> none;
    const Packed<Number> whole = Number(5), real = Number(5.0);
    EXPECT_FALSE(none.has_value());
    EXPECT_TRUE(whole->isWhole());
    EXPECT_FALSE(real->isWhole());
    EXPECT_FALSE(whole == real);
    // One value is held in the word and the other apart, so none is assigned and moved over both
    // kinds of storage.
    for (const Number& held : {Number(5), Number(std::numeric_limits<int64_t>::max())}) {
        Packed<Number> copied = none, assigned = held, moved = held;
        assigned = none;
        moved = Packed<Number>();
        EXPECT_FALSE(copied.has_value() || assigned.has_value() || moved.has_value());
    }
}

struct IdCase {
    const char* name;
    // A std::string and not a char pointer, because one case has a zero byte inside.
    std::string text;
    bool apart;
};

// Three forms are covered. A lower-case id of 36 characters with its dashes in place is held as
// digits, except when its version digit is f. Other texts of up to 14 bytes are held as they are,
// and the rest live apart. Length counts bytes, not letters: the short Persian word has 5 letters
// but 10 bytes, and still fits.
const std::vector<IdCase> kIdCases = {
    {"canonical", "6a3f7c10-1f00-11ef-8a1b-0242ac120002", false},
    {"canonical of every digit", "01234567-89ab-cdef-0123-456789abcdef", false},
    {"canonical of all zeros", "00000000-0000-0000-0000-000000000000", false},
    {"version digit f", "6a3f7c10-1f00-f1ef-8a1b-0242ac120002", true},
    {"upper case", "6A3F7C10-1F00-11EF-8A1B-0242AC120002", true},
    {"one upper-case digit", "6a3f7c10-1f00-11ef-8a1b-0242ac12000A", true},
    {"braces", "{6a3f7c10-1f00-11ef-8a1b-0242ac120002}", true},
    {"35 characters", "6a3f7c10-1f00-11ef-8a1b-0242ac12000", true},
    {"37 characters", "6a3f7c10-1f00-11ef-8a1b-0242ac1200023", true},
    {"not hex", "6a3f7c10-1f00-11ef-8a1b-0242ac12000g", true},
    {"dash moved", "6a3f7c1-01f00-11ef-8a1b-0242ac120002", true},
    {"no dashes", "6a3f7c101f0011ef8a1b0242ac120002", true},
    {"empty", "", false},
    {"zero", "0", false},
    {"14 bytes", "bill-123456789", false},
    {"15 bytes", "bill-1234567890", true},
    {"Persian", "شناسه", false},
    {"long Persian", "شناسه‌ی فاکتور فروش", true},
    {"a zero byte inside", std::string("a\0b", 3), false},
};

void PrintTo(const IdCase& c, std::ostream* out) { *out << c.name; }

class IdHolding : public testing::TestWithParam<IdCase> {};

// Every text comes back exactly, compares equal to itself alone, and only
// what fits neither the digits nor the 14 bytes lives apart.
TEST_P(IdHolding, GivesEveryTextBackExactly) {
    const IdCase& c = GetParam();
    PackedId field = c.text;
    ASSERT_TRUE(field.has_value());
    EXPECT_EQ(*field, c.text);
    EXPECT_EQ(field.holder().apart(), c.apart);
    EXPECT_TRUE(field == c.text);
    // One added character catches a comparison that stops at the shorter length. The next check
    // differs from the first case only in its last digit.
    EXPECT_FALSE(field == c.text + "0");
    EXPECT_FALSE(field == std::string("6a3f7c10-1f00-11ef-8a1b-0242ac120003"));

    PackedId copy = field;
    PackedId moved = std::move(copy);
    // Forty characters fit neither compact form, so over starts with separate storage that the
    // assignment must replace.
    PackedId over = std::string(40, 'x');
    over = moved;
    for (const PackedId* f : {&moved, &over}) {
        EXPECT_EQ(**f, c.text);
        EXPECT_TRUE(*f == field);
    }
    EXPECT_FALSE(copy.has_value());
    // The added character can also change the form: 14 bytes are held in place and 15 apart, so
    // this compares fields that are stored differently.
    EXPECT_FALSE(field == PackedId(c.text + "0"));
    EXPECT_FALSE(field == PackedId());

    // Taken from a view of bytes that then change (as a load does), over a text apart and over none.
    std::string bytes = c.text;
    PackedId viewed = std::string(40, 'x');
    viewed = std::optional<std::string_view>(bytes);
    // Overwrites the bytes in place at the same length. A field that had kept the view instead of
    // copying would now read question marks.
    bytes.assign(bytes.size(), '?');
    EXPECT_EQ(*viewed, c.text);
    EXPECT_EQ(viewed.holder().apart(), c.apart);
    EXPECT_TRUE(viewed == field);
    // An empty optional view clears the field; it does not store an empty text.
    viewed = std::optional<std::string_view>();
    EXPECT_FALSE(viewed.has_value());
}

INSTANTIATE_TEST_SUITE_P(Texts, IdHolding, testing::ValuesIn(kIdCases), case_names::ByName());

// None is not the empty text, and stays none through copies and
// assignments over a text.
TEST(IdHolding, NoneIsNotTheEmptyText) {
    const PackedId none;
    const PackedId empty = std::string();
    EXPECT_FALSE(none.has_value());
    EXPECT_TRUE(empty.has_value());
    EXPECT_FALSE(none == empty);
    EXPECT_FALSE(none == std::string());
    // One text for each way of storing: short bytes, id digits, and apart.
    for (const std::string& held : {std::string("0"), kIdCases[0].text, std::string(40, 'x')}) {
        PackedId copied = none, assigned = held, moved = held;
        assigned = none;
        moved = PackedId();
        EXPECT_FALSE(copied.has_value() || assigned.has_value() || moved.has_value());
    }
}

}  // namespace
