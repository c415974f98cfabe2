/*
 * Searches the current engine's cameras afresh on each call, so changed flags count at once.
 */
#include "platform/camera/Camera.h"

#include "platform/Engine.h"

namespace engine {

Camera* Camera::main() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    for (Camera* c : e->FindObjectsOfType<Camera>())
        if (c->isMain && c->isActiveAndEnabled()) return c;
    return nullptr;
}

}  // namespace engine
