#pragma once

#include <atomic>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "dorv/encoding_limits.h"
#include "dorv/shared_values.h"
#include "id_text_holder.h"
#include "iso_date.h"
#include "number.h"
#include "number_holder.h"
#include "record_error.h"

namespace model {

// An optional record field that takes less room than std::optional: the
// shop holds hundreds of thousands of records in memory, most of their
// fields empty. It reads and writes like std::optional and copies like a
// value; `Holder` decides where the value lives (see Apart and Packed).
// A holder that keeps its value encoded, with no T to point at: it gives
// the value by copy (`load`) and tells whether there is one (`has`).
template <class Holder>
concept EncodingHolder = requires(const Holder& h) {
    { h.has() } -> std::same_as<bool>;
    h.load();
};

// An optional record field that takes less room than std::optional: the
// shop holds hundreds of thousands of records in memory, most of their
// fields empty. It reads and writes like std::optional and copies like a
// value; `Holder` decides where the value lives (see Apart and Packed). The
// value of an encoding holder is read by copy: `*field` is a const T, and a
// change is made by assigning to the field.
template <class T, class Holder>
class LeanOptional {
    template <class U>
    static constexpr bool kForeign = !std::is_same_v<std::decay_t<U>, LeanOptional> &&
                                     !std::is_same_v<std::decay_t<U>, std::nullopt_t> &&
                                     !std::is_same_v<std::decay_t<U>, std::optional<T>>;
    static constexpr bool kEncoded = EncodingHolder<Holder>;

    // What `->` gives for an encoded value: a copy that lives to the end of
    // the expression.
    struct Arrow {
        const T value;
        const T* operator->() const { return &value; }
    };

public:
    using value_type = T;

    LeanOptional() = default;
    LeanOptional(std::nullopt_t) {}  // NOLINT(implicit)
    template <class U = T>
        requires std::is_constructible_v<T, U&&> && kForeign<U>
    LeanOptional(U&& value) {  // NOLINT(implicit)
        holder_.set(T(std::forward<U>(value)));
    }
    LeanOptional(const std::optional<T>& value) {  // NOLINT(implicit)
        if (value) holder_.set(T(*value));
    }
    LeanOptional(std::optional<T>&& value) {  // NOLINT(implicit)
        if (value) holder_.set(std::move(*value));
    }
    // A field around a holder made elsewhere (a value shared between records).
    explicit LeanOptional(Holder holder) : holder_(std::move(holder)) {}

    LeanOptional& operator=(std::nullopt_t) {
        holder_.reset();
        return *this;
    }
    LeanOptional& operator=(const std::optional<T>& value) {
        if (value)
            holder_.set(T(*value));
        else
            holder_.reset();
        return *this;
    }
    LeanOptional& operator=(std::optional<T>&& value) {
        if (value)
            holder_.set(std::move(*value));
        else
            holder_.reset();
        return *this;
    }
    template <class U = T>
        requires std::is_constructible_v<T, U&&> && kForeign<U>
    LeanOptional& operator=(U&& value) {
        holder_.set(T(std::forward<U>(value)));
        return *this;
    }
    // A text the holder takes from a view, making no T when it keeps the
    // text in another form (an id packed from the store's bytes).
    LeanOptional& operator=(const std::optional<std::string_view>& text)
        requires requires(Holder& h, std::string_view v) { h.set(v); }
    {
        if (text)
            holder_.set(*text);
        else
            holder_.reset();
        return *this;
    }

    bool has_value() const {
        if constexpr (kEncoded)
            return holder_.has();
        else
            return holder_.get() != nullptr;
    }
    explicit operator bool() const { return has_value(); }

    decltype(auto) operator*() const {
        if constexpr (kEncoded)
            return static_cast<const T>(holder_.load());
        else
            return static_cast<const T&>(*holder_.get());
    }
    T& operator*()
        requires(!kEncoded)
    {
        return *holder_.get();
    }
    auto operator->() const {
        if constexpr (kEncoded)
            return Arrow{holder_.load()};
        else
            return static_cast<const T*>(holder_.get());
    }
    T* operator->()
        requires(!kEncoded)
    {
        return holder_.get();
    }

