// Registration of the renderable components with their engine's registry.
#include <glm/geometric.hpp>

#include "platform/GameObject.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace engine {

// Add does not look for duplicates, so a second Awake on the same component would list it twice.
void MeshRenderer::Awake() { engine().system<RenderRegistry>().Add(*this); }
void SpriteRenderer::Awake() { engine().system<RenderRegistry>().Add(*this); }
void WorldText::Awake() { engine().system<RenderRegistry>().Add(*this); }
void Light::Awake() { engine().system<RenderRegistry>().Add(*this); }
void BlobShadow::Awake() { engine().system<RenderRegistry>().Add(*this); }

glm::vec3 Light::worldDirection() const {
    const glm::vec3 d = useTransform ? transform().forward() : direction;
    const float len = glm::length(d);
    // A direction no longer than 1e-6 cannot be normalised and becomes straight down; (0, -2, 0)
    // gives (0, -1, 0).
    return len > 1e-6f ? d / len : glm::vec3(0.0f, -1.0f, 0.0f);
}

Light* RenderRegistry::MainLight() {
    // Registration order decides. A disabled light is passed over but stays listed, so an earlier
    // one takes over again once enabled.
    for (const Ref<Light>& l : Sweep(lights_))
        if (l->isActiveAndEnabled()) return l.get();
    return nullptr;
}

}  // namespace engine
