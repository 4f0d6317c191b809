#pragma once

namespace printing {

// A flag of the calling thread, raised while a Scope of it lives there.
// Scopes nest, each putting back what it found. `Tag` tells one flag from
// another.
template <class Tag>
class ThreadFlag {
public:
    static bool raised() { return raised_; }

    class Scope {
    public:
        Scope() : previous_(raised_) { raised_ = true; }
        ~Scope() { raised_ = previous_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        bool previous_;
    };

private:
    static inline thread_local bool raised_ = false;
};

}  // namespace printing