    decltype(auto) value() const {
        if (!has_value()) throw std::bad_optional_access();
        return **this;
    }
    template <class U>
    T value_or(U&& fallback) const {
        return has_value() ? **this : static_cast<T>(std::forward<U>(fallback));
    }

    void reset() { holder_.reset(); }
    template <class... Args>
    decltype(auto) emplace(Args&&... args) {
        holder_.set(T(std::forward<Args>(args)...));
        return **this;
    }

    // The value as a plain optional, for code written for one.
    operator std::optional<T>() const {  // NOLINT(implicit)
        return has_value() ? std::optional<T>(**this) : std::nullopt;
    }

    friend bool operator==(const LeanOptional& a, std::nullopt_t) { return !a.has_value(); }
    friend bool operator==(const LeanOptional& a, const LeanOptional& b) {
        if constexpr (requires { a.holder_.sameValue(b.holder_); })
            return a.holder_.sameValue(b.holder_);
        else
            return a.has_value() && b.has_value() ? *a == *b : a.has_value() == b.has_value();
    }
    friend bool operator==(const LeanOptional& a, const std::optional<T>& b) {
        return a.has_value() && b.has_value() ? *a == *b : a.has_value() == b.has_value();
    }
    template <class U>
        requires kForeign<U>
    friend bool operator==(const LeanOptional& a, const U& value) {
        if constexpr (requires { a.holder_.equals(value); })
            return a.has_value() && a.holder_.equals(value);
        else
            return a.has_value() && *a == value;
    }
    // Ordered as std::optional orders: none first.
    friend bool operator<(const LeanOptional& a, const LeanOptional& b)
        requires requires(const T& x) { x < x; }
    {
        return b.has_value() && (!a.has_value() || *a < *b);
    }

    const Holder& holder() const { return holder_; }

private:
    Holder holder_;
};

// The value on the heap, behind one pointer: for large values and texts
// that are usually missing.
template <class T>
class HeapHolder {
public:
    HeapHolder() = default;
    HeapHolder(const HeapHolder& other) : p_(other.p_ ? std::make_unique<T>(*other.p_) : nullptr) {}
    HeapHolder(HeapHolder&&) noexcept = default;
    HeapHolder& operator=(const HeapHolder& other) {
        if (this != &other) p_ = other.p_ ? std::make_unique<T>(*other.p_) : nullptr;
        return *this;
    }
    HeapHolder& operator=(HeapHolder&&) noexcept = default;
    ~HeapHolder() = default;

