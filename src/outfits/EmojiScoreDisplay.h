#pragma once
// A character's column of emoji faces at the finish line, one per body position (0 hair,
// 1 top or dress, 2 bottom, 3 shoes). Each face tells how well the garment there scored;
// faces fade in and their underlines grow one position after another. The scores are
// written at pick and apply time by the outfit keepers; this only displays them.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class SpriteRenderer;
}

class EmojiScoreDisplay : public engine::Component {
public:
    using Faces = std::vector<engine::Ref<engine::SpriteRenderer>>;

    Faces smile, lineSmile;
    Faces second, lineSecond;
    Faces normal, lineNormal;
    Faces cry, lineCry;
    int hairScore = 0;  // emoji score (points + 1) of each pick; 0 = none
    int tshirtScore = 0;
    int skirtScore = 0;
    int pantScore = 0;
    int shoesScore = 0;

    // Fades in the face of every position that has a score.
    void SetEmojiScore();

    // The face lists for an emoji score: smile (9, 10), second (8), normal (5..7), cry.
    enum class Face { Smile, Second, Normal, Cry };
    static Face FaceFor(int score);

protected:
    // The player's hair face waits like the others; the opponent's starts at once.
    virtual float HairFadeDelay() const = 0;

private:
    void Animate(int score, int position, float fadeDelay, float lineDelay);
};
