#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>

// Base of anything that a Handle, a subscription or a routine may refer to without keeping it alive.
class Tracked {
public:
    Tracked() = default;
    // A copy is another object: whatever referred to the original still does.
    Tracked(const Tracked& /*other*/) {}
    Tracked& operator=(const Tracked& /*other*/) { return *this; }
    ~Tracked() { Expire(); }

    // Reads true for as long as this object may be used.
    std::shared_ptr<const bool> Lifetime() const { return alive_; }

protected:
    void Expire() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A weak reference: it reads as null once its target is destroyed. T may be forward-declared where it is only held.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), alive_(target ? target->Lifetime() : nullptr) {}

    T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    operator T*() const { return get(); }

    // Following an empty handle throws, which ends the running handler or routine and nothing else.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get()) throw std::logic_error("an empty handle was followed");
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};