    const T* get() const { return p_.get(); }
    T* get() { return p_.get(); }
    void set(T&& value) {
        if (p_)
            *p_ = std::move(value);
        else
            p_ = std::make_unique<T>(std::move(value));
    }
    void reset() { p_.reset(); }

private:
    std::unique_ptr<T> p_;
};

// The value in one node that every copy of the field points to, with a
// count of its holders (atomic, so records copied on several threads at once
// count right, as with std::shared_ptr). Changing the value through one
// holder while others hold it too gives that holder a copy of its own first,
// so a change to one record never reaches another. A reference taken from a
// mutable access is the holder's own only until the holder is next copied.
template <class T>
class SharedHolder {
    struct Node {
        explicit Node(T&& v) : value(std::move(v)) {}
        mutable std::atomic<std::size_t> refs{1};
        T value;
    };

public:
    SharedHolder() = default;
    SharedHolder(const SharedHolder& other) : node_(other.node_) { retain(node_); }
    SharedHolder(SharedHolder&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    SharedHolder& operator=(const SharedHolder& other) {
        retain(other.node_);
        release(std::exchange(node_, other.node_));
        return *this;
    }
    SharedHolder& operator=(SharedHolder&& other) noexcept {
        if (this != &other) release(std::exchange(node_, std::exchange(other.node_, nullptr)));
        return *this;
    }
    ~SharedHolder() { release(node_); }

    const T* get() const { return node_ ? &node_->value : nullptr; }
    T* get() {
        if (node_ && !unique()) *this = SharedHolder(new Node(T(node_->value)));
        return node_ ? &node_->value : nullptr;
    }
    void set(T&& value) {
        if (node_ && unique())
            node_->value = std::move(value);
        else
            *this = SharedHolder(new Node(std::move(value)));
    }
    void reset() { release(std::exchange(node_, nullptr)); }

    // Whether both hold the very same value, not merely an equal one.
    bool sameAs(const SharedHolder& other) const { return node_ == other.node_; }

    // A new node holding `value`, with one reference for the caller.
    static const void* make(T&& value) { return new Node(std::move(value)); }
    // The holder of a node from `make` or a table of kind kKind, taking over
    // the caller's reference.
    static SharedHolder adopt(const void* node) {
        return SharedHolder(static_cast<Node*>(const_cast<void*>(node)));
    }

private:
    explicit SharedHolder(Node* node) : node_(node) {}

    bool unique() const { return node_->refs.load(std::memory_order_acquire) == 1; }
    static void retain(const Node* node, std::size_t count = 1) {
        if (node) node->refs.fetch_add(count, std::memory_order_relaxed);
    }
    static void release(const Node* node, std::size_t count = 1) {
        if (node && node->refs.fetch_sub(count, std::memory_order_acq_rel) == count) delete node;
    }

    Node* node_ = nullptr;

public:
    // How a load's table of shared values counts the nodes it keeps.
    static constexpr dorv::SharedKind kKind{
        [](const void* node, std::size_t count) { SharedHolder::retain(static_cast<const Node*>(node), count); },
        [](const void* node, std::size_t count) { SharedHolder::release(static_cast<const Node*>(node), count); }};
};

// Which value of T stands for "none" inside a Packed field: one no stored
// or typed value can be, since the store refuses numbers beyond ±2^53,
// numbers that are not finite and texts that are not UTF-8.
template <class T>
struct NoneOf;

template <>
struct NoneOf<double> {
    // A signalling NaN with a payload of its own: no arithmetic makes one.
    static constexpr uint64_t kBits = 0x7ff40000'0000a5a5;
    static double value() { return std::bit_cast<double>(kBits); }
    static bool is(double v) { return std::bit_cast<uint64_t>(v) == kBits; }
};

template <>
struct NoneOf<int64_t> {
    static int64_t value() { return std::numeric_limits<int64_t>::min(); }
    static bool is(int64_t v) { return v == std::numeric_limits<int64_t>::min(); }
};

// The byte 0xFF is never UTF-8: no text from the store, from JSON or from
// the interface can be this.
template <>
struct NoneOf<std::string> {
    static constexpr std::string_view kBytes{"\xFF\xFE\xFF", 3};
    static std::string value() { return std::string(kBytes); }
    static bool is(const std::string& s) { return s == kBytes; }
};

// The value in place, "none" being one value T never takes (NoneOf<T>).
template <class T>
class InPlaceHolder {
public:
    const T* get() const { return NoneOf<T>::is(v_) ? nullptr : &v_; }
    T* get() { return NoneOf<T>::is(v_) ? nullptr : &v_; }
    // The value that stands for none is refused rather than read back as
    // none: the store could not keep it either.
    void set(T&& value) {
        if (NoneOf<T>::is(value)) throw RecordError("a value out of the range a record can hold");
        v_ = std::move(value);
    }
    void reset() { v_ = NoneOf<T>::value(); }

private:
    T v_ = NoneOf<T>::value();
};

// A date in one word instead of two: the microseconds and the UTC flag
// share 64 bits. Every record holds several dates, most of them set. Dates
// within about 73,000 years of 1970 keep their microseconds; a date further
// out keeps whole milliseconds (toward the past), all that the store keeps
// of any date. A date beyond the store's range is refused, as the store
// would refuse it.
template <>
class InPlaceHolder<DateTime> {
public:
    bool has() const { return v_ != kNone; }
    DateTime load() const {
        if (v_ < kWide) return DateTime{v_ >> 1, (v_ & 1) != 0};
        const int64_t w = v_ - kWide;
        return DateTime{((w >> 1) - kMillisBias) * 1000, (w & 1) != 0};
    }
    void set(DateTime&& d) {
        const int64_t utc = d.isUtc ? 1 : 0;
        if (d.micros > -kNearMicros && d.micros < kNearMicros) {
            v_ = d.micros * 2 + utc;
            return;
        }
        const int64_t millis = d.millis();
        if (millis < -dorv::limits::kMaxDateMillis || millis > dorv::limits::kMaxDateMillis)
            throw RecordError("a value out of the range a record can hold");
        v_ = kWide + (millis + kMillisBias) * 2 + utc;
    }
    void reset() { v_ = kNone; }

private:
    // Near dates take the codes between -2^62 and 2^62, further dates those
    // from 2^62 up: their milliseconds, made positive, and the flag.
    static constexpr int64_t kNearMicros = int64_t{1} << 61;
    static constexpr int64_t kWide = int64_t{1} << 62;
    static constexpr int64_t kMillisBias = int64_t{1} << 55;
    static constexpr int64_t kNone = std::numeric_limits<int64_t>::min();

