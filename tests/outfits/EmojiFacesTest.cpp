/*
 * Checks how the score displays turn garment scores into faces with underlines at four positions.
 * MakeDisplay builds a display from blank sprites; the animation tests then fill in score fields,
 * call SetEmojiScore and run the engine, so that delayed fades and growing underlines can be read
 * back with Alpha and Width. A score is the garment's points plus one, which leaves 0 to mean that
 * nothing was picked.
 */
#include <gtest/gtest.h>

#include "outfits/EmojiController.h"
#include "outfits/PlayerEmojiController.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace {

// Faces start transparent and underlines at zero width, as the runner templates leave them.
template <class Display>
Display& MakeDisplay(engine::Engine& engine) {
    auto& root = engine.CreateGameObject("emoji");
    auto& d = root.AddComponent<Display>();
    for (auto* list : {&d.smile, &d.lineSmile, &d.second, &d.lineSecond, &d.normal, &d.lineNormal, &d.cry, &d.lineCry})
        for (int p = 0; p < 4; ++p) {
            // Faces and underlines alike get both starting values, so visible alpha or width later
            // comes from the display's own animation. Only x is zeroed, the axis Width reads.
            auto& s = engine.CreateGameObject("face", &root.transform()).AddComponent<engine::SpriteRenderer>("emoji");
            s.color.a = 0.0f;
            s.transform().setLocalScale({0.0f, 1.0f, 1.0f});
            list->push_back(s);
        }
    return d;
}

float Alpha(const EmojiScoreDisplay::Faces& faces, int position) {
    return faces[static_cast<std::size_t>(position)]->color.a;
}
float Width(const EmojiScoreDisplay::Faces& lines, int position) {
    return lines[static_cast<std::size_t>(position)]->transform().localScale().x;
}

}  // namespace

TEST(OutfitsEmojiFaces, FaceByEmojiScore) {
    using F = EmojiScoreDisplay::Face;
    // Index s - 1 holds the face for score s: 1 to 4 cry, 5 to 7 are normal, 8 is second best, 9
    // and 10 smile.
    const F expected[] = {F::Cry,    F::Cry,    F::Cry,    F::Cry,   F::Normal,
                          F::Normal, F::Normal, F::Second, F::Smile, F::Smile};
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(EmojiScoreDisplay::FaceFor(s), expected[s - 1]) << s;
}

TEST(OutfitsEmojiFaces, TopOfEightPointsSmilesSevenPointsIsSecondBest) {
    for (const int points : {8, 7}) {
        engine::Engine engine;
        auto& d = MakeDisplay<PlayerEmojiController>(engine);
        // 8 points are stored as 9 and must smile; 7 points are stored as 8 and must give the
        // second-best face.
        d.tshirtScore = points + 1;
        d.SetEmojiScore();
        engine.RunSeconds(2.0);
        EXPECT_FLOAT_EQ(Alpha(points == 8 ? d.smile : d.second, 1), 1.0f) << points;
        EXPECT_FLOAT_EQ(Alpha(points == 8 ? d.second : d.smile, 1), 0.0f) << points;
        EXPECT_NEAR(Width(points == 8 ? d.lineSmile : d.lineSecond, 1), 1.1f, 1e-5f);
        for (int p : {0, 2, 3}) EXPECT_FLOAT_EQ(Alpha(d.smile, p) + Alpha(d.second, p) + Alpha(d.cry, p), 0.0f);
    }
}

TEST(OutfitsEmojiFaces, TopAndDressBothAnimatePositionOneAndAMissingHairStaysBlank) {
    engine::Engine engine;
    auto& d = MakeDisplay<EmojiController>(engine);
    d.tshirtScore = 10;
    d.skirtScore = 2;
    d.SetEmojiScore();
    engine.RunSeconds(2.0);
    EXPECT_FLOAT_EQ(Alpha(d.smile, 1), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(d.cry, 1), 1.0f);
    // hairScore was left at its default, so none of the four face lists may show anything at
    // position 0.
    for (auto* faces : {&d.smile, &d.second, &d.normal, &d.cry}) EXPECT_FLOAT_EQ(Alpha(*faces, 0), 0.0f);
}

TEST(OutfitsEmojiFaces, OpponentHairFadesAtOncePlayerHairAfterAFifthOfASecond) {
    engine::Engine engine;
    auto& player = MakeDisplay<PlayerEmojiController>(engine);
    auto& opponent = MakeDisplay<EmojiController>(engine);
    player.hairScore = opponent.hairScore = 6;
    player.shoesScore = opponent.shoesScore = 6;
    player.SetEmojiScore();
    opponent.SetEmojiScore();
    engine.RunSeconds(0.15);
    EXPECT_GT(Alpha(opponent.normal, 0), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(player.normal, 0), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(opponent.normal, 3), 0.0f);  // shoes wait 0.6 s on both
    // 0.45 s in total: past the player's 0.2 s hair delay, still short of the 1.2 s underline
    // delay.
    engine.RunSeconds(0.3);
    EXPECT_GT(Alpha(player.normal, 0), 0.0f);
    EXPECT_FLOAT_EQ(Width(player.lineNormal, 3), 0.0f);  // the shoes' underline waits 1.2 s
    engine.RunSeconds(1.5);
    EXPECT_NEAR(Width(player.lineNormal, 3), 1.1f, 1e-5f);
}

TEST(OutfitsEmojiFaces, ASecondDisplayOfTheSameKindRemovesItself) {
    engine::Engine engine;
    auto& first = MakeDisplay<PlayerEmojiController>(engine);
    MakeDisplay<PlayerEmojiController>(engine);
    engine.StepFixed();
    engine.StepFixed();
    EXPECT_EQ(PlayerEmojiController::instance.get(), &first);
    EXPECT_EQ(engine.FindObjectsOfType<PlayerEmojiController>(true).size(), 1u);
}
