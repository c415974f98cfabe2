/*
 * Checks the managers of a match scene on the shipped content: how a stored index becomes a level,
 * how a new match picks its heart prize, how a second manager leaves, and how an environment
 * set-up changes sky and fog. Level queries read the stored index when they are called, so a test
 * may write it after the manager exists. Values that a manager takes up in its first frame need
 * the store or the scene prepared before that frame.
 */
#include <gtest/gtest.h>

#include <climits>

#include "match/EnviromentManager.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "persistence/DataManager.h"
#include "persistence/GlobalConfig.h"
#include "persistence/content/ContentTestUtil.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/camera/RenderSettings.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// A match scene's content managers on the shipped content.
struct MatchFixture {
    // Declared before the engine so that content is in place when managers are created and is
    // released after the engine, as members are destroyed in reverse order.
    content::ScopedContent content{contenttest::LoadShipped()};
    engine::Engine engine;
    LevelManager* levels = nullptr;

    // No frame is stepped here, which leaves a test free to store a level index before the
    // manager's first frame.
    MatchFixture() {
        engine::PlayerPrefs::Reset();
        levels = &engine.CreateGameObject("levelManager").AddComponent<LevelManager>();
    }
    const Cards& level(std::size_t i) const { return *content->levelsData[i]; }
};

}  // namespace

TEST(MatchLevelManager, StoredIndexOutsideTheTableSelectsTheFirstLevelWithOneWarning) {
    struct Case {
        const char* what;
        // False leaves the key absent, which must select level 0 without a warning, unlike a
        // stored number outside the table.
        bool store;
        int stored;
        int effective;
        int warnings;
    };
    // The table has 14 levels, so 13 is the last valid index. Both 14 and -1 fall back to level 0
    // and warn, while INT_MAX makes sure a huge value is handled the same way.
    const Case cases[] = {
        {"fresh install", false, 0, 0, 0},   {"in the table", true, 13, 13, 0},
        {"equal to the count", true, 14, 0, 1}, {"negative", true, -1, 0, 1},
        {"far past the end", true, INT_MAX, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MatchFixture f;
        if (c.store) engine::PlayerPrefs::SetInt("CurrentLevelIndex", c.stored);
        // Capturing starts before the first query, since the single warning comes with whichever
        // query meets the bad index first. Six queries in two rounds, twelve in all, may add only
        // that one.
        engine::LogCapture log;
        const Cards& expected = f.level(static_cast<std::size_t>(c.effective));
        // Every query agrees on the effective level, and asking again warns no more.
        for (int round = 0; round < 2; ++round) {
            EXPECT_EQ(f.levels->getCurrentLevelIndex(), c.effective);
            EXPECT_EQ(&f.levels->getCurrentLevelData(), &expected);
            EXPECT_EQ(f.levels->getConceptName(), expected.concepttemName);
            EXPECT_EQ(f.levels->getConceptColor(), expected.color);
            // Taken from the level's own stations, so the slot has both pictures and points to
            // compare with.
            const int slot = expected.items.front();
            EXPECT_EQ(&f.levels->getCurrentLevelSprite(slot), expected.pictures(slot));  // the list itself
            EXPECT_EQ(f.levels->GetPointItem(slot, 1), static_cast<int>(expected.points(slot)->at(1)));
        }
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "CurrentLevelIndex"), c.warnings);
        // The default of -99 reveals an absent key, so this also shows that a fresh install does
        // not get an index written for it.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevelIndex", -99), c.store ? c.stored : -99);  // not rewritten
    }
}

TEST(MatchLevelManager, PointsAndPicturesBySlot) {
    MatchFixture f;
    engine::PlayerPrefs::SetInt("CurrentLevelIndex", 3);  // a level with a necklace station
    const Cards& level = f.level(3);
    ASSERT_GE(level.necklasesPoint.size(), 3u);
    // Points are cut to whole numbers by the cast, so a fractional value loses its fraction. Slot
    // 6 is the necklace.
    EXPECT_EQ(f.levels->GetPointItem(6, 1), static_cast<int>(level.necklasesPoint[1]));
    // Slots outside the known range score 0 instead of reading past a list; 8 is just above it and
    // -1 just below.
    EXPECT_EQ(f.levels->GetPointItem(8, 0), 0);
    EXPECT_EQ(f.levels->GetPointItem(-1, 0), 0);
    {
        engine::LogCapture log;
        // The slot is valid here but option 7 is not, and this case leaves a warning in the log
        // besides scoring 0.
        EXPECT_EQ(f.levels->GetPointItem(6, 7), 0);  // an option the slot lacks scores nothing
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    }
    for (int slot : {-1, 8, 9}) {
        const auto& none = f.levels->getCurrentLevelSprite(slot);
        // An unknown slot gives a list with one empty entry, not an empty list, so reading entry 0
        // stays valid.
        ASSERT_EQ(none.size(), 1u);
        EXPECT_TRUE(none[0].empty());
    }
    EXPECT_EQ(&f.levels->getCurrentLevelSprite(6), &level.necklasesItemsAvatar);
}

TEST(MatchLevelManager, FirstFrameCopiesTheConceptTitle) {
    MatchFixture f;
    engine::PlayerPrefs::SetInt("CurrentLevelIndex", 4);
    // levelName is a copy made in this frame, so the index has to be stored before the step.
    f.engine.StepFixed();
    EXPECT_EQ(f.levels->levelName, f.level(4).concepttemName);
}

