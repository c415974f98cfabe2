/*
 * Ties a transform and a list of components to one scene and answers typed lookups over them.
 * Lookups read the component list directly and walk the transform's links to reach parents and
 * children, leaving out components that are waiting to be destroyed. Changes of activity go
 * through private methods that keep a cached hierarchy flag up to date and call the handlers, so
 * the flag must not be set elsewhere without them.
 */
#pragma once
// A named, tagged object in a scene, with a transform and components. The scene owns its
// objects; an object owns its components. Everything else holds Ref<T> handles.
#include <memory>
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // On an active object in an activated scene, Awake and OnEnable run before this returns, so
    // values set through the returned reference come too late for them. Pass what they need as
    // constructor arguments. Start comes later, from the engine's queue.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    // Matches by dynamic_cast, so T may be a base class. The first one attached wins, and disabled
    // components are found as well.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !Pending(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !Pending(*c)) out.push_back(t);
        return out;
    }
    // Depth first, this object included; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search of its whole branch, as nothing below it can be
        // active in the hierarchy.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // Begins with this object and, unlike the child search, does not look at whether objects are
    // active.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }

    // Unfiltered: components with a pending destroy are still in this list.
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Transform;
    friend class Scene;
    friend class Engine;
    friend class Component;
    // Defined in the source file because Component is only forward-declared here.
    static bool Pending(const Component& c);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (Transform* c : transform_.children()) c->gameObject().CollectInChildren(out, includeInactive);
    }

    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    // Recomputes activeInHierarchy below this object and sends Awake/OnEnable/OnDisable.
    void RefreshActive(bool parentActive);
    void Activate(Component& c);
    void ActivateNow(Component& c);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    // Cached result of `activeSelf_` combined with that of all ancestors: under an inactive parent
    // it is false even while `activeSelf_` is true. RefreshActive keeps it current.
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    // Declared before the components, so it is destroyed after them and they can still reach it
    // from their destructors.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
