#pragma once

// The key index of a box. An ordered map from Key to V (in the store always
// a Frame) as a skip list of at most 12 levels whose forward links carry
// widths, so that an entry can also be reached by its position in key order.
//
// Width invariant: number the entries 1, 2, 3 ... in key order and give the
// head 0. For a node n and each of its levels l, width[l] is n's number minus
// the number of the node (or head) whose level-l link points at n. The width
// is thus stored on the node a link points at, next to that node's own
// level-l forward link.

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "dorv/key.h"

namespace dorv {

// A fresh seed for a list's level generator, from std::random_device.
std::uint64_t skipListSeed();

// How the list holds an entry and finds its key. By default each key is kept
// beside its value, as a map does.
template <class V>
struct KeyBesideValue {
    using Entry = std::pair<const Key, V>;
    static const Key& key(const Entry& e) { return e.first; }
    static V& value(Entry& e) { return e.second; }
    static const V& value(const Entry& e) { return e.second; }
    template <class K, class W>
    static Entry make(K&& key, W&& value) {
        return Entry(std::piecewise_construct, std::forward_as_tuple(std::forward<K>(key)),
                     std::forward_as_tuple(std::forward<W>(value)));
    }
};

// A value that carries its own key, at `Member`, is the entry itself: the
// key is held once. The key given beside it only finds its place.
template <class V, auto Member>
struct KeyInsideValue {
    using Entry = V;
    static const Key& key(const Entry& e) { return e.*Member; }
    static V& value(Entry& e) { return e; }
    static const V& value(const Entry& e) { return e; }
    template <class K, class W>
    static Entry make([[maybe_unused]] K&& key, W&& value) {
        assert(key == value.*Member);
        return Entry(std::forward<W>(value));
    }
};

template <class V, class Holding = KeyBesideValue<V>>
class IndexableSkipList {
public:
    static constexpr int kMaxLevels = 12;
    static constexpr int kMaxLevel = kMaxLevels - 1;

    using Entry = typename Holding::Entry;

private:
    struct Node;

    // One level of a node (or of the head): the forward link and the width of
    // the link that points at this node at this level. Beside the link the
    // front word of the node it points at: a search that stops short of that
    // node, as it does once a level, then never reads it.
    struct Link {
        Node* next;
        std::size_t width;
        std::uint64_t nextFront;

        void setNext(Node* node) {
            next = node;
            nextFront = node ? node->front : 0;
        }
        void takeNext(const Link& other) {
            next = other.next;
            nextFront = other.nextFront;
        }
    };

    // A node is allocated once with its links placed right after it. Every
    // level-0 width is 1, so a node keeps its level (0..11; it has level + 1
    // links) in that place instead of in a field of its own, which would
    // cost a whole word of padding.
    //
    // A node keeps the high word of its key's prefix, its front, which the
    // links to it copy: a search settles most comparisons on those words
    // without reaching for the key's bytes.
    struct Node {
        Entry entry;
        std::uint64_t front;

        template <class K, class W>
        Node(std::uint64_t front, K&& k, W&& v)
            : entry(Holding::make(std::forward<K>(k), std::forward<W>(v))), front(front) {}

        int level() const { return static_cast<int>(links()[0].width); }
        void setLevel(int level) { links()[0].width = static_cast<std::size_t>(level); }
        std::size_t width(int l) const { return l == 0 ? 1 : links()[l].width; }

        static constexpr std::size_t linksOffset() {
            return (sizeof(Node) + alignof(Link) - 1) / alignof(Link) * alignof(Link);
        }
        static constexpr std::size_t allocAlign() {
            return alignof(Node) > alignof(Link) ? alignof(Node) : alignof(Link);
        }
        Link* links() {
            return std::launder(reinterpret_cast<Link*>(reinterpret_cast<char*>(this) + linksOffset()));
        }
        const Link* links() const {
            return std::launder(
                reinterpret_cast<const Link*>(reinterpret_cast<const char*>(this) + linksOffset()));
        }
        const Key& key() const { return Holding::key(entry); }
    };

