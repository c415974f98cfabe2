// "DriverTest": a small scene that exercises every kind of object the automation driver
// reads or presses. Its tests rely on these names:
//   Canvas/btnOk   a button that logs "btnOk pressed", 400x150 at the canvas centre,
//                  200 units down (canvas rect 340,685 .. 740,835)
//   Canvas/btnOff  a button that is not interactable
//   Canvas/dragArea a 1080x300 strip at the bottom that logs "dragArea dragged by DX"
//   Canvas/hidden  an inactive image
//   Canvas/label   a text "Ready"
//   Canvas/fillBar an image of sprite "bar" filled to 0.5, alpha 0.8
//   lateObject     inactive until 1.0 s after the scene starts (timed routine of "Timer")
//   figure         an animator in state "Idle" with a bool "walk" and a float "speed"
//   sparkle        a particle burst that has ended 1 s after the scene starts
// and "Timer" logs "Escape pressed" on a frame in which that key went down.
#include <cmath>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/anim/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneList.h"

namespace dressup {

namespace {

// Activates its target a second after the first frame, as a delayed reveal would.
class DriverTestTimer : public engine::Component {
public:
    engine::Ref<engine::GameObject> lateObject;
    float delay = 1.0f;

    void Start() override { StartCoroutine(RevealLater()); }
    void Update() override {
        if (engine::Input::GetKeyDown(engine::Key::Escape)) engine::Log::Info("Escape pressed");
    }

private:
    engine::Routine RevealLater() {
        co_await engine::Wait(delay);
        if (lateObject) {
            lateObject->SetActive(true);
            engine::Log::Info("lateObject shown");
        }
    }
};

// Logs how far a drag over it went, in reference-canvas units.
class DriverTestDragLog : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    void OnPointerDown(engine::PointerEventData& e) override { _startX = e.referencePosition.x; }
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& e) override {
        engine::Log::Info("dragArea dragged by " + std::to_string(std::lround(e.referencePosition.x - _startX)));
    }

private:
    float _startX = 0.0f;
};

}  // namespace

void BuildDriverTestScene(engine::Scene& scene) {
    // A screen-space canvas at the reference size: canvas units are reference units.
    engine::GameObject& canvasObject = scene.CreateGameObject("Canvas");
    engine::RectTransform& canvas = canvasObject.AddComponent<engine::RectTransform>();
    canvasObject.AddComponent<engine::Canvas>();

    engine::RectTransform& ok = engine::CreateRect("btnOk", canvas);
    ok.setSizeDelta({400.0f, 150.0f});
    ok.setAnchoredPosition({0.0f, -200.0f});
    ok.gameObject().AddComponent<engine::Image>(engine::Sprite("button"));
    ok.gameObject().AddComponent<engine::Button>().onClick.AddListener([] { engine::Log::Info("btnOk pressed"); });

    engine::RectTransform& off = engine::CreateRect("btnOff", canvas);
    off.setAnchoredPosition({300.0f, -200.0f});
    off.gameObject().AddComponent<engine::Image>();
    off.gameObject().AddComponent<engine::Button>().setInteractable(false);

    engine::RectTransform& drag = engine::CreateRect("dragArea", canvas);
    drag.setAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    drag.setPivot({0.5f, 0.0f});
    drag.setSizeDelta({0.0f, 300.0f});
    drag.setAnchoredPosition({0.0f, 0.0f});
    drag.gameObject().AddComponent<engine::Image>();
    drag.gameObject().AddComponent<DriverTestDragLog>();

    engine::RectTransform& hidden = engine::CreateRect("hidden", canvas);
    hidden.gameObject().AddComponent<engine::Image>();
    hidden.gameObject().SetActive(false);

    engine::RectTransform& label = engine::CreateRect("label", canvas);
    label.setSizeDelta({800.0f, 100.0f});
    label.setAnchoredPosition({0.0f, 300.0f});
    label.gameObject().AddComponent<engine::Text>("Ready", 48);

    engine::RectTransform& fill = engine::CreateRect("fillBar", canvas);
    fill.setSizeDelta({600.0f, 40.0f});
    fill.setAnchoredPosition({0.0f, 100.0f});
    engine::Image& bar = fill.gameObject().AddComponent<engine::Image>(engine::Sprite("bar"));
    bar.setType(engine::ImageType::Filled);
    bar.setFillAmount(0.5f);
    bar.setAlpha(0.8f);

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
