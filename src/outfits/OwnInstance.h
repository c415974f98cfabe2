#pragma once
// The `instance` convention of the match's keepers (UiManager, CharacterOutfitManager,
// emoji displays, ...): the first component of a class registers itself in its static
// `instance`; a second one destroys its own scene object. The Ref reads as absent once the
// registered component's scene is gone, so the next scene's component takes its place.
#include "platform/Component.h"
#include "platform/Ref.h"

// Destroys the scene object of a duplicate, at the end of the frame (or at the next frame
// when called between frames, while its creator may still be using it).
void DestroyDuplicateObject(engine::Component& duplicate);

template <class T>
bool RegisterOwnInstance(engine::Ref<T>& instance, T& self) {
    if (!instance) {
        instance = &self;
        return true;
    }
    if (instance.get() != &self) DestroyDuplicateObject(self);
    return false;
}
