/*
 * Builds the two kinds of runway piece: a platform part with a station, and the end platform with
 * its show positions, triggers, judges' desk and confetti. Each prefab adds its controller
 * component first, then creates the children and hands over the ones the controller needs. Some of
 * these are known by their place in a list or among their siblings, so the order of creation is
 * part of the contract.
 */
#include "scenes/gameplay/RunwayTemplates.h"

#include <string>

#include "match/FinishPlatformController.h"
#include "match/MidPlatformController.h"
#include "platform/Engine.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/physics/BoxCollider.h"
#include "scenes/gameplay/ChildObject.h"
#include "scenes/gameplay/GamePlayConfig.h"
#include "scenes/gameplay/Judging.h"
#include "scenes/gameplay/MatchVisuals.h"

namespace dressup::gameplay {

namespace {
// The child itself is placed at the centre and its collider has no offset, so the object's
// position is also the middle of the trigger volume.
void Trigger(engine::GameObject& parent, const char* name, const char* tag, const glm::vec3& center,
             const glm::vec3& size) {
    engine::GameObject& t = Child(parent, name, center);
    t.setTag(tag);
    t.AddComponent<engine::BoxCollider>(size, glm::vec3(0.0f), /*trigger=*/true);
}

engine::ParticleSettings Confetti(const glm::vec4& a, const glm::vec4& b) {
    engine::ParticleSettings s;
    s.duration = 1.2f;
    s.playOnAwake = false;
    s.burstCount = 60;
    // One play emits the burst of 60 plus 30 a second for 1.2 seconds, 96 in all, which stays
    // under the cap of 160.
    s.rate = 30.0f;
    s.maxParticles = 160;
    s.lifetimeMin = 1.2f;
    s.lifetimeMax = 2.0f;
    s.speedMin = 4.0f;
    s.speedMax = 7.0f;
    s.spreadAngle = 30.0f;
    s.startSize = 0.16f;
    s.endSize = 0.1f;
    s.startColor = a;
    // The second colour is reached at alpha 0, so pieces drift towards it while fading out.
    s.endColor = glm::vec4(glm::vec3(b), 0.0f);
    s.gravity = {0.0f, -6.0f, 0.0f};
    return s;
}
}  // namespace

engine::Prefab PlatformPartTemplate() {
    return {"platformPart", [](engine::GameObject& root) {
                root.AddComponent<PlatformPartController>();
                engine::GameObject& station = Child(root, "station");
                auto& mid = station.AddComponent<MidPlatformController>();
                engine::GameObject& holder = Child(station, "avatarHolder", kSlotSignHolder);
                mid.avatarHolder = holder;
                Child(holder, "arch");  // child 0: the arch itself, left as it is
                // The arch takes index 0, so the sign of slot n is child n + 1 of the holder:
                // slotSign3 is child 4. Adding a child before or between them would shift those
                // indices. All signs start hidden.
                for (int slot = 0; slot < 8; ++slot) Child(holder, "slotSign" + std::to_string(slot)).SetActive(false);
                Trigger(station, "platformStartColl", "platformStartColl", kStationTriggerCenter, kStationTriggerSize);
                DecoratePlatformPart(root);
            }};
}

engine::Prefab EndPlatformTemplate() {
    return {"endPlatform", [](engine::GameObject& root) {
                auto& finish = root.AddComponent<FinishPlatformController>();
                // The order matters: entry 0 is the opponent's place and entry 1 the player's.
                finish.characterPos.emplace_back(&Child(root, "characterPos0", kOpponentShowPos));
                finish.characterPos.emplace_back(&Child(root, "characterPos1", kPlayerShowPos));
                Trigger(root, "finishConcept", "finishConcept", kFinishConceptTrigger, kTriggerSize);
                Trigger(root, "Finish", "Finish", kFinishTrigger, kTriggerSize);
                // The outcome cameras (built with the scene, before the runway) look at the
                // runners standing at the finish line.
                engine::GameObject& focus = Child(root, "outcomeFocus", kOutcomeFocus);
                // A camera that is missing from the scene, or has no VirtualCamera, is skipped
                // without an error. The lookup happens once, as the platform is built, so a camera
                // added later would not get this focus.
                for (const char* name : {"cameraBack", "cameraBackWin"})
                    if (engine::GameObject* cam = root.scene().Find(name))
                        if (auto* v = cam->GetComponent<engine::VirtualCamera>()) v->lookAt = focus;
                engine::GameObject& desk = Child(root, "judgesDesk", kJudgesDesk);
                BuildJudgesSigns(desk);
                const glm::vec4 colours[][2] = {{{1.0f, 0.35f, 0.6f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}},
                                                {{0.35f, 0.8f, 1.0f, 1.0f}, {0.7f, 0.4f, 1.0f, 1.0f}}};
                // Entry 0 stands at x = -2.5 and goes from pink to gold, entry 1 at x = 2.5 from
                // blue to violet. Neither starts by itself, since Confetti turns playOnAwake off.
                for (int i = 0; i < 2; ++i) {
                    engine::GameObject& p = Child(root, "particles" + std::to_string(i),
                                                  {i == 0 ? -2.5f : 2.5f, 0.3f, -2.0f});
                    finish.particles.emplace_back(&p.AddComponent<engine::ParticleEffect>(Confetti(colours[i][0], colours[i][1])));
                }
                DecorateEndPlatform(root);
            }};
}

}  // namespace dressup::gameplay
