/*
 * Assembles the match scene in code, in four steps that run in list order: data and managers,
 * runway and runners, cameras, then the user interface. Each step creates named objects, adds
 * components to them and fills in the references those components hold. The steps share nothing
 * but the scene itself, so a later step that needs an earlier object has to look it up by name, as
 * the last one does for the start panel.
 */
#include "scenes/gameplay/GamePlayScene.h"

#include <string>

#include "match/CamController.h"
#include "match/EnviromentManager.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "match/PlatformManager.h"
#include "match/PlayersController.h"
#include "persistence/DataManager.h"
#include "persistence/GlobalConfig.h"
#include "persistence/content/GameContent.h"
#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Light.h"
#include "scenes/gameplay/GamePlayConfig.h"
#include "scenes/gameplay/MatchUi.h"
#include "scenes/gameplay/MatchVisuals.h"
#include "scenes/gameplay/MatchVisualsArt.h"
#include "match/TimeCountDownStartGame.h"
#include "scenes/gameplay/RunnerTemplates.h"
#include "scenes/gameplay/RunwayTemplates.h"

namespace dressup::gameplay {

namespace {

// Makes an object that carries only a position. The caller stores it in a controller field, so a
// spawn place can be read from the scene like other objects.
engine::GameObject& Point(engine::Scene& s, const char* name, const glm::vec3& p) {
    engine::GameObject& g = s.CreateGameObject(name);
    g.transform().setPosition(p);
    return g;
}

// Hangs a virtual camera under the rig. The object is switched on or off last, once its offset and
// field of view are set, and only the follow camera is built with `active` true.
engine::VirtualCamera& VCam(engine::Scene& s, engine::GameObject& rig, const char* name, const glm::vec3& offset,
                            bool active) {
    engine::GameObject& g = s.CreateGameObject(name, &rig.transform());
    auto& cam = g.AddComponent<engine::VirtualCamera>();
    cam.followOffset = offset;
    // The main camera gets the same field of view, so a blend between virtual cameras moves the
    // view without zooming it.
    cam.fieldOfView = kCameraFov;
    g.SetActive(active);
    return cam;
}

void BuildData(engine::Scene& s) {
    visuals::PaintLevelPictures(s);
    engine::GameObject& data = s.CreateGameObject("dataManager");
    auto& dm = data.AddComponent<DataManager>();
    // Content may be absent. The data manager is then left as it was created, and the environment
    // list below stays empty.
    if (auto* content = content::InstalledContentOrNull()) dm.Use(*content);
    s.CreateGameObject("globalConfig").AddComponent<GlobalConfig>();
    s.CreateGameObject("gameManager").AddComponent<GameManager>();
    s.CreateGameObject("levelManager").AddComponent<LevelManager>();

    // One environment set-up per content environment; the manager shows one at random.
    engine::GameObject& envRoot = s.CreateGameObject("enviroments");
    std::vector<engine::Ref<engine::GameObject>> setups;
    if (auto* content = content::InstalledContentOrNull()) {
        const auto& elements = content->enviroment.enviromentElements;
        for (std::size_t i = 0; i < elements.size(); ++i) {
            engine::GameObject& e = s.CreateGameObject("envi" + std::to_string(i), &envRoot.transform());
            // Hidden until one is picked; otherwise all the environments would stand in the scene
            // together.
            e.SetActive(false);
            DecorateEnvironment(e, static_cast<int>(i));
            // Appended in content order, so entry i here, the object "envi" plus i and content
            // element i are the same environment.
            setups.emplace_back(&e);
        }
    }
    // Fields are in place before the creation handlers run: they run when the scene activates.
    s.CreateGameObject("enviromentManager").AddComponent<EnviromentManager>().lstEnvi = setups;

    engine::GameObject& sun = s.CreateGameObject("sun");
    sun.AddComponent<engine::Light>();
    BuildMatchManagers(s);
}

void BuildRunwayAndRunners(engine::Scene& s) {
    engine::GameObject& runway = s.CreateGameObject("platformManager");
    auto& pm = runway.AddComponent<PlatformManager>();
    // The runway is not laid out here: the manager receives the templates for a part and for the
    // end, plus the offset for the children.
    pm.platformPartObj = PlatformPartTemplate();
    pm.endPlatformObj = EndPlatformTemplate();
    pm.platformChildOffset = kPlatformChildOffset;

    engine::GameObject& players = s.CreateGameObject("playersController");
    auto& pc = players.AddComponent<PlayersController>();
    pc.mainCharacterObject = PlayerRunnerTemplate();
    pc.aiCharacterObject = OpponentRunnerTemplate();
    // The three markers are created without a parent, so moving the controller's object does not
    // shift the spawn places.
    pc.mainCharacterPos = Point(s, "mainCharacterPos", kPlayerSpawn);
    pc.aiCharacterPos = Point(s, "aiCharacterPos", kOpponentSpawn);
    pc.playerMainStartPos = Point(s, "playerMainStartPos", kPlayerLineUp);
}

// Sets up one real camera with its brain and five virtual cameras under a common rig.
void BuildCameras(engine::Scene& s) {
    engine::GameObject& main = s.CreateGameObject("mainCamera");
    main.AddComponent<engine::Camera>().fieldOfView = kCameraFov;
    main.AddComponent<engine::CameraBrain>().defaultBlend.time = kDefaultBlend;

    engine::GameObject& rig = s.CreateGameObject("camController");
    auto& cc = rig.AddComponent<CamController>();
    cc.cameraFollowPlayer = VCam(s, rig, "cameraFollowPlayer", kFollowOffset, true);
    cc.cameraFollowPlayer->transform().setEulerAngles({kCameraTilt, 0.0f, 0.0f});
    cc.cameraEndEnemy = VCam(s, rig, "cameraEndEnemy", kPresentOffset, false);
    cc.cameraEndPlayer = VCam(s, rig, "cameraEndPlayer", kPresentOffset, false);
    cc.cameraBack = VCam(s, rig, "cameraBack", kBackOffset, false);
    cc.cameraBackWin = VCam(s, rig, "cameraBackWin", kBackWinOffset, false);
    // The two presentation cameras get a look-at offset, while the follow camera and the two back
    // cameras hold a fixed tilt instead.
    for (auto* v : {cc.cameraEndEnemy.get(), cc.cameraEndPlayer.get()}) v->lookAtOffset = kPresentLookAt;
    for (auto* v : {cc.cameraBack.get(), cc.cameraBackWin.get()}) v->transform().setEulerAngles({kCameraTilt, 0.0f, 0.0f});
}

}  // namespace

// The countdown is added in the same step as the interface because `BuildMatchUi` creates the
// panel it sits on; in an earlier step there would be nothing to find.
std::vector<engine::SceneBuildStep> GamePlaySceneSteps() {
    return {BuildData, BuildRunwayAndRunners, BuildCameras, [](engine::Scene& s) {
                BuildMatchUi(s);
                // The start countdown rides on the start panel, inside the pre-match menu.
                if (engine::GameObject* panel = s.Find("tapToPlay")) panel->AddComponent<TimeCountDownStartGame>();
            }};
}

}  // namespace dressup::gameplay
