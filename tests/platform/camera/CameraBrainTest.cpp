/*
 * Tests which virtual camera the brain makes live, how it blends from one to the next, and how a
 * virtual camera follows and looks at its targets. Each camera test activates or moves objects,
 * steps the engine, and then reads the brain's pose or the camera's state, because the choice and
 * the pose are worked out during a frame. The fixture steps 0.25 s at a time, which makes the
 * default blend of 2 s eight frames long. A separate test covers the fog formula and the reset of
 * the render settings.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraSystem.h"
#include "platform/camera/RenderSettings.h"
#include "platform/camera/VirtualCamera.h"

using namespace engine;

namespace {

struct CameraFixture : ::testing::Test {
    Engine engine;
    GameObject& main = engine.CreateGameObject("Main Camera");
    Camera& camera = main.AddComponent<Camera>();
    CameraBrain& brain = main.AddComponent<CameraBrain>();

    CameraFixture() { engine.setFixedDeltaTime(0.25); }
    // The object is switched on or off before the component is added, so a camera made with active
    // = false does not take part until a test activates it.
    VirtualCamera& Vcam(const std::string& name, const glm::vec3& at, bool active = true, int priority = 10) {
        GameObject& o = engine.CreateGameObject(name);
        o.SetActive(active);
        o.transform().setPosition(at);
        auto& v = o.AddComponent<VirtualCamera>();
        v.priority = priority;
        return v;
    }
    // Call it after a step has made some camera live, since the result is dereferenced.
    const std::string& LiveName() const { return brain.activeVirtualCamera()->name(); }
};

}  // namespace

TEST_F(CameraFixture, LatestActivatedCameraWinsPriorityBreaksTies) {
    Vcam("low", {0, 0, 0}, true, 5);
    Vcam("high", {0, 0, 0}, true, 20);
    // It has the lowest priority of the three, so it can win below only by being activated last.
    VirtualCamera& later = Vcam("later", {0, 0, 0}, false, 0);
    engine.StepFixed();
    EXPECT_EQ(LiveName(), "high");  // same frame: priority
    later.gameObject().SetActive(true);
    engine.StepFixed();
    EXPECT_EQ(LiveName(), "later");  // activated last, whatever its priority
    GameObject& low = *engine.Find("low");
    // Switching off and on again counts as a new activation and puts this camera ahead of the
    // others.
    low.SetActive(false);
    low.SetActive(true);
    engine.StepFixed();
    EXPECT_EQ(LiveName(), "low");
    low.SetActive(false);
    engine.StepFixed();
    EXPECT_EQ(LiveName(), "later");  // back to the most recent one still active
    EXPECT_TRUE(later.isLive());
}

TEST_F(CameraFixture, BrainBlendsOverTheDefaultTimeWithEaseInOut) {
    VirtualCamera& from = Vcam("from", {0, 0, 0});
    VirtualCamera& to = Vcam("to", {8, 0, 0}, false);
    to.fieldOfView = 40.0f;
    engine.StepFixed();
    EXPECT_FALSE(brain.isBlending()) << "the first live camera is cut to";
    EXPECT_FLOAT_EQ(brain.pose().position.x, 0.0f);

    to.gameObject().SetActive(true);
    struct Step {
        int frames;
        float x;  // 8 x smoothstep(elapsed / 2)
    };
    // The frame counts add up. After 2 frames t = 0.5 / 2 = 0.25, and 3t² - 2t³ = 0.15625, so x =
    // 1.25. After 4 frames t = 0.5 and x = 4. After 7 frames t = 0.875 and the factor is
    // 0.95703125.
    for (const Step& s : {Step{2, 8 * 0.15625f}, Step{2, 4.0f}, Step{3, 8 * 0.95703125f}}) {
        engine.RunFrames(s.frames);
        EXPECT_TRUE(brain.isBlending());
        EXPECT_NEAR(brain.pose().position.x, s.x, 1e-4f);
    }
    engine.StepFixed();  // 2 s
    EXPECT_FALSE(brain.isBlending());
    EXPECT_FLOAT_EQ(main.transform().position().x, 8.0f);
    // The lens goes along with the pose and ends at the target's 40 degrees.
    EXPECT_FLOAT_EQ(camera.fieldOfView, 40.0f);

    // A changed default applies to the next switch.
    brain.defaultBlend.time = 1.0f;
    // Makes this camera the latest one again, so the view goes back from 8 to 0. With a blend of 1
    // s, two frames are halfway: x = 4.
    from.gameObject().SetActive(false);
    from.gameObject().SetActive(true);
    engine.RunFrames(2);
    EXPECT_NEAR(brain.pose().position.x, 4.0f, 1e-4f);
    engine.RunFrames(2);
    EXPECT_FALSE(brain.isBlending());

    brain.defaultBlend.style = CameraBlend::Style::Cut;
    // Makes the camera live though it was active all along; with the Cut style one step is enough
    // to arrive.
    to.Prioritize();
    engine.StepFixed();
    EXPECT_FLOAT_EQ(brain.pose().position.x, 8.0f);
}

TEST_F(CameraFixture, SwitchDuringABlendStartsFromTheCurrentView) {
    Vcam("a", {0, 0, 0});
    VirtualCamera& b = Vcam("b", {8, 0, 0}, false);
    engine.StepFixed();
    b.gameObject().SetActive(true);
    engine.RunFrames(4);  // halfway: x = 4
    // The new camera stands exactly where the view is now, so a blend from the current view keeps
    // x at 4. A blend that started from the first camera would be near x = 0.17 after this frame.
    Vcam("c", {4, 0, 0});
    engine.StepFixed();
    EXPECT_NEAR(brain.pose().position.x, 4.0f, 1e-4f) << "no jump back to the first camera";
}

TEST_F(CameraFixture, FollowsAndLooksAtItsTargets) {
    GameObject& runner = engine.CreateGameObject("runner");
    runner.transform().setPosition({1, 0, 10});
    VirtualCamera& v = Vcam("follow", {0, 0, 0});
    v.follow = &runner;
    v.lookAt = &runner;
    v.lookAtOffset = {0, 1, 0};
    engine.StepFixed();
    // The default offset is (0, 2, -5): the runner at (1, 0, 10) puts the camera at (1, 2, 5). It
    // looks at (1, 1, 10), which is the direction (0, -1, 5).
    EXPECT_NEAR(glm::distance(brain.pose().position, glm::vec3(1, 2, 5)), 0.0f, 1e-4f);
    const glm::vec3 forward = brain.pose().rotation * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(forward, glm::normalize(glm::vec3(0, -1, 5))), 0.0f, 1e-4f);

    v.followOffsetSpace = VirtualCamera::OffsetSpace::Target;  // behind the runner as it turns
    // The half turn makes the offset (0, 2, 5) in world space, so z becomes 10 + 5 = 15.
    runner.transform().setEulerAngles({0, 180, 0});
    engine.StepFixed();
    EXPECT_NEAR(glm::distance(v.state().position, glm::vec3(1, 2, 15)), 0.0f, 1e-4f);

    v.followOffsetSpace = VirtualCamera::OffsetSpace::World;
    v.followDamping = 0.25f;  // one time constant per frame: 1 - 1/e of the way
    // The wanted z jumps from 15 to 25. One frame of 0.25 s covers about 63 percent of those 10
    // units and ends near 21.32.
    runner.transform().setPosition({1, 0, 30});
    engine.StepFixed();
    EXPECT_NEAR(v.state().position.z, 15.0f + (1.0f - std::exp(-1.0f)) * 10.0f, 1e-3f);
    EXPECT_NEAR(v.transform().position().z, v.state().position.z, 1e-4f);
}

TEST(RenderSettings, FogAmountIsLinearAndSafeOnAnEmptyRange) {
    Engine engine;
    RenderSettings& r = RenderSettings::Current();
    EXPECT_EQ(&r, &engine.system<RenderSettings>());
    EXPECT_FLOAT_EQ(r.FogAmount(50.0f), 0.0f);  // fog off
    r.fog = true;
    r.fogStartDistance = 10.0f;
    r.fogEndDistance = 30.0f;
    EXPECT_FLOAT_EQ(r.FogAmount(20.0f), 0.5f);
    EXPECT_FLOAT_EQ(r.FogAmount(5.0f), 0.0f);
    // Start and end are equal now, so (distance - start) / (end - start) would divide by zero; at
    // the limit the fog must be full.
    r.fogEndDistance = 10.0f;
    EXPECT_FLOAT_EQ(r.FogAmount(10.0f), 1.0f);
    r.skybox.topColor = {1, 0, 0, 1};
    r.Reset();
    EXPECT_FALSE(r.fog);
    EXPECT_FLOAT_EQ(r.skybox.topColor.x, 0.27f);
}

TEST_F(CameraFixture, ABlendBetweenCamerasOnOppositeSidesOfTheirSubjectSwingsRoundIt) {
    // The finish show's cut: from behind a runner (following her) to in front of her (looking
    // at her). A straight blend would pass through her and look sideways at the scenery.
    GameObject& runner = engine.CreateGameObject("runner");
    runner.transform().setPosition({0, 0, 20});
    VirtualCamera& behind = Vcam("behind", {0, 0, 0});
    behind.follow = &runner;
    behind.followOffset = {0, 3, -6};
    // This camera has no lookAt, so its rotation is set by hand: from the offset (0, 3, -6)
    // towards a point 1 above the runner is (0, -2, 6).
    behind.gameObject().transform().setRotation(glm::quatLookAtLH(glm::normalize(glm::vec3(0, -2, 6)), glm::vec3(0, 1, 0)));
    VirtualCamera& front = Vcam("front", {0, 0, 0}, false);
    front.follow = &runner;
    front.lookAt = &runner;
    front.followOffset = {0, 3, 6};
    front.lookAtOffset = {0, 1, 0};
    // The first camera must be live before the second is activated, or there would be nothing to
    // blend from.
    engine.StepFixed();
    front.gameObject().SetActive(true);
    const glm::vec3 hip(0, 1, 20);
    // The blend takes eight frames, so frames 1 to 7 lie inside it.
    for (int frame = 1; frame < 8; ++frame) {
        engine.StepFixed();
        SCOPED_TRACE(frame);
        ASSERT_TRUE(brain.isBlending());
        const CameraPose& p = brain.pose();
        // Both cameras stand about 6.7 from the runner. The middle of a straight line between
        // them, (0, 3, 20), would be just 3 away.
        EXPECT_GT(glm::distance(p.position, glm::vec3(0, 0, 20)), 5.0f) << "never closer than either camera";
        const glm::vec3 forward = p.rotation * glm::vec3(0, 0, 1);
        EXPECT_GT(glm::dot(forward, glm::normalize(hip - p.position)), 0.95f) << "the runner stays in view";
    }
    engine.RunFrames(2);
    EXPECT_FALSE(brain.isBlending());
    EXPECT_NEAR(glm::distance(brain.pose().position, glm::vec3(0, 3, 26)), 0.0f, 1e-4f);
}
