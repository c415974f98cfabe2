#pragma once
// A scene owns its game objects. A scene is built by the builder registered under its name,
// possibly over several frames, and activated at once: every object awoken and enabled
// before any Start.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Prefab.h"

namespace engine {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    Engine& engine() const { return engine_; }
    bool activated() const { return activated_; }
    // Game time at which the scene was activated.
    double loadTime() const { return loadTime_; }

    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> rootObjects() const;
    // First object with this name (active or not); a '/' path walks from a root object.
    GameObject* Find(std::string_view nameOrPath) const;

private:
    friend class Engine;
    friend class GameObject;
    void Activate();
    std::unique_ptr<GameObject> Take(GameObject& object);
    void Adopt(std::unique_ptr<GameObject> object);

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    bool activated_ = false;
    double loadTime_ = 0.0;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
