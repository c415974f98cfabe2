/*
 * Steps the engine by hand and compares the trigger enters that reach components with an expected
 * list, order included. The fixture's objects carry a box collider and a logging component, and
 * all the loggers append to one vector, so the order of calls across objects can be checked. A
 * test moves an object through its transform, calls StepFixed, and then reads the journal or the
 * number of touching pairs. The bounds test at the end runs no step: it asks the colliders
 * directly after changing their transforms.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/SphereCollider.h"

using namespace engine;

namespace {

// Notes every trigger enter as "<own object> < <other object>" in a shared journal.
class EnterLog : public Component {
public:
    explicit EnterLog(std::vector<std::string>& journal) : journal_(journal) {}
    void OnTriggerEnter(Collider& other) override { journal_.push_back(name() + "<" + other.name()); }

private:
    std::vector<std::string>& journal_;
};

struct TriggerFixture : ::testing::Test {
    // Declared before the engine so that it is destroyed after it: the logging components keep a
    // reference to this vector.
    std::vector<std::string> journal;
    Engine engine;

    // The size is the full edge length, so the default box reaches 1 to each side: at z = 5 it
    // spans 4 to 6.
    GameObject& Volume(const std::string& name, const glm::vec3& at, const glm::vec3& size = glm::vec3(2.0f)) {
        GameObject& o = engine.CreateGameObject(name);
        o.transform().setPosition(at);
        o.AddComponent<BoxCollider>(size, glm::vec3(0.0f), true);
        o.AddComponent<EnterLog>(journal);
        return o;
    }
    GameObject& Runner(const glm::vec3& at) {
        GameObject& o = engine.CreateGameObject("runner");
        o.transform().setPosition(at);
        o.AddComponent<BoxCollider>(glm::vec3(0.5f));
        o.AddComponent<EnterLog>(journal);
        return o;
    }
    int Count(const std::string& entry) const { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }
};

}  // namespace

TEST_F(TriggerFixture, EnterFiresOncePerEntryOnBothSidesAndAgainAfterLeaving) {
    Volume("station", {0, 0, 5});
    GameObject& runner = Runner({0, 0, 0});
    // The boxes reach 1 and 0.25 from their centres, so they overlap for z from 3.75 to 6.25. Five
    // steps in a row (4.0 to 6.0) find them touching, yet each side may hear one enter.
    for (float z = 0.0f; z <= 10.0f; z += 0.5f) {  // walk through the volume
        runner.transform().setPosition({0, 0, z});
        engine.StepFixed();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"station<runner", "runner<station"}));
    runner.transform().setPosition({0, 0, 5});  // back in after leaving
    engine.StepFixed();
    EXPECT_EQ(Count("runner<station"), 2);
    EXPECT_EQ(Count("station<runner"), 2);
}

TEST_F(TriggerFixture, OnlyPairsWithATriggerOnDifferentObjectsCount) {
    GameObject& wall = engine.CreateGameObject("wall");
    wall.AddComponent<BoxCollider>(glm::vec3(2.0f));
    wall.AddComponent<EnterLog>(journal);
    GameObject& runner = Runner({0, 0, 0});
    runner.AddComponent<SphereCollider>(1.0f, glm::vec3(0.0f), true);  // its own trigger touches its own box
    engine.StepFixed();
    EXPECT_EQ(journal, (std::vector<std::string>{"wall<runner", "runner<wall"}));  // the sphere meets the wall
    // Three colliders overlap, which makes three candidate pairs. Runner box and sphere share an
    // object, runner box and wall have no trigger, and sphere with wall is left.
    EXPECT_EQ(engine.system<PhysicsSystem>().touchingPairCount(), 1u);
}

TEST_F(TriggerFixture, EntersOfOneFrameComeInCreationOrderToActiveComponentsOnly) {
    // "b" is created before "a" so that creation order and name order give different journals.
    Volume("b", {0, 0, 0});
    Volume("a", {0, 0, 0.5f});
    GameObject& runner = Runner({0, 0, 50});
    // A second logger on the same object: if disabled components were called, each runner line
    // would appear twice.
    auto& quiet = runner.AddComponent<EnterLog>(journal);
    quiet.setEnabled(false);
    engine.StepFixed();
    // Two triggers touching each other count as a pair too.
    EXPECT_EQ(journal, (std::vector<std::string>{"b<a", "a<b"}));
    journal.clear();
    // The runner now spans z 0 to 0.5, inside both volumes. The volumes have touched each other
    // since the last step, so their pair adds no new lines.
    runner.transform().setPosition({0, 0, 0.25f});
    engine.StepFixed();
    EXPECT_EQ(journal, (std::vector<std::string>{"b<runner", "runner<b", "a<runner", "runner<a"}));
}

TEST_F(TriggerFixture, VolumeDestroyedByTheHandlerFiresOnce) {
    struct Finisher : Component {
        int finishes = 0;
        void OnTriggerEnter(Collider& other) override {
            if (!other.gameObject().CompareTag("Finish")) return;
            ++finishes;
            // Destroys the other object while its enter is being delivered. First contact is at z
            // = 9.0 and the walk goes on through the volume's place, so a leftover collider could
            // raise the count.
            engine().Destroy(other.gameObject());
        }
    };
    GameObject& finish = Volume("finish", {0, 0, 10});
    finish.setTag("Finish");
    GameObject& runner = Runner({0, 0, 0});
    auto& f = runner.AddComponent<Finisher>();
    for (float z = 0.0f; z <= 12.0f; z += 0.5f) {
        runner.transform().setPosition({0, 0, z});
        engine.StepFixed();
    }
    EXPECT_EQ(f.finishes, 1);
    EXPECT_EQ(engine.Find("finish"), nullptr);
}

TEST_F(TriggerFixture, DisablingAColliderSeparatesThePair) {
    GameObject& v = Volume("zone", {0, 0, 0});
    Runner({0, 0, 0});
    engine.StepFixed();
    v.GetComponent<BoxCollider>()->setEnabled(false);
    engine.StepFixed();
    EXPECT_EQ(engine.system<PhysicsSystem>().touchingPairCount(), 0u);
    v.GetComponent<BoxCollider>()->setEnabled(true);
    engine.StepFixed();
    // Nobody moved: switching the collider off ended the contact, so switching it on again counts
    // as a new entry.
    EXPECT_EQ(Count("runner<zone"), 2);
}

TEST(ColliderBounds, FollowTheTransform) {
    Engine engine;
    GameObject& parent = engine.CreateGameObject("ladder");
    parent.transform().setLocalScale({2, 2, 2});
    GameObject& block = engine.CreateGameObject("block", &parent.transform());
    block.transform().setLocalPosition({1, 0, 3});
    block.transform().setLocalEulerAngles({0, 180, 0});  // runway pieces are turned around
    auto& box = block.AddComponent<BoxCollider>(glm::vec3(1, 0.5f, 4), glm::vec3(0, 0, 1));
    // The parent doubles everything: the block lands at (2, 0, 6) and the box size becomes (2, 1,
    // 8). The half turn makes the offset -2 along z, so the centre is z = 4 and the box spans 0 to
    // 8.
    const Bounds b = box.bounds();
    EXPECT_NEAR(b.size.z, 8.0f, 1e-4f);  // the length of the block along z
    EXPECT_NEAR(b.size.x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.center.x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.center.z, 6.0f - 2.0f, 1e-4f);  // the local +z offset now points back
    EXPECT_NEAR(b.min().z, 0.0f, 1e-4f);
    EXPECT_NEAR(b.max().z, 8.0f, 1e-4f);

    block.transform().setLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(box.bounds().size.x, 8.0f, 1e-4f);
    // Back to the half turn, because the sphere checks below count on the box face at z = 0.
    block.transform().setLocalEulerAngles({0, 180, 0});

    GameObject& ball = engine.CreateGameObject("ball");
    auto& sphere = ball.AddComponent<SphereCollider>(0.5f);
    ball.transform().setPosition({2, 0, -0.4f});  // 0.4 short of the box face at z = 0
    EXPECT_TRUE(sphere.Overlaps(box));
    EXPECT_TRUE(box.Overlaps(sphere));
    // With radius 0.5 the sphere now ends at z = -0.1, short of the face; at -0.4 it reached 0.1
    // into the box.
    ball.transform().setPosition({2, 0, -0.6f});
    EXPECT_FALSE(sphere.Overlaps(box));
}