    // A key being searched for, with the word the nodes' fronts are compared to.
    struct Probe {
        explicit Probe(const Key& key) : key(key), front(KeyPrefix::of(key).high) {}
        // Negative, 0 or positive as the key comes before, with or after the
        // key of the node the link points at (there must be one).
        int compare(const Link& link) const {
            if (front != link.nextFront) return front < link.nextFront ? -1 : 1;
            return defaultKeyComparator(key, link.next->key());
        }
        const Key& key;
        std::uint64_t front;
    };

    template <class K, class W>
    static Node* makeNode(std::uint64_t front, K&& key, W&& value, int level) {
        const std::size_t size = Node::linksOffset() + sizeof(Link) * static_cast<std::size_t>(level + 1);
        void* mem = ::operator new(size, std::align_val_t(Node::allocAlign()));
        Node* node;
        try {
            node = ::new (mem) Node(front, std::forward<K>(key), std::forward<W>(value));
        } catch (...) {
            ::operator delete(mem, std::align_val_t(Node::allocAlign()));
            throw;
        }
        Link* links = reinterpret_cast<Link*>(static_cast<char*>(mem) + Node::linksOffset());
        for (int l = 0; l <= level; ++l) ::new (&links[l]) Link{nullptr, 0, 0};
        node->setLevel(level);
        return node;
    }

    static void freeNode(Node* node) noexcept {
        node->~Node();  // Link is trivially destructible
        ::operator delete(static_cast<void*>(node), std::align_val_t(Node::allocAlign()));
    }

    // Small fast uniform generator (xorshift64*), seeded by skipListSeed.
    class Random {
    public:
        Random() : state_(skipListSeed()) {
            if (state_ == 0) state_ = 0x9E3779B97F4A7C15ull;
        }
        std::uint64_t next() {
            state_ ^= state_ >> 12;
            state_ ^= state_ << 25;
            state_ ^= state_ >> 27;
            return state_ * 0x2545F4914F6CDD1Dull;
        }

    private:
        std::uint64_t state_;
    };

    template <bool Const>
    class BasicIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const Entry*, Entry*>;
        using reference = std::conditional_t<Const, const Entry&, Entry&>;

        BasicIterator() = default;
        // iterator -> const_iterator
        template <bool C = Const, class = std::enable_if_t<C>>
        BasicIterator(const BasicIterator<false>& other) : node_(other.node_) {}  // NOLINT

        reference operator*() const { return node_->entry; }
        pointer operator->() const { return &node_->entry; }
        BasicIterator& operator++() {
            node_ = node_->links()[0].next;
            return *this;
        }
        BasicIterator operator++(int) {
            BasicIterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const BasicIterator& a, const BasicIterator& b) { return a.node_ == b.node_; }
        friend bool operator!=(const BasicIterator& a, const BasicIterator& b) { return a.node_ != b.node_; }

    private:
        friend class IndexableSkipList;
        friend class BasicIterator<!Const>;
        explicit BasicIterator(Node* n) : node_(n) {}
        Node* node_ = nullptr;
    };

    template <bool Const>
    class BasicValueIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = V;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const V*, V*>;
        using reference = std::conditional_t<Const, const V&, V&>;

        BasicValueIterator() = default;
        reference operator*() const { return Holding::value(node_->entry); }
        pointer operator->() const { return &Holding::value(node_->entry); }
        BasicValueIterator& operator++() {
            node_ = node_->links()[0].next;
            return *this;
        }
        BasicValueIterator operator++(int) {
            BasicValueIterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const BasicValueIterator& a, const BasicValueIterator& b) {
            return a.node_ == b.node_;
        }
        friend bool operator!=(const BasicValueIterator& a, const BasicValueIterator& b) {
            return a.node_ != b.node_;
        }

