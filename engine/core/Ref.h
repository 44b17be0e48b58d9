#pragma once
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

// A weak handle to a game object or component. It tests false once its target is destroyed, so
// code can keep other objects across frames without dangling.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

    void Reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? static_cast<const Object*>(target)->lifeToken() : nullptr;
    }

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Identity, not liveness: two handles to one object compare equal even after it died.
    bool operator==(const Ref& o) const { return ptr_ == o.ptr_; }
    bool operator==(const T* o) const { return ptr_ == o; }
    // The address it was made from, for identity look-ups only; never dereference it.
    const T* raw() const { return ptr_; }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace eng
