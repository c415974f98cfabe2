/*
 * Hands a duplicate's object to the engine for destruction at once during a frame; between frames
 * it only hides the object and destroys it from a delayed call.
 */
#include "outfits/OwnInstance.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

void DestroyDuplicateObject(engine::Component& duplicate) {
    engine::GameObject& object = duplicate.gameObject();
    engine::Engine& e = duplicate.engine();
    if (e.inFrame()) {
        e.Destroy(object);
        return;
    }
    object.SetActive(false);
    duplicate.Invoke("DestroyDuplicate", 0.0f, [&object] { object.scene().engine().Destroy(object); });
}
