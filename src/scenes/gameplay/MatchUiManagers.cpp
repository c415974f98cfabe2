// The match's manager objects: the named sounds, the praise effects (riding with the heart
// counter above the player's runner, so the bursts appear around her), the wallet and the
// heart counter with its visual.
#include <string>

#include "art/Color.h"
#include "audio/AudioManager.h"
#include "audio/SoundList.h"
#include "economy/CoinManager.h"
#include "economy/HeartController.h"
#include "match/EffectManagerController.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSystem.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldText.h"
#include "scenes/gameplay/MatchUi.h"
#include "scenes/gameplay/MatchUiSkin.h"
#include "scenes/gameplay/MatchVisualsArt.h"

namespace dressup {

namespace {

namespace pal = art::palette;

// Praise effects, two per word: a burst of confetti and a ring of sparkles, in the colours
// of the house palette.
constexpr int kPraiseEffects = 26;

engine::ParticleSettings PraiseBurst(int index) {
    const art::Color colours[] = {pal::HotPink, pal::Lemon, pal::Mint, pal::Sky, pal::Lilac, pal::Peach, pal::Gold};
    engine::ParticleSettings s;
    s.playOnAwake = false;
    s.duration = 0.6f;
    s.rate = 0.0f;
    s.startColor = colours[index % 7];
    s.endColor = art::WithAlpha(colours[(index + 3) % 7], 0.0f);
    if (index % 2 == 0) {  // confetti falling from above the head
        s.burstCount = 40;
        s.lifetimeMin = 0.8f, s.lifetimeMax = 1.3f;
        s.speedMin = 2.0f, s.speedMax = 4.0f;
        s.spreadAngle = 50.0f;
        s.gravity = {0.0f, -6.0f, 0.0f};
        s.startSize = 0.12f, s.endSize = 0.08f;
    } else {  // sparkles all around
        s.burstCount = 30;
        s.lifetimeMin = 0.5f, s.lifetimeMax = 0.9f;
        s.speedMin = 1.5f, s.speedMax = 2.5f;
        s.spreadAngle = 180.0f;
        s.startSize = 0.18f, s.endSize = 0.0f;
        s.additive = true;
    }
    return s;
}

}  // namespace

void BuildMatchManagers(engine::Scene& scene) {
    engine::Engine& engine = scene.engine();
    gameplay::visuals::EnsureMatchPictures(engine);

    auto& audio = scene.CreateGameObject("AudioManager").AddComponent<AudioManager>();
    audio.sounds = LoadSceneSounds(engine, "gameplay");
    audio.mixerGroup = engine.system<engine::AudioSystem>().mixerGroup("Master");

    scene.CreateGameObject("CoinManager").AddComponent<CoinManager>();

    // The heart counter rides above the player's runner (offset is subtracted).
    engine::GameObject& counter = scene.CreateGameObject("HeartController");
    auto& hearts = counter.AddComponent<HeartController>();
    hearts.offset = {0.0f, -2.7f, 0.0f};
    engine::GameObject& heartObj = scene.CreateGameObject("heartObj", &counter.transform());
    heartObj.transform().setLocalPosition({50.0f, 0.0f, 0.0f});  // slid out until counting starts
    engine::GameObject& icon = scene.CreateGameObject("heartIcon", &heartObj.transform());
    icon.transform().setLocalPosition({-0.32f, 0.0f, 0.0f});
    auto& heartSprite = icon.AddComponent<engine::SpriteRenderer>(matchui::kHeart, glm::vec2(0.42f));
    heartSprite.billboard = true;
    engine::GameObject& text = scene.CreateGameObject("textHeart", &heartObj.transform());
    text.transform().setLocalPosition({0.18f, 0.0f, 0.0f});
    auto& heartText = text.AddComponent<engine::WorldText>("0", 0.36f);
    heartText.color = pal::White;
    heartText.outlineColor = pal::HotPink;
    hearts.heartObj = heartObj;
    hearts.textHeart = heartText;

    engine::GameObject& praise = scene.CreateGameObject("EffectManagerController", &counter.transform());
    praise.transform().setLocalPosition({0.0f, -0.6f, 0.0f});
    auto& effects = praise.AddComponent<EffectManagerController>();
    for (int i = 0; i < kPraiseEffects; ++i) {
        engine::GameObject& fx = scene.CreateGameObject("praiseEffect" + std::to_string(i), &praise.transform());
        fx.AddComponent<engine::ParticleEffect>(PraiseBurst(i));
        effects.deActiveEffDowns.emplace_back(fx.AddComponent<DeActiveEffDown>());
        fx.SetActive(false);
    }
}

}  // namespace dressup
