/*
 * Walks the active sprite renderers, mesh renderers and UI images and looks up each picture name
 * they hold, relying on the library's lookup to draw and keep what is missing.
 */
#include "platform/render/ShownSprites.h"

#include "platform/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace engine {

int PaintShownSprites(Engine& engine) {
    SpriteLibrary& library = engine.system<SpriteLibrary>();
    int looked = 0;
    const auto paint = [&](const std::string& name) {
        if (name.empty()) return;
        // The result is dropped because only the side effect matters: a drawable picture is now
        // stored.
        library.Find(name);
        // Counts lookups, not pictures: two renderers sharing a name add 2, and a name that
        // resolves to nothing still adds 1.
        ++looked;
    };
    for (const SpriteRenderer* r : engine.FindObjectsOfType<SpriteRenderer>())
        if (r->isActiveAndEnabled()) paint(r->sprite);
    for (const MeshRenderer* r : engine.FindObjectsOfType<MeshRenderer>())
        if (r->isActiveAndEnabled()) paint(r->textureSprite);
    for (const Image* image : engine.FindObjectsOfType<Image>())
        if (image->isActiveAndEnabled()) paint(image->sprite().name());
    return looked;
}

}  // namespace engine
