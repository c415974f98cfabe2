// The match scene's looks: every skin dresses, the rig stays finite in every animator state
// and blend, props follow the fists, and decorations come out the same every time.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/MeshOps.h"
#include "art/Poses.h"
#include "art/RigPoser.h"
#include "art/Runway.h"
#include "persistence/content/ContentTestUtil.h"
#include "persistence/content/GameContent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/gameplay/MatchVisuals.h"
#include "scenes/gameplay/MatchVisualsArt.h"
#include "scenes/gameplay/RunnerAnimator.h"

namespace {

using dressup::gameplay::DecorateEndPlatform;
using dressup::gameplay::DecorateEnvironment;
using dressup::gameplay::DecoratePlatformPart;
using dressup::gameplay::DressAttackProps;
using dressup::gameplay::DressRunnerModel;
namespace visuals = dressup::gameplay::visuals;

struct VisualsScene {
    std::unique_ptr<content::ScopedContent> installed;
    engine::Engine engine;
    engine::GameObject* runner = nullptr;
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;

    // A runner like the match's template: root, model with the animator and one hidden child
    // per skin but `shown`, props beside the model; `extra` adds more objects.
    // `live`: the runner is made in the running scene (as the match makes its runners), not
    // while the scene is built.
    explicit VisualsScene(int shown = 0, std::function<void(engine::Scene&)> extra = {}, bool live = false)
        : installed(std::make_unique<content::ScopedContent>(contenttest::LoadShipped())) {
        const auto make = [&](engine::Scene& scene) {
            runner = &scene.CreateGameObject("Player");
            model = &scene.CreateGameObject("model", &runner->transform());
            animator = &model->AddComponent<engine::Animator>(dressup::gameplay::RunnerController());
            const auto& skins = content::InstalledContent().dataShopSkinScriptable.skinItems;
            for (std::size_t i = 0; i < skins.size(); ++i)
                scene.CreateGameObject("skin" + std::to_string(i), &model->transform())
                    .SetActive(static_cast<int>(i) == shown);
            engine::GameObject& props = scene.CreateGameObject("props", &runner->transform());
            for (const char* p : {"boxingLeft", "boxingRight", "hammer", "gunBoxing"})
                scene.CreateGameObject(p, &props.transform()).SetActive(false);
            DressRunnerModel(*model, true);
            DressAttackProps(props);
            if (extra) extra(scene);
        };
        contenttest::BuildScene(engine, [&](engine::Scene& scene) {
            if (!live) make(scene);
        });
        if (live) make(engine.sceneManager().GetActiveScene());
    }
    art::RigPoser* Poser(int skin) const {
        engine::Transform* t = model->transform().Find("skin" + std::to_string(skin));
        return t ? t->gameObject().GetComponent<art::RigPoser>() : nullptr;
    }
};

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w) &&
           std::abs(glm::length(q) - 1.0f) < 1e-3f;
}

