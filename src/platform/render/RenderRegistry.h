#pragma once
// The renderable components of one engine, in creation order. Each renderer registers itself
// when it awakes; the desktop frontend walks these lists every frame (headless runs keep
// them too, so tests and the driver can ask what would be drawn).
#include <vector>

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"

namespace engine {

class RenderRegistry : public EngineSystem {
public:
    explicit RenderRegistry(Engine& engine) : engine_(engine) {}

    void Add(MeshRenderer& r) { meshes_.emplace_back(r); }
    void Add(SpriteRenderer& r) { sprites_.emplace_back(r); }
    void Add(WorldText& r) { texts_.emplace_back(r); }
    void Add(Light& r) { lights_.emplace_back(r); }
    void Add(BlobShadow& r) { shadows_.emplace_back(r); }

    // Live entries, dropping the handles of destroyed components on the way.
    const std::vector<Ref<MeshRenderer>>& meshes() { return Sweep(meshes_); }
    const std::vector<Ref<SpriteRenderer>>& sprites() { return Sweep(sprites_); }
    const std::vector<Ref<WorldText>>& texts() { return Sweep(texts_); }
    const std::vector<Ref<BlobShadow>>& shadows() { return Sweep(shadows_); }
    // The first active and enabled light (a scene has one sun), or null.
    Light* MainLight();

    Engine& engine() const { return engine_; }

private:
    template <class T>
    static std::vector<Ref<T>>& Sweep(std::vector<Ref<T>>& list) {
        std::erase_if(list, [](const Ref<T>& r) { return !r; });
        return list;
    }

    Engine& engine_;
    std::vector<Ref<MeshRenderer>> meshes_;
    std::vector<Ref<SpriteRenderer>> sprites_;
    std::vector<Ref<WorldText>> texts_;
    std::vector<Ref<Light>> lights_;
    std::vector<Ref<BlobShadow>> shadows_;
};

}  // namespace engine
