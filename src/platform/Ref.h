/*
 * Pairs an object's address with a shared flag that the object clears when it ends, so a handle
 * can test the flag without touching the object's memory. Bool tests, dereferences, comparisons
 * and casts all go through get(), which makes that test. A Ref does not own the object; it only
 * keeps the token alive.
 */
#pragma once
// Object lifetime and handles. Every engine object carries a life token; a Ref<T> holds the
// object's address together with its token and reads as absent once the object is gone,
// so nothing ever dangles.
#include <memory>
#include <string>
#include <type_traits>

#include "platform/Assert.h"

namespace engine {

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : life_(std::make_shared<LifeToken>()) {}
    // Base destructors run last, so Refs still read as present during derived destructors unless
    // MarkDead was called earlier.
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeToken>& lifeToken() const { return life_; }
    bool alive() const { return life_->alive; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<LifeToken> life_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : nullptr) {}
    Ref(T& p) : ptr_(&p), life_(p.lifeToken()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.get()), life_(other.get() ? other.token() : nullptr) {}

    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        ENGINE_ASSERT(p, "dereferenced an absent Ref: check the Ref (if (ref)) or set it up in the scene builder");
        return p;
    }
    T& operator*() const { return *operator->(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }
    const std::shared_ptr<LifeToken>& token() const { return life_; }

    // Two Refs whose objects are gone compare equal, even if they once pointed to different
    // objects.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

template <class T, class U>
Ref<T> RefCast(const Ref<U>& r) {
    // An absent object and one of another type both give an empty Ref.
    return Ref<T>(dynamic_cast<T*>(r.get()));
}

}  // namespace engine
