#pragma once
// An object template: a named function that builds a hierarchy under a fresh root object.
// `Instantiate` runs it, so every instance is built the same way.
#include <functional>
#include <string>

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    std::function<void(GameObject& root)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
