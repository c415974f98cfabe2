#pragma once
// The scene builders' way to add a named object under a parent at a local position.
#include <glm/glm.hpp>
#include <string>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace dressup::gameplay {

inline engine::GameObject& Child(engine::GameObject& parent, std::string name,
                                 const glm::vec3& local = glm::vec3(0.0f)) {
    engine::GameObject& g = parent.scene().CreateGameObject(std::move(name), &parent.transform());
    g.transform().setLocalPosition(local);
    return g;
}

}  // namespace dressup::gameplay
