#include "json_view.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "record_error.h"

namespace model {

using Kind = JsonTape::Kind;

JsonTape::Node& JsonTape::push(Kind kind, bool isKey) {
    if (nodes_.size() >= std::numeric_limits<std::uint32_t>::max())
        throw RecordError("a record holds more values than can be read");
    if (!open_.empty()) {
        Node& parent = nodes_[open_.back()];
        if (parent.kind == Kind::list || isKey) ++parent.count;
    }
    Node& n = nodes_.emplace_back();
    n.kind = kind;
    return n;
}

void JsonTape::text(std::string_view value, bool isKey) {
    if (texts_.size() + value.size() > std::numeric_limits<std::uint32_t>::max())
        throw RecordError("a record holds more text than can be read");
    Node& n = push(Kind::text, isKey);
    n.text.at = static_cast<std::uint32_t>(texts_.size());
    n.text.size = static_cast<std::uint32_t>(value.size());
    texts_.append(value);
}

void JsonTape::open(bool map) {
    push(map ? Kind::map : Kind::list).whole = 0;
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

bool JsonView::flag() const { return json_ ? json_->get<bool>() : node().flag; }

std::int64_t JsonView::whole() const {
    if (json_) return json_->get<std::int64_t>();
    const auto& n = node();
    switch (n.kind) {
    case Kind::whole: return n.whole;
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

JsonView::Cursor::Cursor(const JsonView& container) : container_(container) {
    if (!container.json_) node_ = container.at_ + 1;
}

bool JsonView::Cursor::next() {
    if (const Json* json = container_.json_) {
        if (index_ >= json->size()) return false;
        if (json->is_object()) {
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