    private:
        friend class IndexableSkipList;
        explicit BasicValueIterator(Node* n) : node_(n) {}
        Node* node_ = nullptr;
    };

    template <bool Const>
    class BasicValueRange {
    public:
        using iterator = BasicValueIterator<Const>;
        iterator begin() const { return iterator(first_); }
        iterator end() const { return iterator(nullptr); }
        bool empty() const { return first_ == nullptr; }

    private:
        friend class IndexableSkipList;
        explicit BasicValueRange(Node* first) : first_(first) {}
        Node* first_;
    };

public:
    using iterator = BasicIterator<false>;
    using const_iterator = BasicIterator<true>;
    using ValueRange = BasicValueRange<false>;
    using ConstValueRange = BasicValueRange<true>;

    IndexableSkipList() { resetHead(); }
    ~IndexableSkipList() { freeAll(); }

    IndexableSkipList(const IndexableSkipList&) = delete;
    IndexableSkipList& operator=(const IndexableSkipList&) = delete;

    IndexableSkipList(IndexableSkipList&& other) noexcept
        : rng_(other.rng_), height_(other.height_), length_(other.length_) {
        for (int l = 0; l < kMaxLevels; ++l) head_[l] = other.head_[l];
        other.resetHead();
        other.height_ = 1;
        other.length_ = 0;
    }
    IndexableSkipList& operator=(IndexableSkipList&& other) noexcept {
        if (this != &other) {
            freeAll();
            for (int l = 0; l < kMaxLevels; ++l) head_[l] = other.head_[l];
            rng_ = other.rng_;
            height_ = other.height_;
            length_ = other.length_;
            other.resetHead();
            other.height_ = 1;
            other.length_ = 0;
        }
        return *this;
    }

    // Adds the entry, or replaces the value of an existing key in place.
    // Gives the previous value, or none for a new key.
    template <class W>
    std::optional<V> insert(const Key& key, W&& value) {
        return insertImpl(key, std::forward<W>(value));
    }
    template <class W>
    std::optional<V> insert(Key&& key, W&& value) {
        return insertImpl(std::move(key), std::forward<W>(value));
    }

    // Adds the entry unless the key is present, as std::map::try_emplace: the
    // value is left untouched then. Gives the entry of the key and whether it
    // was added. Entries never move, so the entry stays where it is until removed.
    template <class W>
    std::pair<iterator, bool> tryEmplace(const Key& key, W&& value) {
        return tryEmplaceImpl(key, std::forward<W>(value));
    }
    template <class W>
    std::pair<iterator, bool> tryEmplace(Key&& key, W&& value) {
        return tryEmplaceImpl(std::move(key), std::forward<W>(value));
    }

    // An entry made outside the list, to be linked in later by
    // buildFromSorted. It owns its node until then; the entry never moves.
    class Detached {
    public:
        Entry& entry() const { return node_->entry; }

    private:
        friend class IndexableSkipList;
        struct Free {
            void operator()(Node* node) const noexcept { freeNode(node); }
        };
        explicit Detached(Node* node) : node_(node) {}
        std::unique_ptr<Node, Free> node_;
    };

    // The level is drawn now and capped to the list's height when linked,
    // as an insert would cap it.
    template <class K, class W>
    Detached makeDetached(K&& key, W&& value) {
        const std::uint64_t front = KeyPrefix::of(key).high;
        return Detached(makeNode(front, std::forward<K>(key), std::forward<W>(value), drawLevel()));
    }

    // Fills an empty list in one pass from entries in strictly ascending key
    // order: the shape a run of inserts in that order would give.
    void buildFromSorted(std::vector<Detached>&& entries) {
        assert(length_ == 0);
        Tails tails(head_);
        [[maybe_unused]] const Node* previous = nullptr;
        for (Detached& entry : entries) {
            Node* node = entry.node_.release();
            assert(previous == nullptr || defaultKeyComparator(previous->key(), node->key()) < 0);
            if (node->level() >= height_) node->setLevel(height_++);
            tails.append(node, ++length_);
            previous = node;
        }
        entries.clear();
    }

    // Unlinks in one pass every entry whose value `doomed` picks, handing
    // each such value to `take` in key order before its node goes. Once they
    // are a good share of the list this beats removing them one by one: it
    // compares no keys. The nodes kept stay where they are.
    template <class Pick, class Take>
    void removeWhere(Pick&& doomed, Take&& take) {
        Tails tails(head_);
        std::size_t kept = 0;
        for (Node* node = head_[0].next; node != nullptr;) {
            Node* const next = node->links()[0].next;
            if (doomed(std::as_const(Holding::value(node->entry)))) {
                take(std::move(Holding::value(node->entry)));
                freeNode(node);
            } else {
                tails.append(node, ++kept);
            }
            node = next;
        }
        for (int l = 0; l < height_; ++l) tails.last[l][l].setNext(nullptr);
        while (height_ > 1 && head_[height_ - 1].next == nullptr) --height_;
        length_ = kept;
    }

    // Removes the entry; gives its value, or none when the key is absent.
    std::optional<V> remove(const Key& key) {
        const Probe probe(key);
        Link* update[kMaxLevels];
        Link* cur = head_;
        for (int l = height_ - 1; l >= 0; --l) {
            while (cur[l].next != nullptr && probe.compare(cur[l]) > 0) cur = cur[l].next->links();
            update[l] = cur;
        }
        Node* node = update[0][0].next;
        if (node == nullptr || probe.compare(update[0][0]) != 0) return std::nullopt;

        Link* nl = node->links();
        for (int l = 0; l < height_; ++l) {
            if (l > node->level()) {
                if (Node* after = update[l][l].next) after->links()[l].width -= 1;
            } else {
                update[l][l].takeNext(nl[l]);
                if (Node* after = nl[l].next; after && l > 0) after->links()[l].width += nl[l].width - 1;
            }
        }
        if (node->level() == height_ - 1 && height_ > 1 && head_[height_ - 1].next == nullptr) --height_;
        --length_;

        std::optional<V> out(std::move(Holding::value(node->entry)));
        freeNode(node);
        return out;
    }

    // The entry of the key, or nullptr.
    Entry* getNode(const Key& key) {
        Node* n = findNode(key);
        return n ? &n->entry : nullptr;
    }
    const Entry* getNode(const Key& key) const {
        const Node* n = findNode(key);
        return n ? &n->entry : nullptr;
    }

    // The value of the key, or nullptr.
    V* find(const Key& key) {
        Node* n = findNode(key);
        return n ? &Holding::value(n->entry) : nullptr;
    }
    const V* find(const Key& key) const {
        const Node* n = findNode(key);
        return n ? &Holding::value(n->entry) : nullptr;
    }
    bool contains(const Key& key) const { return findNode(key) != nullptr; }

    // The entry at a position in key order, counted from 0. Throws
    // std::out_of_range naming the index and the length when outside.
    Entry& getNodeAt(std::int64_t index) { return nodeAt(index)->entry; }
    const Entry& getNodeAt(std::int64_t index) const { return nodeAt(index)->entry; }

    std::size_t length() const { return length_; }
    std::size_t size() const { return length_; }
    bool empty() const { return length_ == 0; }
    int height() const { return height_; }

    // Empties the list; the nodes are dropped with their values.
    void clear() {
        freeAll();
        resetHead();
        height_ = 1;
        length_ = 0;
    }

    iterator begin() { return iterator(head_[0].next); }
    iterator end() { return iterator(nullptr); }
    const_iterator begin() const { return const_iterator(head_[0].next); }
    const_iterator end() const { return const_iterator(nullptr); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

    // The values in key order, lazily: no snapshot is taken.
    ValueRange values() { return ValueRange(head_[0].next); }
    ConstValueRange values() const { return ConstValueRange(head_[0].next); }

    // Debug check of the shape: key order, level bounds, height, length and
    // the width invariant at every level. Gives an empty string when all
    // holds, else a description of the first fault.
    std::string checkInvariants() const {
        if (height_ < 1 || height_ > kMaxLevels) return "height out of bounds: " + std::to_string(height_);
        for (int l = height_; l < kMaxLevels; ++l)
            if (head_[l].next != nullptr) return "head link above height at level " + std::to_string(l);
        for (int l = 0; l < kMaxLevels; ++l)
            if (head_[l].width != 0) return "head width not 0 at level " + std::to_string(l);
        for (int l = 0; l < height_; ++l)
            if (head_[l].next && head_[l].nextFront != head_[l].next->front)
                return "stale head front at level " + std::to_string(l);
        // Level 0: order, count, level bounds.
        std::size_t count = 0;
        const Node* prev = nullptr;
        for (const Node* n = head_[0].next; n != nullptr; n = n->links()[0].next) {
            ++count;
            if (n->level() < 0 || n->level() >= height_)
                return "node level " + std::to_string(n->level()) + " outside height " + std::to_string(height_);
            if (prev != nullptr && defaultKeyComparator(prev->key(), n->key()) >= 0)
                return "keys out of order at position " + std::to_string(count);
            if (n->front != KeyPrefix::of(n->key()).high)
                return "stale key front at position " + std::to_string(count);
            for (int l = 0; l <= n->level(); ++l)
                if (const Node* after = n->links()[l].next; after && n->links()[l].nextFront != after->front)
                    return "stale link front at level " + std::to_string(l) + " of position " + std::to_string(count);
            prev = n;
        }
        if (count != length_)
            return "length " + std::to_string(length_) + " but " + std::to_string(count) + " nodes";
        // Higher levels: each level-l list is the subsequence of level-0 nodes
        // with level >= l, and widths are position differences.
        for (int l = 1; l < height_; ++l) {
            const Link* from = head_;
            std::size_t fromPos = 0;
            std::size_t pos = 0;
            for (const Node* n = head_[0].next; n != nullptr; n = n->links()[0].next) {
                ++pos;
                if (n->level() < l) continue;
                if (from[l].next != n)
                    return "level " + std::to_string(l) + " skips or misorders the node at position " +
                           std::to_string(pos);
                if (n->links()[l].width != pos - fromPos)
                    return "width " + std::to_string(n->links()[l].width) + " at level " + std::to_string(l) +
                           " of position " + std::to_string(pos) + ", expected " + std::to_string(pos - fromPos);
                from = n->links();
                fromPos = pos;
            }
            if (from[l].next != nullptr) return "level " + std::to_string(l) + " has a link past the end";
        }
        return {};
    }

private:
    // The links that end each level of a list being laid out in key order,
    // and their positions (head = 0): appending a node ties it onto every
    // level it has, with the widths an insert would give.
    struct Tails {
        explicit Tails(Link* head) {
            for (int l = 0; l < kMaxLevels; ++l) {
                last[l] = head;
                lastPos[l] = 0;
            }
        }
        void append(Node* node, std::size_t pos) {
            Link* nl = node->links();
            for (int l = 0; l <= node->level(); ++l) {
                last[l][l].setNext(node);
                if (l > 0) nl[l].width = pos - lastPos[l];
                last[l] = nl;
                lastPos[l] = pos;
            }
        }
        Link* last[kMaxLevels];
        std::size_t lastPos[kMaxLevels];
    };

    void resetHead() {
        for (int l = 0; l < kMaxLevels; ++l) head_[l] = Link{nullptr, 0, 0};
    }

    void freeAll() noexcept {
        Node* n = head_[0].next;
        while (n != nullptr) {
            Node* next = n->links()[0].next;
            freeNode(n);
            n = next;
        }
    }

    // Random {0,1} draws: stop on 1; otherwise stop at level 11, else go up.
    int drawLevel() {
        int level = 0;
        for (;;) {
            if (rngBits_ == 0) {
                bits_ = rng_.next();
                rngBits_ = 64;
            }
            const unsigned bit = static_cast<unsigned>(bits_ & 1u);
            bits_ >>= 1;
            --rngBits_;
            if (bit == 1 || level == kMaxLevel) return level;
            ++level;
        }
    }

    Node* findNode(const Key& key) const {
        const Probe probe(key);
        const Link* cur = head_;
        for (int l = height_ - 1; l >= 0; --l)
            while (cur[l].next != nullptr && probe.compare(cur[l]) > 0) cur = cur[l].next->links();
        if (cur[0].next != nullptr && probe.compare(cur[0]) == 0) return cur[0].next;
        return nullptr;
    }

    Node* nodeAt(std::int64_t index) const {
        if (index < 0 || static_cast<std::uint64_t>(index) >= length_) {
            throw std::out_of_range("Index out of range: index " + std::to_string(index) + ", length " +
                                    std::to_string(length_));
        }
        std::size_t r = static_cast<std::size_t>(index);
        const Link* cur = head_;
        Node* next = nullptr;
        // Nodes counted from 1 in the width invariant, so look for position
        // index + 1: move while the remaining count is not below the width.
        for (int l = height_ - 1; l >= 0; --l) {
            next = cur[l].next;
            while (next != nullptr && r >= next->width(l)) {
                r -= next->width(l);
                cur = next->links();
                next = cur[l].next;
            }
        }
        // r == 0 here; 'next' is the node right after the last one passed.
        assert(next != nullptr && r == 0);
        return next;
    }

    template <class K, class W>
    std::optional<V> insertImpl(K&& key, W&& value) {
        // try_emplace leaves the value alone when the key is present.
        auto [at, added] = tryEmplaceImpl(std::forward<K>(key), std::forward<W>(value));
        if (added) return std::nullopt;
        std::optional<V> old(std::move(Holding::value(*at)));
        Holding::value(*at) = std::forward<W>(value);  // NOLINT(bugprone-use-after-move)
        return old;
    }

    template <class K, class W>
    std::pair<iterator, bool> tryEmplaceImpl(K&& key, W&& value) {
        const Probe probe(key);
        Link* update[kMaxLevels];
        std::size_t rank[kMaxLevels];  // position of update[l] (head = 0)
        Link* cur = head_;
        std::size_t pos = 0;
        for (int l = height_ - 1; l >= 0; --l) {
            while (cur[l].next != nullptr && probe.compare(cur[l]) > 0) {
                Node* next = cur[l].next;
                pos += next->width(l);
                cur = next->links();
            }
            update[l] = cur;
            rank[l] = pos;
        }
        if (Node* found = update[0][0].next; found != nullptr && probe.compare(update[0][0]) == 0)
            return {iterator(found), false};

        int level = drawLevel();
        if (level >= height_) {
            level = height_;
            update[level] = head_;
            rank[level] = 0;
            ++height_;
        }
        Node* node = makeNode(probe.front, std::forward<K>(key), std::forward<W>(value), level);
        Link* nl = node->links();
        const std::size_t newPos = rank[0] + 1;
        for (int l = 0; l < height_; ++l) {
            Link* prev = update[l];
            if (l > level) {
                // The link at this level now passes over the new entry.
                if (Node* after = prev[l].next) after->links()[l].width += 1;
                continue;
            }
            nl[l].takeNext(prev[l]);
            prev[l].setNext(node);
            if (l == 0) continue;
            nl[l].width = newPos - rank[l];
            if (Node* after = nl[l].next) after->links()[l].width -= nl[l].width - 1;
        }
        ++length_;
        return {iterator(node), true};
    }

    Link head_[kMaxLevels];
    Random rng_;
    std::uint64_t bits_ = 0;
    int rngBits_ = 0;
    int height_ = 1;
    std::size_t length_ = 0;
};

}  // namespace dorv
