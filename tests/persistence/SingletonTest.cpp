// The singleton bases: registration, duplicates, look-up before creation, scene changes.
#include "persistence/Singleton.h"

#include <gtest/gtest.h>

#include "platform/Engine.h"

using Fernquill::Utils::Singleton;
using Fernquill::Utils::SingletonMono;

namespace {

class Manager : public SingletonMono<Manager> {};

// Counts the handlers of the object it sits on.
class Probe : public engine::Component {
public:
    explicit Probe(int& starts) : starts_(starts) {}
    void Start() override { ++starts_; }

private:
    // Refers to the test's counter, because the probe is destroyed with its object and could not
    // be asked afterwards.
    int& starts_;
};

// Reads Manager::Instance() in its own creation handler.
class EarlyReader : public engine::Component {
public:
    // Keeps what the look-up returned at that moment, for the test to compare later.
    void Awake() override { seen = Manager::Instance(); }
    engine::Ref<Manager> seen;
};

TEST(Singleton, TheFirstStaysAndADuplicateLosesItsWholeObject) {
    // LoadSceneNow loads at once, before the step; LoadScene leaves the load to the step that
    // follows, so the duplicate has to vanish inside a running frame.
    for (const bool loadBetweenFrames : {true, false}) {
        SCOPED_TRACE(loadBetweenFrames ? "loaded between frames" : "loaded inside a frame");
        engine::Engine engine;
        int duplicateStarts = 0;
        engine.sceneManager().registry().Register("Two", [&](engine::Scene& s) {
            s.CreateGameObject("first").AddComponent<Manager>();
            // The second Manager finds the place taken and destroys its whole object, so the probe
            // beside it and the child below it must go as well.
            auto& second = s.CreateGameObject("second");
            second.AddComponent<Manager>();
            second.AddComponent<Probe>(duplicateStarts);
            s.CreateGameObject("secondChild", &second.transform());
        });
        if (loadBetweenFrames)
            engine.sceneManager().LoadSceneNow("Two");
        else
            engine.sceneManager().LoadScene("Two");
        engine.StepFixed();

        auto* first = engine.activeScene().Find("first");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(Manager::Instance().get(), first->GetComponent<Manager>());
        EXPECT_EQ(engine.activeScene().Find("second"), nullptr);
        EXPECT_EQ(engine.activeScene().Find("secondChild"), nullptr);
        EXPECT_EQ(duplicateStarts, 0) << "the duplicate's object runs no handler after its creation";
        // Later frames must not remove the first one too.
        engine.RunFrames(2);
        EXPECT_NE(engine.activeScene().Find("first"), nullptr);
    }
}

TEST(Singleton, ADuplicateAddedBetweenFramesIsGoneOnceItsCreationReturns) {
    engine::Engine engine;
    auto& keeper = engine.CreateGameObject("keeper").AddComponent<Manager>();
    engine::GameObject& dup = engine.CreateGameObject("dup");
    // Turns false once the object is destroyed, whereas using dup itself after AddComponent would
    // touch a dead object.
    engine::Ref<engine::GameObject> dupRef(dup);
    dup.AddComponent<Manager>();
    EXPECT_FALSE(dupRef);
    EXPECT_EQ(engine.activeScene().Find("dup"), nullptr);
    EXPECT_EQ(Manager::Instance().get(), &keeper);
    engine.StepFixed();
    EXPECT_EQ(Manager::Instance().get(), &keeper);
}

TEST(Singleton, InstanceBeforeTheCreationHandlerFindsTheComponentAndKeepsIt) {
    engine::Engine engine;
    engine.sceneManager().registry().Register("Scene", [](engine::Scene& s) {
        // The reader asks before the manager's own handler has run. The look-up finds the
        // component in the scene and registers it; when that handler runs, it meets itself as the
        // instance and has to stay.
        s.CreateGameObject("reader").AddComponent<EarlyReader>();  // awoken first
        s.CreateGameObject("manager").AddComponent<Manager>();
    });
    engine.sceneManager().LoadSceneNow("Scene");
    engine.RunFrames(2);
    auto* manager = engine.activeScene().Find("manager");
    ASSERT_NE(manager, nullptr) << "the found component must not destroy itself as a duplicate";
    auto* reader = engine.activeScene().Find("reader")->GetComponent<EarlyReader>();
    EXPECT_EQ(reader->seen.get(), manager->GetComponent<Manager>());
    EXPECT_EQ(Manager::Instance().get(), manager->GetComponent<Manager>());
}

TEST(Singleton, AfterASceneChangeTheNewScenesComponentIsTheInstance) {
    engine::Engine engine;
    // Both scenes use the same object name, so finding "manager" alone would not tell them apart;
    // the test compares the scenes.
    for (const char* name : {"A", "B"})
        engine.sceneManager().registry().Register(
            name, [](engine::Scene& s) { s.CreateGameObject("manager").AddComponent<Manager>(); });
    engine.sceneManager().LoadSceneNow("A");
    // Held across the load to show that the reference goes empty with the old scene.
    engine::Ref<Manager> inA = Manager::Instance();
    ASSERT_TRUE(inA);
    engine.sceneManager().LoadSceneNow("B");
    engine.StepFixed();
    EXPECT_FALSE(inA) << "the old scene's component is gone";
    ASSERT_TRUE(Manager::Instance());
    EXPECT_EQ(&Manager::Instance()->gameObject().scene(), &engine.activeScene());
    EXPECT_NE(engine.activeScene().Find("manager"), nullptr);
}

TEST(Singleton, WithNoneLoadedInstanceIsAbsentAndCreatesNothing) {
    engine::Engine engine;
    engine.CreateGameObject("unrelated");
    // Counted before the look-up, so an object made as a side effect would show.
    const std::size_t objects = engine.activeScene().objects().size();
    EXPECT_FALSE(Manager::Instance());
    EXPECT_EQ(engine.activeScene().objects().size(), objects);
    EXPECT_TRUE(engine.persistentScene().objects().empty());
}

class Counter : public Singleton<Counter> {
    // The constructor is private, so the base that makes the one object needs friendship.
    friend class Singleton<Counter>;
    Counter() { ++made; }

public:
    // Counts constructions, not accesses, so it stays 1 however often the instance is asked for.
    static inline int made = 0;
};

TEST(Singleton, PlainSingletonIsMadeOnceOnFirstAccess) {
    Counter& a = Counter::Instance();
    Counter& b = Counter::instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Counter::made, 1);
}

}  // namespace
