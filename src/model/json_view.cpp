/*
 * Lays one JSON value out as a flat run of nodes, and reads such a run or a parsed nlohmann tree
 * through the same calls. Values are fed in document order: push counts each under the innermost
 * open container, and close records where that container ends, which lets readers step over nested
 * values in one jump. A container must therefore be closed before it is searched or walked. In
 * JsonView, json_ decides the source: set means the tree, null means the tape.
 */
#include "json_view.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "record_error.h"

namespace model {

using Kind = JsonTape::Kind;

JsonTape::Node& JsonTape::push(Kind kind, bool isKey) {
    // Node positions are kept in 32 bits, both in open_ and as a container's end, so the tape
    // stops growing before an index could wrap.
    if (nodes_.size() >= std::numeric_limits<std::uint32_t>::max())
        throw RecordError("a record holds more values than can be read");
    if (!open_.empty()) {
        Node& parent = nodes_[open_.back()];
        // A list counts its elements, a map only its keys, so {"a":1} counts 1 although it adds
        // two nodes. The count is raised before the new node is added, since growing nodes_ can
        // move the parent.
        if (parent.kind == Kind::list || isKey) ++parent.count;
    }
    Node& n = nodes_.emplace_back();
    n.kind = kind;
    return n;
}

void JsonTape::text(std::string_view value, bool isKey) {
    // Checked before push, so a text refused here leaves no node behind. Nodes hold an offset and
    // not a pointer because texts_ may move as it grows.
    if (texts_.size() + value.size() > std::numeric_limits<std::uint32_t>::max())
        throw RecordError("a record holds more text than can be read");
    Node& n = push(Kind::text, isKey);
    n.text.at = static_cast<std::uint32_t>(texts_.size());
    n.text.size = static_cast<std::uint32_t>(value.size());
    texts_.append(value);
}

void JsonTape::open(bool map) {
    push(map ? Kind::map : Kind::list).whole = 0;
    // Opened only after push, so the container is counted in its parent and not in itself.
    open_.push_back(static_cast<std::uint32_t>(nodes_.size() - 1));
}

void JsonTape::close() {
    nodes_[open_.back()].end = static_cast<std::uint32_t>(nodes_.size());
    open_.pop_back();
}

bool JsonView::isNull() const { return json_ ? json_->is_null() : node().kind == Kind::null; }
bool JsonView::isBoolean() const { return json_ ? json_->is_boolean() : node().kind == Kind::boolean; }
bool JsonView::isWhole() const {
    return json_ ? json_->is_number_integer() : node().kind == Kind::whole || node().kind == Kind::unsignedWhole;
}
bool JsonView::isReal() const { return json_ ? json_->is_number_float() : node().kind == Kind::real; }
bool JsonView::isText() const { return json_ ? json_->is_string() : node().kind == Kind::text; }
bool JsonView::isList() const { return json_ ? json_->is_array() : node().kind == Kind::list; }
bool JsonView::isMap() const { return json_ ? json_->is_object() : node().kind == Kind::map; }

// On a tape the kind is not checked, so ask isBoolean first; text() likewise needs isText.
bool JsonView::flag() const { return json_ ? json_->get<bool>() : node().flag; }

std::int64_t JsonView::whole() const {
    if (json_) return json_->get<std::int64_t>();
    const auto& n = node();
    switch (n.kind) {
    case Kind::whole: return n.whole;
    // The largest unsigned value, 2^64-1, comes back as -1; below, a real of -2.9 becomes -2.
    case Kind::unsignedWhole: return static_cast<std::int64_t>(n.unsignedWhole);
    case Kind::real: return static_cast<std::int64_t>(n.real);
    default: throw RecordError("a JSON value that is no number was read as one");
    }
}

double JsonView::real() const {
    if (json_) return json_->get<double>();
    const auto& n = node();
    switch (n.kind) {
    case Kind::whole: return static_cast<double>(n.whole);
    case Kind::unsignedWhole: return static_cast<double>(n.unsignedWhole);
    case Kind::real: return n.real;
    default: throw RecordError("a JSON value that is no number was read as one");
    }
}

std::string_view JsonView::text() const {
    if (json_) return json_->get_ref<const std::string&>();
    return tape_->textOf(node());
}

std::size_t JsonView::size() const {
    if (json_) return json_->size();
    const auto& n = node();
    return n.kind == Kind::list || n.kind == Kind::map ? n.count : 1;
}

std::optional<JsonView> JsonView::find(std::string_view key) const {
    if (json_) {
        const auto& members = json_->get_ref<const Json::object_t&>();
        for (const auto& [k, v] : members)
            if (k == key) return JsonView(v);
        return std::nullopt;
    }
    const std::uint32_t end = node().end;
    // Steps from key to key, jumping over nested values. In {"a":[1,2],"b":3} the map is node 0,
    // "a" 1, its list 2 to 4, "b" 5 and 3 is node 6: after(2) gives 5, and "b" is found with its
    // value at 6. The first of equal keys wins.
    for (std::uint32_t at = at_ + 1; at < end; at = tape_->after(at + 1))
        if (tape_->textOf(tape_->node(at)) == key) return JsonView(*tape_, at + 1);
    return std::nullopt;
}

Json JsonView::toJson() const {
    if (json_) return *json_;
    const auto& n = node();
    switch (n.kind) {
    case Kind::null: return nullptr;
    case Kind::boolean: return n.flag;
    case Kind::whole: return n.whole;
    case Kind::unsignedWhole: return n.unsignedWhole;
    case Kind::real: return n.real;
    case Kind::text: return std::string(text());
    case Kind::list:
    case Kind::map: break;
    }
    // Starting from an explicit object or array keeps an empty container from turning into null.
    Json out = n.kind == Kind::map ? Json::object() : Json::array();
    Cursor items(*this);
    while (items.next()) {
        if (n.kind == Kind::map) {
            out[std::string(items.key())] = items.value().toJson();
        } else {
            out.push_back(items.value().toJson());
        }
    }
    return out;
}

namespace {

void appendKeyTag(std::string& out, Kind kind) { out.push_back(static_cast<char>(kind)); }

template <class T>
void appendKeyBytes(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length goes before the text so that neighbours cannot run together: ["ab","c"] and
// ["a","bc"] give different bytes.
void appendKeyText(std::string& out, std::string_view text, Kind kind = Kind::text) {
    appendKeyTag(out, kind);
    appendKeyBytes(out, static_cast<std::uint64_t>(text.size()));
    out.append(text);
}

// Must write byte for byte what JsonView::appendKey writes for a tape: the same tags, widths and
// order. Change both together.
void appendTreeKey(std::string& out, const Json& json) {
    switch (json.type()) {
    case Json::value_t::boolean: appendKeyTag(out, Kind::boolean); appendKeyBytes(out, json.get<bool>()); return;
    case Json::value_t::number_integer: appendKeyTag(out, Kind::whole); appendKeyBytes(out, json.get<std::int64_t>()); return;
    case Json::value_t::number_unsigned:
        appendKeyTag(out, Kind::unsignedWhole);
        appendKeyBytes(out, json.get<std::uint64_t>());
        return;
    case Json::value_t::number_float: appendKeyTag(out, Kind::real); appendKeyBytes(out, json.get<double>()); return;
    case Json::value_t::string: appendKeyText(out, json.get_ref<const std::string&>()); return;
    case Json::value_t::array:
        appendKeyTag(out, Kind::list);
        appendKeyBytes(out, static_cast<std::uint64_t>(json.size()));
        for (const auto& item : json) appendTreeKey(out, item);
        return;
    case Json::value_t::object:
        appendKeyTag(out, Kind::map);
        appendKeyBytes(out, static_cast<std::uint64_t>(json.size()));
        for (const auto& [key, value] : json.items()) {
            appendKeyText(out, key);
            appendTreeKey(out, value);
        }
        return;
    default: appendKeyTag(out, Kind::null); return;
    }
}

}  // namespace

void JsonView::appendKey(std::string& out) const {
    if (json_) return appendTreeKey(out, *json_);
    // The tape lays the value out in the order a tree is walked, keys
    // before their values.
    for (std::uint32_t at = at_, end = tape_->after(at_); at < end; ++at) {
        const auto& n = tape_->node(at);
        switch (n.kind) {
        case Kind::null: appendKeyTag(out, n.kind); break;
        case Kind::boolean: appendKeyTag(out, n.kind); appendKeyBytes(out, n.flag); break;
        case Kind::whole: appendKeyTag(out, n.kind); appendKeyBytes(out, n.whole); break;
        case Kind::unsignedWhole: appendKeyTag(out, n.kind); appendKeyBytes(out, n.unsignedWhole); break;
        case Kind::real: appendKeyTag(out, n.kind); appendKeyBytes(out, n.real); break;
        case Kind::text: appendKeyText(out, tape_->textOf(n)); break;
        case Kind::list:
        case Kind::map:
            appendKeyTag(out, n.kind);
            // The count is widened to 64 bits to match the tree's form. The end index is left out,
            // because it depends on where the value lies on the tape.
            appendKeyBytes(out, static_cast<std::uint64_t>(n.count));
            break;
        }
    }
}

JsonView::Cursor::Cursor(const JsonView& container) : container_(container) {
    if (!container.json_) node_ = container.at_ + 1;
}

bool JsonView::Cursor::next() {
    if (const Json* json = container_.json_) {
        if (index_ >= json->size()) return false;
        if (json->is_object()) {
            // The ordered map looks members up by key; seen as its underlying vector, it gives
            // them by position.
            const auto& members = static_cast<const Json::object_t::Container&>(json->get_ref<const Json::object_t&>());
            key_ = members[index_].first;
            value_.emplace(members[index_].second);
        } else {
            value_.emplace((*json)[index_]);
        }
        ++index_;
        return true;
    }
    const JsonTape& tape = *container_.tape_;
    // value_ is empty on the first call, so node_ stays at the first child; later calls jump past
    // the whole previous value, nested nodes included.
    if (value_) node_ = tape.after(value_->at_);
    if (node_ >= container_.node().end) return false;
    if (container_.node().kind == Kind::map) {
        key_ = tape.textOf(tape.node(node_));
        ++node_;
    }
    value_.emplace(tape, node_);
    return true;
}

}  // namespace model
