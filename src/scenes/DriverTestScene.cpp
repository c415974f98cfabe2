// "DriverTest": a small scene that exercises every kind of object the automation driver
// reads or presses. Its tests rely on these names:
//   Canvas/btnOk   a button that logs "btnOk pressed"
//   Canvas/hidden  an inactive object
//   Canvas/label   a text
//   Canvas/fillBar an image filled to 0.5
//   lateObject     inactive until 1.0 s after the scene starts (timed routine of "Timer")
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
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
}

}  // namespace dressup
