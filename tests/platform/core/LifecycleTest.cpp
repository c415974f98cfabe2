/*
 * Tests the order and number of component handler calls, deferred destruction, scene changes,
 * searches and prefab instances. Recorder components write each handler call into the fixture's
 * journal as object name, dot, handler, and the tests compare that list or count entries in it.
 * Most tests build objects, step some frames and then check the journal or ask the engine for
 * objects by name. Scenes are registered as builder functions first and loaded by name or index
 * after that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EngineTestUtil.h"

using namespace engine;
using enginetest::Recorder;

namespace {

// rfind with start 0 can match only at the very beginning, so this keeps the entries that start
// with the prefix. The dot in "a." keeps out objects whose names merely begin with a.
std::vector<std::string> Only(const std::vector<std::string>& j, const std::string& prefix) {
    std::vector<std::string> out;
    std::copy_if(j.begin(), j.end(), std::back_inserter(out), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    return out;
}

struct EngineCore : ::testing::Test {
    std::vector<std::string> journal;  // outlives the engine: shutdown still calls OnDestroy
    // Members are destroyed in reverse order, so the engine has to stay below the journal that its
    // components write to.
    Engine engine;
};

}  // namespace

TEST_F(EngineCore, AllObjectsAwakeBeforeAnyStart) {
    engine.sceneManager().registry().Register("Two", [&](Scene& s) {
        s.CreateGameObject("a").AddComponent<Recorder>(journal);
        s.CreateGameObject("b").AddComponent<Recorder>(journal);
    });
    // Builds the scene and wakes its objects before it returns. Start has not run by then: it
    // waits for the first frame, when both objects exist.
    engine.sceneManager().LoadSceneNow("Two");
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    engine.StepFixed();
    EXPECT_EQ(Only(journal, "a."), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
    engine.StepFixed();
    engine.StepFixed();
    auto* a = engine.Find("a")->GetComponent<Recorder>();
    EXPECT_EQ(a->Count("Start"), 1);
    EXPECT_EQ(a->Count("Update"), 3);
}

TEST_F(EngineCore, StartOnceAcrossDisableAndInactiveStart) {
    GameObject& go = engine.CreateGameObject("x");
    // Switched off before the component is added, so that AddComponent has no reason to call
    // Awake.
    go.SetActive(false);
    auto& r = go.AddComponent<Recorder>(journal);
    engine.StepFixed();
    EXPECT_TRUE(journal.empty()) << "an inactive object is not awoken";
    go.SetActive(true);
    engine.StepFixed();
    go.SetActive(false);
    go.SetActive(true);
    engine.StepFixed();
    EXPECT_EQ(r.Count("Awake"), 1);
    EXPECT_EQ(r.Count("Start"), 1);
    // One OnEnable from the first activation and one from the second; Awake and Start are not
    // repeated.
    EXPECT_EQ(r.Count("OnEnable"), 2);
    EXPECT_EQ(r.Count("OnDisable"), 1);
}

TEST_F(EngineCore, DestroyIsDeferredAndRefReadsAbsent) {
    struct Killer : Component {
        Ref<GameObject> victim;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (!victim) return;
            engine().Destroy(*victim);
            // Read in the same Update, right after the Destroy call, to show that the object is
            // still there until the frame ends.
            sawAliveAfterDestroy = static_cast<bool>(victim);
        }
    };
    GameObject& victim = engine.CreateGameObject("victim");
    GameObject& child = engine.CreateGameObject("child", &victim.transform());
    auto& rec = child.AddComponent<Recorder>(journal);
    // After the step below, the plain references to victim, child and rec point to destroyed
    // objects. The Refs can still be asked, and they read as absent.
    Ref<Recorder> recRef(rec);
    auto& killer = engine.CreateGameObject("killer").AddComponent<Killer>();
    killer.victim = victim;
    Ref<GameObject> childRef(child);

    engine.StepFixed();
    EXPECT_TRUE(killer.sawAliveAfterDestroy) << "destroy waits for the end of the frame";
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(recRef);
    EXPECT_EQ(Only(journal, "child.").back(), "child.OnDestroy");
    EXPECT_EQ(engine.Find("victim"), nullptr);
}

TEST_F(EngineCore, SceneChangeKeepsPersistentObjects) {
    auto& reg = engine.sceneManager().registry();
    // The order of registration gives the build index: A is 0 and B is 1.
    reg.Register("A", [&](Scene& s) { s.CreateGameObject("fromA").AddComponent<Recorder>(journal); });
    reg.Register("B", [&](Scene& s) { s.CreateGameObject("fromB"); });
    engine.sceneManager().LoadSceneNow("A");
    GameObject& keeper = engine.CreateGameObject("keeper");
    engine.DontDestroyOnLoad(keeper);
    Ref<GameObject> fromA(engine.Find("fromA"));
    engine.sceneManager().LoadScene(1);  // by build index, at the next frame
    // LoadScene only asks for the change, so the old scene's objects are still there until the
    // next step.
    EXPECT_TRUE(fromA);
    engine.StepFixed();
    EXPECT_FALSE(fromA);
    EXPECT_EQ(engine.activeScene().name(), "B");
    EXPECT_NE(engine.Find("keeper"), nullptr);
    EXPECT_NE(engine.Find("fromB"), nullptr);
    // fromB carries no Recorder, so the last entry comes from the old scene being torn down.
    EXPECT_EQ(journal.back(), "fromA.OnDestroy");
}

TEST_F(EngineCore, BackgroundLoadReportsProgressOnSeveralFrames) {
    // Four separate build steps give the loader points at which it can stop and go on in a later
    // frame.
    engine.sceneManager().registry().Register("Big", std::vector<SceneBuildStep>{
        [](Scene& s) { s.CreateGameObject("one"); },
        [](Scene& s) { s.CreateGameObject("two"); },
        [](Scene& s) { s.CreateGameObject("three"); },
        [](Scene& s) { s.CreateGameObject("four"); },
    });
    auto op = engine.sceneManager().LoadSceneAsync("Big");
    std::vector<float> progress;
    // The limit of 20 frames makes a load that never ends fail at the ASSERT below instead of
    // hanging the test.
    for (int i = 0; i < 20 && !op->isDone; ++i) {
        engine.StepFixed();
        progress.push_back(op->progress);
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    // Counts the values strictly between 0 and 1. At least three of them show that the work was
    // spread over frames, and the sorted check shows that progress never goes back.
    int partial = static_cast<int>(std::count_if(progress.begin(), progress.end(), [](float p) { return p > 0 && p < 1; }));
    EXPECT_GE(partial, 3);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(engine.activeScene().name(), "Big");
    EXPECT_NE(engine.Find("four"), nullptr);
}

TEST_F(EngineCore, BackgroundLoadWaitsForActivation) {
    engine.sceneManager().registry().Register("Held", [](Scene& s) { s.CreateGameObject("held"); });
    auto op = engine.sceneManager().LoadSceneAsync("Held");
    // Set before the first frame, while the load cannot have finished yet.
    op->allowSceneActivation = false;
    engine.RunFrames(10);
    EXPECT_FALSE(op->isDone);
    // Progress stops at 0.9 while activation is held back, and the new objects cannot be found.
    // Once it is allowed, a single frame finishes the load.
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_EQ(engine.Find("held"), nullptr);
    op->allowSceneActivation = true;
    engine.StepFixed();
    EXPECT_TRUE(op->isDone);
    EXPECT_NE(engine.Find("held"), nullptr);
}

TEST_F(EngineCore, FindByTagAndType) {
    GameObject& a = engine.CreateGameObject("a");
    a.setTag("Player");
    // The inactive object was created first and has the same tag, so a search that ignored the
    // active state would return it instead of b.
    a.SetActive(false);
    GameObject& b = engine.CreateGameObject("b");
    b.setTag("Player");
    b.AddComponent<Recorder>(journal);
    EXPECT_EQ(engine.FindWithTag("Player"), &b) << "inactive objects are not found";
    EXPECT_NE(engine.FindObjectOfType<Recorder>(), nullptr);
    engine.Destroy(b);
    // No frame is run after Destroy: outside a frame the object is gone from both searches as soon
    // as the call returns.
    EXPECT_EQ(engine.FindWithTag("Player"), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
}

TEST_F(EngineCore, InstantiateTemplateWithParentAndPose) {
    // The builder receives the new root and hangs the lid under it. It uses the fixture's journal
    // and engine by reference, so the prefab must not outlive the test.
    Prefab prefab{"Crate", [&](GameObject& root) {
                      root.AddComponent<Recorder>(journal);
                      engine.CreateGameObject("lid", &root.transform()).transform().setLocalPosition({0, 1, 0});
                  }};
    GameObject& parent = engine.CreateGameObject("parent");
    parent.transform().setPosition({10, 0, 0});
    // The position is given in world space: x = 12 under a parent at x = 10 becomes a local x of
    // 2.
    GameObject& crate = engine.Instantiate(prefab, {12, 0, 0}, QuatFromEuler({0, 90, 0}), &parent.transform());
    EXPECT_EQ(crate.transform().parent(), &parent.transform());
    EXPECT_NEAR(crate.transform().localPosition().x, 2.0f, 1e-5f);
    Transform* lid = crate.transform().Find("lid");
    ASSERT_NE(lid, nullptr);
    // The lid sits 1 above the root, and a turn about Y leaves that height as it is.
    EXPECT_NEAR(lid->position().y, 1.0f, 1e-5f);
    EXPECT_EQ(journal.front(), "Crate.Awake") << "an instance made at run time is awoken at once";
    EXPECT_NEAR(crate.transform().eulerAngles().y, 90.0f, 1e-3f);
}