TEST(MatchVisuals, EverySkinDressesWithABodyOnEveryBoneWhenShown) {
    engine::LogCapture log;
    VisualsScene s;
    const std::size_t skins = content::InstalledContent().dataShopSkinScriptable.skinItems.size();
    ASSERT_GT(skins, 1u);
    // Only the skin that is shown has a rig yet; every skin has its base garment objects.
    EXPECT_EQ(s.Poser(1), nullptr);
    for (std::size_t i = 0; i < skins; ++i) {
        SCOPED_TRACE("skin" + std::to_string(i));
        engine::Transform& skin = *s.model->transform().Find("skin" + std::to_string(i));
        for (const char* base : {"baseTop", "baseBottom", "baseHair", "baseShoes"})
            EXPECT_NE(skin.Find(base), nullptr) << base;
        skin.gameObject().SetActive(true);  // the way ChangeSkin shows a skin
        art::RigPoser* poser = s.Poser(static_cast<int>(i));
        ASSERT_NE(poser, nullptr);
        EXPECT_EQ(poser->animator.get(), s.animator);
        for (int b = 0; b < art::kBoneCount; ++b) {
            engine::GameObject* bone = poser->bones[static_cast<std::size_t>(b)].get();
            ASSERT_NE(bone, nullptr);
            EXPECT_EQ(bone->name(), art::BoneName(static_cast<art::Bone>(b)));
            const art::Bone parent = art::BoneParent(static_cast<art::Bone>(b));
            engine::GameObject& expected = parent == art::Bone::Count
                                               ? poser->gameObject()
                                               : *poser->bones[static_cast<std::size_t>(art::Index(parent))];
            EXPECT_EQ(&bone->transform().parent()->gameObject(), &expected);
            // Every bone but the root carries a part of the body.
            if (b != art::Index(art::Bone::Root)) {
                EXPECT_NE(bone->GetComponent<engine::MeshRenderer>(), nullptr);
            }
        }
        const auto renderers = skin.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
        EXPECT_GT(renderers.size(), static_cast<std::size_t>(art::kBoneCount));  // body and base garments
        // The body is the one of this skin's look (not a default one).
        const visuals::RigAsset& rig = visuals::RigFor(content::InstalledContent().dataShopSkinScriptable.skinItems[i]->look);
        for (const art::BoundMesh& part : rig.body)
            EXPECT_TRUE(std::any_of(renderers.begin(), renderers.end(),
                                    [&](const engine::MeshRenderer* r) { return r->mesh == part.mesh; }))
                << "a body part of the skin's look is missing: " << part.mesh->name;
        for (const engine::MeshRenderer* r : renderers) {
            ASSERT_TRUE(r->mesh);
            EXPECT_TRUE(art::MeshIsValid(*r->mesh)) << r->mesh->name;
            EXPECT_TRUE(r->castShadow);
            EXPECT_TRUE(r->enabled());
        }
        s.engine.StepFixed();
        skin.gameObject().SetActive(false);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// A runner made in the running scene is dressed as its skin is shown, with that skin's look.
TEST(MatchVisuals, ARunnerMadeInTheRunningSceneWearsItsSkinsLook) {
    VisualsScene s(2, {}, true);
    engine::GameObject& skin = s.model->transform().Find("skin2")->gameObject();
    skin.SetActive(false);  // the way ChangeSkin shows a skin
    skin.SetActive(true);
    art::RigPoser* poser = s.Poser(2);
    ASSERT_NE(poser, nullptr);
    const auto renderers = poser->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
    const visuals::RigAsset& rig = visuals::RigFor(content::InstalledContent().dataShopSkinScriptable.skinItems[2]->look);
    for (const art::BoundMesh& part : rig.body)
        EXPECT_TRUE(std::any_of(renderers.begin(), renderers.end(),
                                [&](const engine::MeshRenderer* r) { return r->mesh == part.mesh; }))
            << "a body part of the skin's look is missing: " << part.mesh->name;
}

TEST(MatchVisuals, BaseGarmentsHideWithTheirObjectEvenBeforeTheSkinIsDressed) {
    VisualsScene s;
    engine::Transform& shown = *s.model->transform().Find("skin0");
    engine::Transform& later = *s.model->transform().Find("skin3");
    const auto enabledCount = [](engine::Transform& skin) {
        int n = 0;
        for (const engine::MeshRenderer* r : skin.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
            n += r->enabled();
        return n;
    };
    const int all = enabledCount(shown);
    // A pick replaces the top: the rules hide the base top object.
    shown.Find("baseTop")->gameObject().SetActive(false);
    const int withoutTop = enabledCount(shown);
    EXPECT_LT(withoutTop, all);
    shown.Find("baseTop")->gameObject().SetActive(true);
    EXPECT_EQ(enabledCount(shown), all);
    // The rules hide every skin's base hair before skin3 was ever shown: when it is shown,
    // its hair stays off.
    later.Find("baseHair")->gameObject().SetActive(false);
    later.gameObject().SetActive(true);
    const auto hairBone = s.Poser(3)->bones[static_cast<std::size_t>(art::Index(art::Bone::Head))];
    int hairOn = 0;
    for (const engine::MeshRenderer* r : hairBone->GetComponents<engine::MeshRenderer>()) hairOn += r->enabled();
    EXPECT_EQ(hairOn, 1);  // the head itself, no hair
    later.Find("baseHair")->gameObject().SetActive(true);
    hairOn = 0;
    for (const engine::MeshRenderer* r : hairBone->GetComponents<engine::MeshRenderer>()) hairOn += r->enabled();
    EXPECT_GT(hairOn, 1);
}

TEST(MatchVisuals, SkinsOfOneLookShareTheirMeshes) {
    VisualsScene a;
    const auto first = a.Poser(0)->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
    VisualsScene b;  // a second match: nothing is built again
    const auto second = b.Poser(0)->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i]->mesh.get(), second[i]->mesh.get());
}

TEST(MatchVisuals, EveryStateOfTheRunnerControllerPlaysAClip) {
    // A state without a clip would stand in the idle pose without a word.
    for (const engine::AnimatorState& state : dressup::gameplay::RunnerController()->states)
        EXPECT_NE(art::FindClip(art::ClipForState(state.name)), nullptr) << state.name;
}

TEST(MatchVisuals, PoserGivesFiniteTransformsInEveryStateAndBlend) {
    VisualsScene s;
    art::RigPoser* poser = s.Poser(0);
    ASSERT_NE(poser, nullptr);
    const auto check = [&](const std::string& what) {
        for (int b = 0; b < art::kBoneCount; ++b) {
            const engine::Transform& t = poser->bones[static_cast<std::size_t>(b)]->transform();
            ASSERT_TRUE(Finite(t.localPosition()) && Finite(t.localRotation()))
                << what << ", bone " << art::BoneName(static_cast<art::Bone>(b));
            ASSERT_TRUE(Finite(glm::vec3(poser->BoneWorld(static_cast<art::Bone>(b))[3]))) << what;
        }
    };
    std::string previous = "Idle";
    for (const engine::AnimatorState& st : dressup::gameplay::RunnerController()->states) {
        const std::string& state = st.name;
        // Straight in, then part way through a blend from the previous state, then over two
        // passes (looping clips wrap, one-shots hold their end).
        s.animator->Play(state);
        s.engine.StepFixed();
        check(state + " at its start");
        s.animator->Play(previous);
        s.engine.StepFixed();
        s.animator->CrossFade(state, 0.3f);
        s.engine.RunFrames(6);
        check(previous + " -> " + state + " blending");
        s.engine.RunSeconds(2.5);
        check(state + " after 2.5 s");
        previous = state;
    }
    // Run-cycle speeds the match uses, and nonsense ones.
    s.animator->Play("Run");
    for (float speed : {0.0f, 0.5f, 1.1f, -3.0f, 40.0f}) {
        s.animator->SetFloat("time", speed);
        s.engine.RunFrames(10);
        check("Run at speed " + std::to_string(speed));
    }
}

// The rotation of `bone` as the poser set it, against the clip's pose.
float Match(const art::RigPoser& poser, art::Bone bone, const art::Pose& expected) {
    const glm::quat got = poser.bones[static_cast<std::size_t>(art::Index(bone))]->transform().localRotation();
    return std::abs(glm::dot(got, glm::normalize(expected[bone])));
}

TEST(MatchVisuals, PoserFollowsTheAnimatorNotTheRestStance) {
    VisualsScene s;
    art::RigPoser* poser = s.Poser(0);
    s.animator->SetBool("runDefault", true);  // or the controller blends back to idle
    s.animator->Play("Run");
    s.engine.RunFrames(7);
    ASSERT_FALSE(s.animator->IsInTransition());
    // The bones are posed in the next frame's Update, from the animator as this frame left it.
    const art::Pose run =
        art::PoseFor("Run", s.animator->timeInState(), s.animator->normalizedTime(), {s.animator->GetFloat("time")});
    s.engine.StepFixed();
    EXPECT_NEAR(Match(*poser, art::Bone::UpperLegL, run), 1.0f, 1e-4f);
    // Renamed states play their clips: the walk-up is not the idle pose.
    s.animator->Play("WalkToOpponent");
    s.engine.RunFrames(9);
    const art::Pose walk = art::PoseFor("walkToOpponent", s.animator->timeInState(), s.animator->normalizedTime());
    const art::Pose idle = art::PoseFor("Idle", s.animator->timeInState(), s.animator->normalizedTime());
    s.engine.StepFixed();
    EXPECT_NEAR(Match(*poser, art::Bone::UpperLegL, walk), 1.0f, 1e-4f);
    EXPECT_LT(Match(*poser, art::Bone::UpperLegL, idle), 0.99999f);
}

TEST(MatchVisuals, AnAttackLandsItsBlowAtTheStatesHitEvent) {
    // The scene's attack states are all one length and call the hit at one moment; each clip
    // has its own moment of impact. At the state's hit event the clip must be at its impact.
    auto c = std::make_shared<engine::AnimatorController>("Hits");
    c->AddState({.name = "Idle", .length = 2.0f, .loop = true});
    engine::AnimatorState hammer{.name = "HammerAttack", .length = 1.2f};
    hammer.events.push_back({.normalizedTime = 0.7f, .function = "Hit"});
    c->AddState(std::move(hammer));
    VisualsScene s;
    s.animator->setController(c);
    art::RigPoser* poser = s.Poser(0);
    const art::ClipInfo* clip = art::FindClip("HammerAttack");
    ASSERT_NE(clip, nullptr);
    for (const auto& [state, clipTime] : std::vector<std::pair<float, float>>{{0.0f, 0.0f},
                                                                              {0.35f, clip->impact * 0.5f},
                                                                              {0.7f, clip->impact},
                                                                              {0.85f, (1.0f + clip->impact) * 0.5f},
                                                                              {1.0f, 1.0f}}) {
        SCOPED_TRACE("state time " + std::to_string(state));
        s.animator->Play("HammerAttack", state);
        poser->PoseBones();
        const art::Pose expected = art::PoseFor("HammerAttack", s.animator->timeInState(), clipTime);
        EXPECT_NEAR(Match(*poser, art::Bone::UpperArmR, expected), 1.0f, 1e-4f);
        EXPECT_NEAR(Match(*poser, art::Bone::Spine, expected), 1.0f, 1e-4f);
    }
}

TEST(MatchVisuals, AttackPropsSitInTheFistsOfTheShownSkin) {
    VisualsScene s(2);
    s.engine.StepFixed();  // the mount finds the posers on the first frame
    engine::GameObject& hammer = s.runner->transform().Find("props/hammer")->gameObject();
    engine::GameObject& left = s.runner->transform().Find("props/boxingLeft")->gameObject();
    EXPECT_NE(hammer.GetComponentInChildren<engine::MeshRenderer>(true), nullptr);
    hammer.SetActive(true);
    left.SetActive(true);
    s.animator->Play("HammerAttack");
    s.engine.RunFrames(20);
    art::RigPoser* poser = s.Poser(2);
    const glm::vec3 handR = glm::vec3(poser->BoneWorld(art::Bone::HandR)[3]);
    const glm::vec3 handL = glm::vec3(poser->BoneWorld(art::Bone::HandL)[3]);
    EXPECT_LT(glm::distance(hammer.transform().position(), handR), 1e-4f);
    EXPECT_LT(glm::distance(left.transform().position(), handL), 1e-4f);
    // The runner turns to strike: the props turn with it.
    s.runner->transform().setLocalEulerAngles({0.0f, -90.0f, 0.0f});
    s.engine.StepFixed();
    EXPECT_LT(glm::distance(hammer.transform().position(), glm::vec3(s.Poser(2)->BoneWorld(art::Bone::HandR)[3])),
              1e-4f);
}

TEST(MatchVisuals, TemplateFaultsAreNamedNotFatal) {
    engine::LogCapture log;
    std::unique_ptr<content::ScopedContent> installed =
        std::make_unique<content::ScopedContent>(contenttest::LoadShipped());
    engine::Engine e;
    contenttest::BuildScene(e, [](engine::Scene& scene) {
        engine::GameObject& model = scene.CreateGameObject("model");  // no animator
        scene.CreateGameObject("skin0", &model.transform());
        scene.CreateGameObject("skin999", &model.transform());
        scene.CreateGameObject("skinny", &model.transform());
        DressRunnerModel(model, false);
        DressAttackProps(scene.CreateGameObject("props"));     // no props under it
        DecoratePlatformPart(scene.CreateGameObject("part"));  // no station
        DecorateEnvironment(scene.CreateGameObject("env"), 77);
    });
    e.RunFrames(3);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "has no Animator"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"skin999\""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no \"hammer\""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no \"station/avatarHolder\""), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "environment 77"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// ---- the runway

// Every object below `root` with its local transform and what it draws, one line each.
void Describe(const engine::Transform& t, std::string& out, int depth = 0) {
    char buf[160];
    const glm::vec3 p = t.localPosition();
    const glm::quat q = t.localRotation();
    std::snprintf(buf, sizeof buf, "%*s%s (%.4f %.4f %.4f) (%.4f %.4f %.4f %.4f)", depth * 2, "",
                  t.gameObject().name().c_str(), static_cast<double>(p.x), static_cast<double>(p.y),
                  static_cast<double>(p.z), static_cast<double>(q.x), static_cast<double>(q.y),
                  static_cast<double>(q.z), static_cast<double>(q.w));
    out += buf;
    for (const engine::MeshRenderer* r : t.gameObject().GetComponents<engine::MeshRenderer>())
        out += " mesh:" + (r->mesh ? std::to_string(art::MeshHash(*r->mesh)) : std::string("none"));
    for (const engine::SpriteRenderer* r : t.gameObject().GetComponents<engine::SpriteRenderer>())
        out += " sprite:" + r->sprite;
    out += "\n";
    for (const engine::Transform* c : t.children()) Describe(*c, out, depth + 1);
}

// A platform part like the runway template's: a station holder with the arch and eight signs.
engine::GameObject& TemplatePart(engine::Scene& scene, const std::string& name) {
    engine::GameObject& part = scene.CreateGameObject(name);
    engine::GameObject& station = scene.CreateGameObject("station", &part.transform());
    station.transform().setLocalPosition({0.0f, 0.0f, -7.5f});
    engine::GameObject& holder = scene.CreateGameObject("avatarHolder", &station.transform());
    holder.transform().setLocalPosition({0.0f, 2.0f, 0.0f});
    scene.CreateGameObject("arch", &holder.transform());
    for (int s = 0; s < 8; ++s)
        scene.CreateGameObject("sign" + std::to_string(s), &holder.transform()).SetActive(false);
    return part;
}

TEST(MatchVisuals, DecorationsAreTheSameEveryTime) {
    std::string first[2];
    for (std::string& out : first) {
        std::unique_ptr<content::ScopedContent> installed =
            std::make_unique<content::ScopedContent>(contenttest::LoadShipped());
        engine::Engine e;
        std::vector<engine::GameObject*> roots;
        const std::size_t environments = content::InstalledContent().enviroment.enviromentElements.size();
        contenttest::BuildScene(e, [&](engine::Scene& scene) {
            engine::GameObject& part = TemplatePart(scene, "part");
            DecoratePlatformPart(part);
            engine::GameObject& end = scene.CreateGameObject("end");
            engine::GameObject& finish = scene.CreateGameObject("Finish", &end.transform());
            finish.setTag("Finish");
            scene.CreateGameObject("judgesDesk", &end.transform()).transform().setLocalPosition({0.0f, 0.0f, -4.0f});
            DecorateEndPlatform(end);
            roots = {&part, &end};
            for (std::size_t i = 0; i < environments; ++i) {
                engine::GameObject& env = scene.CreateGameObject("env" + std::to_string(i));
                DecorateEnvironment(env, static_cast<int>(i));
                roots.push_back(&env);
            }
        });
        e.RunFrames(2);  // environments are dressed when shown, the judges nod
        for (std::size_t i = 0; i < environments; ++i)
            EXPECT_GE(roots[2 + i]->GetComponentsInChildren<engine::MeshRenderer>(true).size(), 2u)
                << "environment " << i;
        for (engine::GameObject* root : roots) Describe(root->transform(), out);
    }
    EXPECT_EQ(first[0], first[1]);
}

TEST(MatchVisuals, EachStationSignShowsItsSlotIconOnTheArch) {
    std::unique_ptr<content::ScopedContent> installed =
        std::make_unique<content::ScopedContent>(contenttest::LoadShipped());
    engine::Engine e;
    engine::GameObject* part = nullptr;
    contenttest::BuildScene(e, [&](engine::Scene& scene) {
        part = &TemplatePart(scene, "part");
        DecoratePlatformPart(*part);
    });
    // The part lies turned round, as the platform manager places it.
    part->transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    part->transform().setLocalPosition({0.0f, 0.0f, 15.0f});
    engine::Transform* holder = part->transform().Find("station/avatarHolder");
    for (int s = 0; s < 8; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        engine::Transform* sign = holder->GetChild(s + 1);
        engine::Transform* board = sign->Find("signBoard");
        ASSERT_NE(board, nullptr);
        EXPECT_NE(board->gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
        engine::Transform* icon = board->Find("signIcon");
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->gameObject().GetComponent<engine::SpriteRenderer>()->sprite, "slot/" + std::to_string(s));
        // The board sits where the arch holds it, facing the runners coming up the runway.
        const glm::vec3 expected = part->transform().TransformPoint(art::StationSignCentre() + visuals::kPartArtOffset);
        EXPECT_LT(glm::distance(board->position(), expected), 1e-4f);
        EXPECT_LT(board->forward().z, -0.999f);
    }
}

// The renderer culls and grades whole meshes: an environment's scenery comes in pieces short
// along the runway and on one side of it, so what is beside or behind a camera is skipped.
TEST(MatchVisuals, EnvironmentSceneryComesInShortOneSidedPieces) {
    const content::ScopedContent installed(contenttest::LoadShipped());
    const auto& elements = content::InstalledContent().enviroment.enviromentElements;
    ASSERT_FALSE(elements.empty());
    for (const auto& element : elements) {
        const dressup::gameplay::visuals::EnvironmentArt& art =
            dressup::gameplay::visuals::EnvironmentDecorArt(element.look, element.id, 136.0f);
        EXPECT_GT(art.pieces.size(), 6u) << "environment " << element.id;
        for (const auto& piece : art.pieces)
            for (const engine::MeshHandle& m : {piece.body, piece.glow}) {
                if (!m) continue;
                const glm::vec3 lo = m->boundsMin(), hi = m->boundsMax();
                // Models reach a few units past their foot (a hedge's length, the start pad).
                EXPECT_LT(hi.z - lo.z, 8.0f + 10.0f) << m->name;
                if (!m->name.ends_with("_middle")) {
                    EXPECT_TRUE(lo.x > -1.0f || hi.x < 1.0f) << m->name << " crosses the runway";
                }
            }
    }
}

}  // namespace