TEST(MatchGameManager, HeartBonusIsTheFirstStarSkinNotOwnedOrNone) {
    content::ScopedContent content(contenttest::LoadShipped());
    engine::Engine engine;
    engine::PlayerPrefs::Reset();
    contenttest::AddConfigManagers(engine);
    auto& skins = content->dataShopSkinScriptable.skinItems;

    auto bonusOfANewMatch = [&] {
        // The registered instance is cleared first; otherwise the new manager would count as a
        // duplicate and remove its own object.
        GameManager::instance.reset();
        auto& object = engine.CreateGameObject("gameManager");
        auto& game = object.AddComponent<GameManager>();
        EXPECT_EQ(game.currentGameState, GameManager::GameState::wait);
        engine.StepFixed();
        // Holds the prize beyond the manager, whose object is destroyed before the prize is
        // returned.
        engine::Ref<IItem> bonus = game.itemBonus;
        engine.Destroy(object);
        return bonus;
    };
    EXPECT_EQ(bonusOfANewMatch().get(), skins[6].get());  // skins 6..9 are the STAR class
    // Buying the first STAR skin moves the prize to the next one in list order, from 6 to 7, and a
    // new match is needed to see it.
    skins[6]->SetBought();
    EXPECT_EQ(bonusOfANewMatch().get(), skins[7].get());
    for (const auto& s : skins)
        if (s->typeSkin == TypeSkin::STAR) s->SetBought();
    // With the whole class owned there is no prize, and callers get an empty reference.
    EXPECT_FALSE(bonusOfANewMatch());
}

TEST(MatchGameManager, APhaseChangesOnlyThroughItsTwoOperations) {
    content::ScopedContent content(contenttest::LoadShipped());
    engine::Engine engine;
    engine::PlayerPrefs::Reset();
    contenttest::AddConfigManagers(engine);
    auto& game = engine.CreateGameObject("gameManager").AddComponent<GameManager>();
    // Frames alone must not start the match; the state stays at wait until startPlay is called.
    engine.RunFrames(3);
    EXPECT_EQ(game.currentGameState, GameManager::GameState::wait);
    game.startPlay();
    engine.RunFrames(3);
    EXPECT_EQ(game.currentGameState, GameManager::GameState::play);
    game.endPlay();
    EXPECT_STREQ(ToString(game.currentGameState), "end");
}

TEST(MatchManagers, ASecondManagerOfAKindRemovesItsOwnObject) {
    content::ScopedContent content(contenttest::LoadShipped());
    engine::Engine engine;
    engine::PlayerPrefs::Reset();
    // Creation order decides who stays: the first manager of a kind registers itself, and the
    // later one is the duplicate.
    auto& first = engine.CreateGameObject("levels1").AddComponent<LevelManager>();
    engine.CreateGameObject("levels2").AddComponent<LevelManager>();
    auto& game1 = engine.CreateGameObject("game1").AddComponent<GameManager>();
    engine.CreateGameObject("game2").AddComponent<GameManager>();
    contenttest::AddConfigManagers(engine);
    // Removal is complete only after frames have run, so the lookups by name come after them.
    engine.RunFrames(2);
    EXPECT_EQ(LevelManager::instance.get(), &first);
    EXPECT_EQ(GameManager::instance.get(), &game1);
    EXPECT_EQ(engine.activeScene().Find("levels2"), nullptr);
    EXPECT_EQ(engine.activeScene().Find("game2"), nullptr);
    EXPECT_NE(engine.activeScene().Find("levels1"), nullptr);
}

TEST(MatchEnviroment, ShowsOneRandomSetUpWithItsSkyAndFog) {
    content::ScopedContent content(contenttest::LoadShipped());
    engine::Engine engine;
    const auto& elements = content->enviroment.enviromentElements;
    std::vector<engine::Ref<engine::GameObject>> objects;
    EnviromentManager* manager = nullptr;
    // The whole scene is filled inside this callback, so lstEnvi is assigned before the manager
    // picks a set-up to show.
    contenttest::BuildScene(engine, [&](engine::Scene& scene) {
        scene.CreateGameObject("dataManager").AddComponent<DataManager>();
        for (std::size_t i = 0; i < elements.size(); ++i) {
            auto& o = scene.CreateGameObject("envi" + std::to_string(i));
            o.SetActive(false);
            objects.emplace_back(o);
        }
        manager = &scene.CreateGameObject("enviromentManager").AddComponent<EnviromentManager>();
        manager->lstEnvi = objects;
    });
    // The choice is random, so the expected object, sky and fog are all derived from the id that
    // was shown.
    const int shown = manager->shownId();
    ASSERT_GE(shown, 0);
    ASSERT_LT(shown, static_cast<int>(elements.size()));
    for (std::size_t i = 0; i < objects.size(); ++i) EXPECT_EQ(objects[i]->activeSelf(), static_cast<int>(i) == shown);
    const auto& settings = engine.system<engine::RenderSettings>();
    EXPECT_EQ(settings.skybox.name, "sky/" + std::to_string(shown));
    EXPECT_EQ(settings.skybox.topColor, elements[static_cast<std::size_t>(shown)].skyMaterial.topColor);
    EXPECT_EQ(settings.fogColor, elements[static_cast<std::size_t>(shown)].colorFog);

    // Another set-up on top: the first stays shown, as the scene does not hide it.
    const int other = (shown + 1) % static_cast<int>(elements.size());
    manager->ShowEnvi(other);
    EXPECT_TRUE(objects[static_cast<std::size_t>(shown)]->activeSelf());
    EXPECT_TRUE(objects[static_cast<std::size_t>(other)]->activeSelf());
    EXPECT_EQ(settings.fogColor, elements[static_cast<std::size_t>(other)].colorFog);

    engine::LogCapture log;
    // The element count is the first id past the end. Like -1, it warns and leaves the shown id as
    // it was.
    manager->ShowEnvi(static_cast<int>(elements.size()));
    manager->ShowEnvi(-1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no environment set-up"), 2);
    EXPECT_EQ(manager->shownId(), other);
}
