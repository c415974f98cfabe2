/*
 * Builds the object trees of the player and the opponent, each as a prefab whose function fills
 * the given root. Both add their own character component first and pass it to BuildCommon, which
 * creates the shared children and stores references to them in that component. Each template then
 * adds what only its side has, followed by the emoji display and the outfits. Later steps read
 * what earlier ones stored, so the order of the calls matters.
 */
#include "scenes/gameplay/RunnerTemplates.h"

#include <string>

#include "match/CharacterManager.h"
#include "match/NpcController.h"
#include "outfits/EmojiController.h"
#include "outfits/PlayerEmojiController.h"
#include "persistence/content/GameContent.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/WorldText.h"
#include "scenes/gameplay/ChildObject.h"
#include "scenes/gameplay/GamePlayConfig.h"
#include "scenes/gameplay/Judging.h"
#include "scenes/gameplay/MatchVisuals.h"
#include "scenes/gameplay/Outfits.h"
#include "scenes/gameplay/RunnerAnimator.h"

namespace dressup::gameplay {

namespace {
glm::vec4 ToVec(const content::Color& c) { return {c.r, c.g, c.b, c.a}; }

// Describes a single burst with no steady emission, which waits until it is played. A null look,
// or one without colours, leaves all the defaults in place.
engine::ParticleSettings Sparkle(const content::ParticleLook* look) {
    engine::ParticleSettings s;
    s.playOnAwake = false;
    s.duration = 0.6f;
    s.burstCount = 40;
    s.rate = 0.0f;
    s.maxParticles = 120;
    s.lifetimeMin = 0.5f;
    s.lifetimeMax = 0.9f;
    s.speedMin = 1.5f;
    s.speedMax = 3.0f;
    s.spreadAngle = 180.0f;
    s.emitRadius = 0.4f;
    s.startSize = 0.12f;
    s.endSize = 0.02f;
    s.additive = true;
    if (look && !look->colors.empty()) {
        s.startColor = ToVec(look->colors.front());
        // Alpha 0 at the end makes the particles fade out. With a single colour, front and back
        // are the same and only the alpha changes.
        s.endColor = glm::vec4(glm::vec3(ToVec(look->colors.back())), 0.0f);
        s.burstCount = look->count;
        // Leaves room for three overlapping bursts: a count of 40 gives a cap of 120, the same
        // ratio as in the defaults.
        s.maxParticles = look->count * 3;
        s.startSize = look->size;
        // The slowest particles get 60% of the look's speed, so a speed of 3 spreads them between
        // 1.8 and 3.
        s.speedMin = look->speed * 0.6f;
        s.speedMax = look->speed;
    }
    return s;
}

engine::ParticleSettings HitBurst() {
    // Lifetimes, spread, sizes and the cap of 120 come from Sparkle, so changing its defaults
    // changes the hits too. Two bursts of 50 fit under that cap together, a third does not.
    engine::ParticleSettings s = Sparkle(nullptr);
    s.startColor = {1.0f, 0.9f, 0.3f, 1.0f};
    s.endColor = {1.0f, 0.4f, 0.2f, 0.0f};
    s.burstCount = 50;
    s.speedMin = 3.0f;
    s.speedMax = 5.0f;
    return s;
}

// Everything both runners carry: skin models, outfit-change effects, name tag, star panel,
// animator, collider.
void BuildCommon(engine::GameObject& root, Character& c, bool isPlayer) {
    content::GameContent* content = content::InstalledContentOrNull();
    root.AddComponent<engine::BoxCollider>(kRunnerColliderSize, kRunnerColliderCenter);

    engine::GameObject& model = Child(root, "model");
    auto& anim = model.AddComponent<engine::Animator>(RunnerController());
    c.anim = anim;
    // Without installed content the runner still gets one skin object and, below, one
    // outfit-change effect.
    const std::size_t skins = content ? content->dataShopSkinScriptable.skinItems.size() : 1;
    for (std::size_t i = 0; i < skins; ++i) {
        // Object i stands for skinItems[i], so modelSkin must keep the content's order. Skin 0 is
        // the one shown at first.
        engine::GameObject& skin = Child(model, "skin" + std::to_string(i));
        skin.SetActive(i == 0);
        c.modelSkin.emplace_back(&skin);
    }
    DressRunnerModel(model, isPlayer);

    engine::GameObject& fx = Child(root, "changeOutfitFx", {0.0f, 1.0f, 0.0f});
    const std::size_t hats = content ? content->dataShopSkinScriptable.hatItems.size() : 1;
    for (std::size_t i = 0; i < hats; ++i) {
        // Points into the installed content only for the length of the Sparkle call, which copies
        // the values out; null selects the default sparkle.
        const content::ParticleLook* look = nullptr;
        if (content) look = &content->dataShopSkinScriptable.hatItems[i]->look.particles;
        engine::GameObject& e = Child(fx, "hatFx" + std::to_string(i));
        c.changeOutfitFx.emplace_back(&e.AddComponent<engine::ParticleEffect>(Sparkle(look)));
    }

    engine::GameObject& tag = Child(root, "textName", {0.0f, kNameTagHeight, 0.0f});
    c.textName = tag.AddComponent<engine::WorldText>("", 0.32f);
    engine::GameObject& star = Child(root, "objShowStar", {0.0f, kStarPanelHeight, 0.0f});
    c.objShowStar = star;
    c.textNameStar = Child(star, "textNameStar", {0.0f, 0.35f, 0.0f}).AddComponent<engine::WorldText>("", 0.26f);
    c.textStar = Child(star, "textStar").AddComponent<engine::WorldText>("0", 0.42f);
    star.SetActive(false);
}

// Connects the hit events of the attack states to the player's methods. Each string has to equal
// an entry of kHitEvents in RunnerAnimator.cpp letter for letter, odd spelling included, and a new
// entry there needs a listener here. The lambdas hold the player by reference, so they are valid
// only while it exists.
void BindHits(CharacterManager& player, engine::Animator& anim) {
    anim.AddEventListener("PlayHopeAttackVfx", player, [&player] { player.PlayHopeAttackVfx(); });
    anim.AddEventListener("PlayKickAttackVfx", player, [&player] { player.PlayKickAttackVfx(); });
    anim.AddEventListener("PlayNagicAttackVfx", player, [&player] { player.PlayNagicAttackVfx(); });
    anim.AddEventListener("PlayBoxingPunchVfx", player, [&player] { player.PlayBoxingPunchVfx(); });
    anim.AddEventListener("PlayHammerAttackVfx", player, [&player] { player.PlayHammerAttackVfx(); });
    anim.AddEventListener("PlayShootBoxingVfx", player, [&player] { player.PlayShootBoxingVfx(); });
}
}  // namespace

engine::Prefab PlayerRunnerTemplate() {
    return {"Player", [](engine::GameObject& root) {
                root.setTag("Player");
                auto& player = root.AddComponent<CharacterManager>();
                BuildCommon(root, player, true);
                // Must follow BuildCommon, which sets player.anim.
                BindHits(player, *player.anim);

                engine::GameObject& props = Child(root, "props", {0.0f, 1.0f, 0.3f});
                auto prop = [&](const char* name) {
                    engine::GameObject& g = Child(props, name);
                    g.SetActive(false);
                    return engine::Ref<engine::GameObject>(&g);
                };
                player.boxingLeft = prop("boxingLeft");
                player.boxingRight = prop("boxingRight");
                player.hammer = prop("hammer");
                player.gunBoxing = prop("gunBoxing");
                // The animator starts disabled, so showing the prop does not by itself start its
                // animation.
                player.gunBoxing->AddComponent<engine::Animator>(FinisherPreviewController()).setEnabled(false);
                DressAttackProps(props);

                engine::GameObject& hits = Child(root, "hitVfx", {0.0f, 1.1f, 0.8f});
                auto hit = [&](const char* name) {
                    return engine::Ref<engine::ParticleEffect>(&Child(hits, name).AddComponent<engine::ParticleEffect>(HitBurst()));
                };
                player.hopeVfx = hit("hopeVfx");
                player.kickVfx = hit("kickVfx");
                player.magicAttackVfx = hit("magicAttackVfx");
                player.boxingPunchVfx = hit("boxingPunchVfx");
                player.hamerAttackVfx = hit("hamerAttackVfx");
                player.shotBoxingVfx = hit("shotBoxingVfx");

                BuildEmojiDisplay(root, true);
                // The lookup has to follow BuildEmojiDisplay; if no controller is found,
                // emojiPoint stays unset.
                if (auto* e = root.GetComponentInChildren<PlayerEmojiController>(true)) player.emojiPoint = e->gameObject();
                // Comes after BuildCommon so that the skin objects are already under the root when
                // BaseGarmentBinder first searches it.
                BuildRunnerOutfits(root, true);
            }};
}

engine::Prefab OpponentRunnerTemplate() {
    return {"NPC", [](engine::GameObject& root) {
                root.setTag("NPC");
                // BindHits is not called for this side, because the opponent does not fire the
                // attack triggers.
                auto& npc = root.AddComponent<NpcController>();
                BuildCommon(root, npc, false);
                npc.textName->gameObject().SetActive(false);  // shown when the name roll starts
                npc.baseRd = Child(root, "baseRd", {0.0f, kNameTagHeight, 0.0f});
                // Shares its position with baseRd and the name text, so it starts hidden to keep
                // them from overlapping.
                npc.baseMain = Child(root, "baseMain", {0.0f, kNameTagHeight, 0.0f});
                npc.baseMain->SetActive(false);
                BuildEmojiDisplay(root, false);
                if (auto* e = root.GetComponentInChildren<EmojiController>(true)) npc.emojiPoint = e->gameObject();
                BuildRunnerOutfits(root, false);
            }};
}

}  // namespace dressup::gameplay
