/*
 * Reuses the scoring and animation of EmojiScoreDisplay, with no delay before the hair face fades
 * in.
 */
#pragma once
// The opponent's emoji faces.
#include "outfits/EmojiScoreDisplay.h"

class EmojiController : public EmojiScoreDisplay {
public:
    static inline engine::Ref<EmojiController> instance;

    void Awake() override;

protected:
    float HairFadeDelay() const override { return 0.0f; }
};
