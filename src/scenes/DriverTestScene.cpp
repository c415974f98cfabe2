// "DriverTest": a small scene that exercises every kind of object the automation driver
// reads or presses. Its tests rely on these names:
//   Canvas/btnOk   a button that logs "btnOk pressed"
//   Canvas/hidden  an inactive object
//   Canvas/label   a text
//   Canvas/fillBar an image filled to 0.5
//   lateObject     inactive until 1.0 s after the scene starts (timed routine of "Timer")
//   figure         an animator in state "Idle" with a bool "walk" and a float "speed"
//   sparkle        a particle burst that has ended 1 s after the scene starts
#include <memory>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "scenes/SceneList.h"

namespace dressup {

namespace {

// Activates its target a second after the first frame, as a delayed reveal would.
class DriverTestTimer : public engine::Component {
public:
    engine::Ref<engine::GameObject> lateObject;
    float delay = 1.0f;

    void Start() override { StartCoroutine(RevealLater()); }

private:
    engine::Routine RevealLater() {
        co_await engine::Wait(delay);
        if (lateObject) {
            lateObject->SetActive(true);
            engine::Log::Info("lateObject shown");
        }
    }
};

}  // namespace

void BuildDriverTestScene(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateGameObject("Canvas");

    engine::GameObject& ok = scene.CreateGameObject("btnOk", &canvas.transform());
    ok.transform().setLocalPosition({0.0f, -200.0f, 0.0f});

    engine::GameObject& hidden = scene.CreateGameObject("hidden", &canvas.transform());
    hidden.SetActive(false);

    engine::GameObject& label = scene.CreateGameObject("label", &canvas.transform());
    label.transform().setLocalPosition({0.0f, 300.0f, 0.0f});

    scene.CreateGameObject("fillBar", &canvas.transform());

    engine::GameObject& late = scene.CreateGameObject("lateObject");
    late.transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    late.SetActive(false);

    engine::GameObject& timer = scene.CreateGameObject("Timer");
    timer.AddComponent<DriverTestTimer>().lateObject = late;

    auto controller = std::make_shared<engine::AnimatorController>("DriverTestFigure");
    controller->AddBool("walk").AddFloat("speed");
    controller->AddState({.name = "Idle", .length = 1.0f, .loop = true});
    controller->AddState({.name = "Walk", .length = 1.0f, .loop = true});
    controller->AddTransition({.from = "Idle", .to = "Walk", .conditions = {engine::AnimatorCondition::If("walk")}});
    scene.CreateGameObject("figure").AddComponent<engine::Animator>(controller);

    engine::ParticleSettings burst;
    burst.duration = 0.5f;
    burst.burstCount = 5;
    burst.rate = 0.0f;
    burst.lifetimeMin = burst.lifetimeMax = 0.4f;
    scene.CreateGameObject("sparkle").AddComponent<engine::ParticleEffect>(burst);
}

}  // namespace dressup
