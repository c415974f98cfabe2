#pragma once
// The player's emoji faces (on the runner's `emojiPoint`).
#include "outfits/EmojiScoreDisplay.h"

class PlayerEmojiController : public EmojiScoreDisplay {
public:
    static inline engine::Ref<PlayerEmojiController> instance;

    void Awake() override;

protected:
    float HairFadeDelay() const override { return 0.2f; }
};
