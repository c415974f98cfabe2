#pragma once
// The two singleton bases of the game.
//
// SingletonMono<T>: a component base (T is the derived component itself). T::Instance()
// gives the registered component, looking for a live one in the loaded scenes while none is
// registered; it never creates one. The creation handler (Awake) registers the first one;
// a second component of the class destroys its own whole scene object. The registration is
// a Ref, so once the object is destroyed (its scene unloaded) it reads as absent and the
// next scene's component takes its place. Main thread only.
//
//   class CoinManager : public Fernquill::Utils::SingletonMono<CoinManager> { ... };
//   if (auto coins = CoinManager::Instance()) coins->AddCoins(10);
//
// A class that has its own start-up work overrides Awake and calls SingletonMono::Awake()
// first; a class that never registers overrides Awake without calling it.
//
// Singleton<T>: a plain object made on first access with T's parameterless constructor
// (protected in T, which then names Singleton<T> a friend).
#include <memory>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace Fernquill::Utils {

template <class T>
class SingletonMono : public engine::Component {
public:
    static engine::Ref<T> Instance() {
        if (!_instance) {
            if (engine::Engine* e = engine::Engine::CurrentOrNull()) _instance = e->FindObjectOfType<T>();
        }
        return _instance;
    }

protected:
    void Awake() override {
        T* self = static_cast<T*>(this);
        if (!_instance) {
            _instance = self;
            return;
        }
        if (_instance.get() != self) DestroyDuplicate();
    }

    static inline engine::Ref<T> _instance;

private:
    void DestroyDuplicate() {
        engine::GameObject& object = gameObject();
        // Hidden at once, so none of the duplicate's handlers run past this creation; the
        // engine destroys it when the code creating it returns (or at the end of the frame).
        object.SetActive(false);
        engine().Destroy(object);
    }
};

template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!singleton) singleton.reset(new T());
        return *singleton;
    }
    static T& instance() { return Instance(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> singleton;
};

}  // namespace Fernquill::Utils
