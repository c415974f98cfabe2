/*
 * Each controller registers in its own static instance, so player and opponent faces are reached
 * separately.
 */
#include "outfits/EmojiController.h"
#include "outfits/OwnInstance.h"
#include "outfits/PlayerEmojiController.h"

void PlayerEmojiController::Awake() {
    RegisterOwnInstance(instance, *this);
}

void EmojiController::Awake() {
    RegisterOwnInstance(instance, *this);
}
