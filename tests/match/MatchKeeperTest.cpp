// The one-per-scene match keepers: the first registers, a duplicate removes its own object.
#include <gtest/gtest.h>

#include "match/CamController.h"
#include "match/CharacterManager.h"
#include "match/FinishPlatformController.h"
#include "match/NpcController.h"
#include "match/UiManager.h"
#include "platform/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// A duplicate added between frames stays a live, hidden object until the next frame, so the
// code that added it may still set it up; then it is gone and the first one stays registered.
template <class T>
void ExpectDuplicateLeavesAtTheNextFrame(const char* what) {
    SCOPED_TRACE(what);
    engine::Engine engine;
    engine::PlayerPrefs::Reset();
    auto& first = engine.CreateGameObject("first").template AddComponent<T>();
    engine::GameObject& object = engine.CreateGameObject("duplicate");
    const engine::Ref<engine::GameObject> duplicate(object);
    object.AddComponent<T>();
    ASSERT_TRUE(duplicate) << "the reference the creator holds must stay valid";
    EXPECT_FALSE(object.activeSelf());
    engine.StepFixed();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(T::instance.get(), &first);
}

TEST(MatchKeeper, ADuplicateAddedBetweenFramesLeavesAtTheNextFrame) {
    ExpectDuplicateLeavesAtTheNextFrame<CamController>("CamController");
    ExpectDuplicateLeavesAtTheNextFrame<CharacterManager>("CharacterManager");
    ExpectDuplicateLeavesAtTheNextFrame<FinishPlatformController>("FinishPlatformController");
    ExpectDuplicateLeavesAtTheNextFrame<NpcController>("NpcController");
    ExpectDuplicateLeavesAtTheNextFrame<UiManager>("UiManager");
}

}  // namespace
