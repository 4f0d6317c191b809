#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// Keeps key order and whole versus real numbers, which the JSON forms rely on.
// Only named here: the library itself is among the heaviest headers of the
// build, so it reaches just the files that read or build values
// (json_values.h), not every file that sees a record.
using Json = nlohmann::ordered_json;

// One JSON value laid out flat, as a reader hands it over value by value: a
// record of a large backup is read from here without a tree of values made
// for it. Its nodes and texts are kept for reuse from one record to the next.
class JsonTape {
public:
    enum class Kind : std::uint8_t { null, boolean, whole, unsignedWhole, real, text, list, map };
    // What a value or key takes on the tape.
    static constexpr std::size_t kValueBytes = 24;

    struct Node {
        Kind kind = Kind::null;
        // A list or map: the elements (or members) it holds, and the index
        // of the first node after it. A map's members are a key node (a text)
        // followed by its value.
        std::uint32_t count = 0;
        std::uint32_t end = 0;
        union {
            bool flag;
            std::int64_t whole;
            std::uint64_t unsignedWhole;
            double real;
            struct {
                std::uint32_t at;
                std::uint32_t size;
            } text;
        };
        Node() : whole(0) {}
    };
    static_assert(sizeof(Node) == kValueBytes);

    void clear() {
        nodes_.clear();
        texts_.clear();
        open_.clear();
    }
    bool empty() const { return nodes_.empty(); }

    void null() { push(Kind::null).whole = 0; }
    void boolean(bool value) { push(Kind::boolean).flag = value; }
    void whole(std::int64_t value) { push(Kind::whole).whole = value; }
    void unsignedWhole(std::uint64_t value) { push(Kind::unsignedWhole).unsignedWhole = value; }
    void real(double value) { push(Kind::real).real = value; }
    void text(std::string_view value, bool isKey = false);
    // A key of the innermost open map, before its value.
    void key(std::string_view key) { text(key, true); }
    void open(bool map);
    void close();
    std::size_t depth() const { return open_.size(); }
    std::uint32_t size() const { return static_cast<std::uint32_t>(nodes_.size()); }
    std::size_t textBytes() const { return texts_.size(); }
    // What the value takes laid out here, by the rule BackupLimits::recordBytes counts.
    std::size_t bytes() const { return nodes_.size() * kValueBytes + texts_.size(); }
    // True when the innermost open value is a map.
    bool inMap() const { return !open_.empty() && nodes_[open_.back()].kind == Kind::map; }
    void reserve(std::size_t nodes, std::size_t texts) {
        nodes_.reserve(nodes);
        texts_.reserve(texts);
    }

    const Node& node(std::uint32_t at) const { return nodes_[at]; }
    std::string_view textOf(const Node& node) const { return {texts_.data() + node.text.at, node.text.size}; }
    // The index of the node after the value at `at`.
    std::uint32_t after(std::uint32_t at) const {
        const Node& n = nodes_[at];
        return n.kind == Kind::list || n.kind == Kind::map ? n.end : at + 1;
    }

private:
    Node& push(Kind kind, bool isKey = false);

    std::vector<Node> nodes_;
    std::string texts_;
    std::vector<std::uint32_t> open_;  // the lists and maps still open, innermost last
};

// A JSON value to read a record's fields from: a value of a parsed tree, or
// of a tape. Cheap to copy; it must not outlive what it views.
class JsonView {
public:
    // Implicit: a record read from a parsed tree reads it as a view.
    JsonView(const Json& json) : json_(&json) {}
    JsonView(const JsonTape& tape, std::uint32_t at) : tape_(&tape), at_(at) {}

    bool isNull() const;
    bool isBoolean() const;
    // A number written without fraction or exponent (nlohmann's integer kinds).
    bool isWhole() const;
    bool isReal() const;
    bool isNumber() const { return isWhole() || isReal(); }
    bool isText() const;
    bool isList() const;
    bool isMap() const;

    bool flag() const;
    // As the tree converts: an unsigned number wraps, a real is cut.
    std::int64_t whole() const;
    double real() const;
    std::string_view text() const;
    // Elements of a list, members of a map.
    std::size_t size() const;
    // The member of a map under `key`, none when absent.
    std::optional<JsonView> find(std::string_view key) const;
    // The value as a tree, for the rare uses that need one.
    Json toJson() const;
    // Appends the value to `out` in a form of its own: two values append the
    // same bytes only when they are the same JSON value, to the kinds of
    // their numbers and the order of their members, so that a record reads
    // the same from either. A tree and a tape of one value append the same.
    void appendKey(std::string& out) const;

    class Cursor;

private:
    const JsonTape::Node& node() const { return tape_->node(at_); }

    const Json* json_ = nullptr;
    const JsonTape* tape_ = nullptr;
    std::uint32_t at_ = 0;
};

// Walks a list's elements or a map's members in order.
class JsonView::Cursor {
public:
    explicit Cursor(const JsonView& container);
    bool next();
    std::string_view key() const { return key_; }
    JsonView value() const { return *value_; }

private:
    JsonView container_;
    std::size_t index_ = 0;
    std::uint32_t node_ = 0;
    std::string_view key_;
    std::optional<JsonView> value_;
};

}  // namespace model
