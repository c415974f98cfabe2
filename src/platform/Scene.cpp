#include "platform/Scene.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() {
    // Children before parents so that no transform outlives its parent's bookkeeping.
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->transform_.children_.clear();
    objects_.clear();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    ENGINE_ASSERT(!parent || &parent->gameObject().scene() == this,
                  "a child must be created in its parent's scene: create it through the parent's scene");
    auto owned = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& obj = *owned;
    objects_.push_back(std::move(owned));
    if (parent) {
        obj.transform().SetParent(parent, false);
    }
    return obj;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    ENGINE_ASSERT(static_cast<bool>(prefab.build), "Instantiate of an empty template: give the Prefab a build function");
    Scene& target = parent ? parent->gameObject().scene() : *this;
    GameObject& root = target.CreateGameObject(prefab.name, parent);
    prefab.build(root);
    return root;
}

GameObject& Scene::Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
    ENGINE_ASSERT(static_cast<bool>(prefab.build), "Instantiate of an empty template: give the Prefab a build function");
    Scene& target = parent ? parent->gameObject().scene() : *this;
    // Place the root before building so components see their final pose in Awake.
    GameObject& root = target.CreateGameObject(prefab.name, parent);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    prefab.build(root);
    return root;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (!o->transform().parent()) out.push_back(o.get());
    return out;
}

GameObject* Scene::Find(std::string_view nameOrPath) const {
    const auto slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (const auto& o : objects_)
            if (!o->destroyRequested() && o->name() == nameOrPath) return o.get();
        return nullptr;
    }
    const std::string_view head = nameOrPath.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->transform().parent() || o->destroyRequested() || o->name() != head) continue;
        if (Transform* t = o->transform().Find(nameOrPath.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

void Scene::Activate() {
    activated_ = true;
    loadTime_ = engine_.time().time;
    // Awake and enable every object in creation order. A snapshot: a handler may move an
    // object to the persistent scene (keeping it across loads) while this runs; destroys
    // wait until the activation is over, so every pointer stays valid. Objects made
    // meanwhile are handled as they are attached (the scene is already active).
    std::vector<GameObject*> snapshot;
    snapshot.reserve(objects_.size());
    for (const auto& o : objects_) snapshot.push_back(o.get());
    for (GameObject* o : snapshot) {
        if (!o->activeInHierarchy() || o->destroyRequested()) continue;
        for (std::size_t k = 0; k < o->components_.size(); ++k) o->Activate(*o->components_[k]);
    }
}

std::unique_ptr<GameObject> Scene::Take(GameObject& object) {
    auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& p) { return p.get() == &object; });
    ENGINE_ASSERT(it != objects_.end(), "object is not in this scene");
    std::unique_ptr<GameObject> owned = std::move(*it);
    objects_.erase(it);
    return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    objects_.push_back(std::move(object));
}

}  // namespace engine
