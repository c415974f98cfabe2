// The match scene draws its pictures when they are shown, not while it is built: the
// level's selector pictures come a few a frame, ready before the first station.
#include <gtest/gtest.h>

#include "../match/MatchSceneFixture.h"
#include "art/PicturePainter.h"
#include "platform/render/SpriteLibrary.h"

using matchtest::MatchScene;

TEST_F(MatchScene, PicturesAreDrawnWhenShownAndTheLevelsBeforeItsFirstStation) {
    auto& lib = engine.system<engine::SpriteLibrary>();
    ASSERT_TRUE(lib.hasPainter());
    EXPECT_FALSE(lib.Registered("sign/12")) << "a judge's badge waits for a sign to show it";
    EXPECT_TRUE(lib.Has("sign/12"));
    EXPECT_FALSE(lib.Has("sign/nope"));

    const std::vector<std::string> names = art::LevelPictureNames(content::InstalledContent(), 0);
    ASSERT_FALSE(names.empty());
    EXPECT_FALSE(lib.Registered(names.back())) << "not drawn while the scene was built";
    ASSERT_TRUE(Press("tapToPlay"));
    ASSERT_TRUE(StepUntil([&] { return StationOpen(); }, 10.0));
    for (const std::string& name : names) EXPECT_TRUE(lib.Registered(name)) << name;
}