    int64_t v_ = kNone;
};

// A list that is nearly always empty but must tell empty from missing: an
// empty list points at one shared empty list, so only a list with entries
// takes room of its own. Changing the shared empty list through a field
// first gives the field a list of its own.
template <class List>
class EmptyListHolder {
public:
    EmptyListHolder() = default;
    EmptyListHolder(const EmptyListHolder& other) : p_(other.owns() ? new List(*other.p_) : other.p_) {}
    EmptyListHolder(EmptyListHolder&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    EmptyListHolder& operator=(EmptyListHolder other) noexcept {
        std::swap(p_, other.p_);
        return *this;
    }
    ~EmptyListHolder() { reset(); }

    const List* get() const { return p_; }
    List* get() {
        if (p_ == shared()) p_ = new List();
        return p_;
    }
    void set(List&& value) {
        if (value.empty()) {
            reset();
            p_ = shared();
        } else if (owns()) {
            *p_ = std::move(value);
        } else {
            p_ = new List(std::move(value));
        }
    }
    void reset() {
        if (owns()) delete p_;
        p_ = nullptr;
    }

private:
    static List* shared() {
        static List empty;
        return &empty;
    }
    bool owns() const { return p_ && p_ != shared(); }

    List* p_ = nullptr;
};

// A field that is usually missing: one pointer in the record.
template <class T>
using Apart = LeanOptional<T, HeapHolder<T>>;

// A value many records hold alike (a bill's customer, a line's unit): one
// pointer in each record, one value for all the records of a load that
// stored it alike, copied on change.
template <class T>
using Shared = LeanOptional<T, SharedHolder<T>>;

template <class M>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<Shared<T>> = true;

// The empty text, shared: the default of text fields that are set when read.
inline const Shared<std::string>& sharedEmptyText() {
    static const Shared<std::string> empty = std::string();
    return empty;
}

// Where a Packed field keeps its value: in place, a Number encoded in one word.
template <class T>
struct PackedHolderOf {
    using type = InPlaceHolder<T>;
};
template <>
struct PackedHolderOf<Number> {
    using type = NumberHolder;
};

// A number, date or text without std::optional's flag and padding: a real,
// a whole number, a Number or a date takes 8 bytes instead of 16 (24 for a
// Number), a text 32 instead of 40.
template <class T>
using Packed = LeanOptional<T, typename PackedHolderOf<T>::type>;

// An id text (a record's own id, most often a UUID) in 16 bytes.
using PackedId = LeanOptional<std::string, IdTextHolder>;

// A list that is nearly always empty: one pointer in the record.
template <class T>
using LeanList = LeanOptional<std::vector<T>, EmptyListHolder<std::vector<T>>>;

}  // namespace model
