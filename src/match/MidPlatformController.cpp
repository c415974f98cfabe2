/*
 * Stores the slot before looking for its sign, so the slot can still be read when the holder or
 * the sign is missing.
 */
#include "match/MidPlatformController.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

void MidPlatformController::setAvatar(int index) {
    avatarIndex = index;
    if (!avatarHolder) return;
    engine::Transform& holder = avatarHolder->transform();
    const int child = index + 1;
    // Index -1 would give child 0, which is not a sign, so it is refused.
    if (child < 1 || child >= holder.childCount()) {
        engine::Log::Warning("station slot " + std::to_string(index) + " has no sign under " + avatarHolder->name());
        return;
    }
    holder.GetChild(child)->gameObject().SetActive(true);
}
