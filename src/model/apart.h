#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace model {

// An optional value held apart from the record that has it, for fields that
// are usually empty: the record carries one pointer, and only a value that
// is set takes room of its own. It reads and writes like std::optional and
// copies like a value, so a copied record shares nothing with its original.
template <class T>
class Apart {
public:
    using value_type = T;

    Apart() = default;
    Apart(std::nullopt_t) {}  // NOLINT(implicit)
    template <class U = T>
        requires std::is_constructible_v<T, U&&> && (!std::is_same_v<std::decay_t<U>, Apart>) &&
                 (!std::is_same_v<std::decay_t<U>, std::nullopt_t>) &&
                 (!std::is_same_v<std::decay_t<U>, std::optional<T>>)
    Apart(U&& value) : p_(std::make_unique<T>(std::forward<U>(value))) {}  // NOLINT(implicit)
    Apart(const std::optional<T>& value) : p_(value ? std::make_unique<T>(*value) : nullptr) {}  // NOLINT
    Apart(std::optional<T>&& value) : p_(value ? std::make_unique<T>(std::move(*value)) : nullptr) {}  // NOLINT

    Apart(const Apart& other) : p_(other.p_ ? std::make_unique<T>(*other.p_) : nullptr) {}
    Apart(Apart&&) noexcept = default;
    Apart& operator=(const Apart& other) {
        if (this != &other) *this = other.p_ ? std::optional<T>(*other.p_) : std::nullopt;
        return *this;
    }
    Apart& operator=(Apart&&) noexcept = default;
    ~Apart() = default;

    Apart& operator=(std::nullopt_t) {
        p_.reset();
        return *this;
    }
    Apart& operator=(const std::optional<T>& value) {
        if (value)
            assign(*value);
        else
            p_.reset();
        return *this;
    }
    Apart& operator=(std::optional<T>&& value) {
        if (value)
            assign(std::move(*value));
        else
            p_.reset();
        return *this;
    }
    template <class U = T>
        requires std::is_constructible_v<T, U&&> && std::is_assignable_v<T&, U&&> &&
                 (!std::is_same_v<std::decay_t<U>, Apart>) && (!std::is_same_v<std::decay_t<U>, std::nullopt_t>) &&
                 (!std::is_same_v<std::decay_t<U>, std::optional<T>>)
    Apart& operator=(U&& value) {
        assign(std::forward<U>(value));
        return *this;
    }

    bool has_value() const { return p_ != nullptr; }
    explicit operator bool() const { return has_value(); }

    const T& operator*() const { return *p_; }
    T& operator*() { return *p_; }
    const T* operator->() const { return p_.get(); }
    T* operator->() { return p_.get(); }

    const T& value() const {
        if (!p_) throw std::bad_optional_access();
        return *p_;
    }
    template <class U>
    T value_or(U&& fallback) const {
        return p_ ? *p_ : static_cast<T>(std::forward<U>(fallback));
    }

    void reset() { p_.reset(); }
    template <class... Args>
    T& emplace(Args&&... args) {
        p_ = std::make_unique<T>(std::forward<Args>(args)...);
        return *p_;
    }

    // The value as a plain optional, for code written for one.
    operator std::optional<T>() const { return p_ ? std::optional<T>(*p_) : std::nullopt; }  // NOLINT(implicit)

    friend bool operator==(const Apart& a, std::nullopt_t) { return !a.p_; }
    friend bool operator==(const Apart& a, const Apart& b) {
        return a.p_ && b.p_ ? *a.p_ == *b.p_ : a.p_ == b.p_;
    }
    template <class U>
        requires(!std::is_same_v<std::decay_t<U>, Apart>) && (!std::is_same_v<std::decay_t<U>, std::nullopt_t>)
    friend bool operator==(const Apart& a, const U& value) {
        return a.p_ && *a.p_ == value;
    }

private:
    template <class U>
    void assign(U&& value) {
        if (p_)
            *p_ = std::forward<U>(value);
        else
            p_ = std::make_unique<T>(std::forward<U>(value));
    }

    std::unique_ptr<T> p_;
};

}  // namespace model
