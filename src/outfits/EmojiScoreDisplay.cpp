/*
 * Turns the stored garment scores into faces that fade in and lines that stretch, with delays
 * growing from hair to shoes. The score chooses the pair of lists, and the garment's position
 * chooses the entry in both.
 */
#include "outfits/EmojiScoreDisplay.h"

#include "platform/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

EmojiScoreDisplay::Face EmojiScoreDisplay::FaceFor(int score) {
    if (score == 9 || score == 10) return Face::Smile;
    if (score == 8) return Face::Second;
    if (score >= 5 && score <= 7) return Face::Normal;
    // Scores 1 to 4 end here.
    return Face::Cry;
}

void EmojiScoreDisplay::SetEmojiScore() {
    Animate(hairScore, 0, HairFadeDelay(), 0.2f);
    Animate(tshirtScore, 1, 0.2f, 0.5f);
    // T-shirt and skirt share position 1, so either one animates the same entry.
    Animate(skirtScore, 1, 0.2f, 0.5f);
    Animate(pantScore, 2, 0.4f, 0.8f);
    Animate(shoesScore, 3, 0.6f, 1.2f);
}

void EmojiScoreDisplay::Animate(int score, int position, float fadeDelay, float lineDelay) {
    // Zero means the garment has no score yet, so its face and line are left untouched.
    if (score == 0) return;
    const Faces* face = &cry;
    const Faces* line = &lineCry;
    switch (FaceFor(score)) {
        case Face::Smile:
            face = &smile, line = &lineSmile;
            break;
        case Face::Second:
            face = &second, line = &lineSecond;
            break;
        case Face::Normal:
            face = &normal, line = &lineNormal;
            break;
        case Face::Cry:
            break;
    }
    const auto at = static_cast<std::size_t>(position);
    // A list too short for the position, or an empty entry, skips only that animation.
    if (at < face->size() && (*face)[at]) engine::Tween::Fade(*(*face)[at], 1.0f, 0.5f).SetDelay(fadeDelay);
    if (at < line->size() && (*line)[at])
        engine::Tween::ScaleX((*line)[at]->transform(), 1.1f, 0.5f).SetDelay(lineDelay);
}
