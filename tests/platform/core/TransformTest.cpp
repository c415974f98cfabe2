/*
 * Tests how transforms combine position, rotation and scale through a parent, and how the
 * hierarchy handles paths, sibling order and active flags.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"

using namespace engine;

TEST(EngineTransform, WorldAndLocalSpaceWithParenting) {
    Engine engine;
    GameObject& p = engine.CreateGameObject("p");
    p.transform().setPosition({1, 2, 3});
    p.transform().setEulerAngles({0, 90, 0});
    p.transform().setLocalScale({2, 2, 2});
    GameObject& c = engine.CreateGameObject("c", &p.transform());
    c.transform().setLocalPosition({0, 0, 1});
    // Scale comes first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), then (2, 0,
    // 0), then (3, 2, 3).
    const glm::vec3 w = c.transform().position();
    EXPECT_NEAR(w.x, 3.0f, 1e-5f) << "+Z turned 90 degrees about Y points along +X";
    EXPECT_NEAR(w.y, 2.0f, 1e-5f);
    EXPECT_NEAR(w.z, 3.0f, 1e-5f);

    // With true the world position is kept. With false, below, the local values are kept, so z = 3
    // from the unparented state stays.
    c.transform().SetParent(nullptr, true);
    EXPECT_NEAR(glm::length(c.transform().position() - w), 0.0f, 1e-5f);
    c.transform().SetParent(&p.transform(), false);
    EXPECT_NEAR(c.transform().localPosition().z, 3.0f, 1e-5f);

    for (glm::vec3 e : {glm::vec3(30, 0, 0), glm::vec3(0, 270, 0), glm::vec3(10, 20, 30), glm::vec3(0, 0, 350)}) {
        p.transform().setLocalEulerAngles(e);
        const glm::vec3 back = p.transform().localEulerAngles();
        // Compares a rotated vector and not the angles, since different Euler angles can describe
        // the same rotation.
        EXPECT_NEAR(glm::length(QuatFromEuler(back) * glm::vec3(1, 2, 3) - QuatFromEuler(e) * glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
    }
}

TEST(EngineTransform, ChildOrderFindAndActiveInHierarchy) {
    Engine engine;
    GameObject& root = engine.CreateGameObject("root");
    GameObject& a = engine.CreateGameObject("a", &root.transform());
    engine.CreateGameObject("b", &root.transform());
    GameObject& deep = engine.CreateGameObject("deep", &a.transform());
    EXPECT_EQ(root.transform().Find("a/deep"), &deep.transform());
    EXPECT_EQ(root.transform().Find("a/missing"), nullptr);
    a.transform().SetAsLastSibling();
    // The order is now b, a, so a has index 1.
    EXPECT_EQ(root.transform().GetChild(1), &a.transform());
    root.SetActive(false);
    EXPECT_FALSE(deep.activeInHierarchy());
    // The object's own flag is untouched; only the parent switches it off.
    EXPECT_TRUE(deep.activeSelf());
    EXPECT_EQ(engine.Find("root/a/deep"), nullptr);
    root.SetActive(true);
    EXPECT_EQ(engine.Find("root/a/deep"), &deep);
}
