// The judging objects of "GamePlay": each runner's column of emoji faces and the judges'
// row of number signs on the end platform.
#include "scenes/gameplay/Judging.h"

#include <string>

#include "outfits/EmojiController.h"
#include "outfits/PlayerEmojiController.h"
#include "outfits/SignsManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/gameplay/GamePlayConfig.h"
#include "scenes/gameplay/MatchUiSkin.h"
#include "scenes/gameplay/MatchVisualsArt.h"

namespace dressup {

namespace {

// Heights of the four body positions (hair, top or dress, bottom, shoes) beside the runner.
constexpr float kFaceHeights[4] = {1.75f, 1.3f, 0.85f, 0.3f};
constexpr float kFaceSide = 0.75f;  // to the runner's left, facing the camera
constexpr float kFaceSize = 0.34f;

// The judges' row, in the judges' desk's space. The end platform is turned 180 degrees and
// the runners stop at its finish line in their own lanes; the presentation camera looks at
// each from down the runway. The row hangs just behind the presented runner, in her lane.
constexpr float kSignsRowZ = gameplay::kFinishTrigger.z + 0.3f - gameplay::kJudgesDesk.z;
constexpr float kOpponentRowX = -gameplay::kOpponentSpawn.x;  // lanes mirror in the turned platform
constexpr float kPlayerRowX = -gameplay::kPlayerSpawn.x;
constexpr float kSignSpacing = 0.5f;
constexpr float kBadgeSize = 0.45f;
constexpr float kBadgeLift = 1.05f;  // a raised sign's badge shows at 1.3 + 1.05 m, above the head

engine::SpriteRenderer& MakeSprite(engine::Scene& scene, const std::string& name, engine::Transform& parent,
                                   const char* sprite, glm::vec2 size, glm::vec3 at) {
    engine::GameObject& o = scene.CreateGameObject(name, &parent);
    o.transform().setLocalPosition(at);
    auto& s = o.AddComponent<engine::SpriteRenderer>(sprite, size);
    s.billboard = true;
    return s;
}

}  // namespace

void BuildEmojiDisplay(engine::GameObject& parent, bool isPlayer) {
    engine::Scene& scene = parent.scene();
    gameplay::visuals::EnsureMatchPictures(scene.engine());
    engine::GameObject& root = scene.CreateGameObject(isPlayer ? "emojiPoint" : "emojiPointNpc", &parent.transform());
    root.transform().setLocalPosition({isPlayer ? -kFaceSide : kFaceSide, 0.0f, 0.0f});
    EmojiScoreDisplay& display = isPlayer ? static_cast<EmojiScoreDisplay&>(root.AddComponent<PlayerEmojiController>())
                                          : static_cast<EmojiScoreDisplay&>(root.AddComponent<EmojiController>());
    struct Kind {
        const char* name;
        const char* sprite;
        EmojiScoreDisplay::Faces* faces;
        EmojiScoreDisplay::Faces* lines;
        glm::vec4 lineColor;
    };
    const Kind kinds[] = {
        {"smile", matchui::kFaceSmile, &display.smile, &display.lineSmile, {1.0f, 0.79f, 0.24f, 1.0f}},
        {"second", matchui::kFaceSecond, &display.second, &display.lineSecond, {0.43f, 0.91f, 0.78f, 1.0f}},
        {"normal", matchui::kFaceNormal, &display.normal, &display.lineNormal, {0.49f, 0.78f, 1.0f, 1.0f}},
        {"cry", matchui::kFaceCry, &display.cry, &display.lineCry, {0.72f, 0.61f, 1.0f, 1.0f}},
    };
    for (int p = 0; p < 4; ++p) {
        const glm::vec3 at(0.0f, kFaceHeights[p], 0.0f);
        for (const Kind& k : kinds) {
            // Faces start transparent and underlines at no width: the finish show brings them in.
            auto& face = MakeSprite(scene, std::string(k.name) + std::to_string(p), root.transform(), k.sprite,
                                    glm::vec2(kFaceSize), at);
            face.color.a = 0.0f;
            face.sortingOrder = 2;
            k.faces->emplace_back(face);
            auto& line = MakeSprite(scene, std::string("line_") + k.name + std::to_string(p), root.transform(),
                                    matchui::kFaceLine, glm::vec2(0.42f, 0.06f), at + glm::vec3(0.0f, -0.22f, 0.0f));
            line.color = k.lineColor;
            line.sortingOrder = 1;
            line.transform().setLocalScale({0.0f, 1.0f, 1.0f});
            k.lines->emplace_back(line);
        }
    }
}

void BuildJudgesSigns(engine::GameObject& endPlatform) {
    engine::Scene& scene = endPlatform.scene();
    gameplay::visuals::EnsureMatchPictures(scene.engine());
    engine::GameObject& row = scene.CreateGameObject("SignsManager", &endPlatform.transform());
    auto& signs = row.AddComponent<SignsManager>();
    // The row hangs just behind the presented character, its badges above her head, so the
    // presentation camera sees both; for the player's turn it moves behind her.
    row.transform().setLocalPosition({kOpponentRowX, 0.0f, kSignsRowZ});
    signs.resetYPos = 0;
    signs.playerPos = {kPlayerRowX, 0.0f, kSignsRowZ};
    signs.playerRotate = {0.0f, 180.0f, 0.0f};  // as the turned platform holds it
    for (int s = 0; s < 3; ++s) {
        engine::GameObject& sign = scene.CreateGameObject("sign" + std::to_string(s), &row.transform());
        sign.transform().setLocalPosition({(static_cast<float>(s) - 1.0f) * kSignSpacing, 0.0f, 0.0f});
        sign.AddComponent<SignsController>();
        // One badge per number a sign can be given (child k shows k + 1), all hidden.
        for (int n = 1; n <= matchui::kSignBadges; ++n) {
            auto& badge = MakeSprite(scene, "badge" + std::to_string(n), sign.transform(), matchui::SignBadgeName(n),
                                     glm::vec2(kBadgeSize), glm::vec3(0.0f, kBadgeLift, 0.0f));
            badge.gameObject().SetActive(false);
        }
    }
}

}  // namespace dressup
