// The progress store's keys, types, defaults and truth conventions, and its utilities.
#include "persistence/ConstrainsProperty.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "persistence/StringUtility.h"
#include "persistence/USER_DATA.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsTestUtil.h"
#include "platform/services/HeadlessAppService.h"
#include "platform/services/RecordingAppService.h"

using CP = ConstrainsProperty;
using engine::PlayerPrefs;

namespace {

// Run values are static members of ConstrainsProperty, so they outlive a test; resetting them on
// both sides keeps one test's changes from reaching the next.
class ProgressStore : public prefstest::PlatformStateTest {
protected:
    void SetUp() override {
        PlatformStateTest::SetUp();
        CP::ResetRunValues();
    }
    void TearDown() override {
        CP::ResetRunValues();
        PlatformStateTest::TearDown();
    }
};

// The defaults are not uniform: numbers may start at 0, 1 or -1, and the music, sound and
// vibration switches start as true while the other flags, first play aside, start as false.
TEST_F(ProgressStore, AFreshInstallReadsTheDefaultsAndReadingWritesNothing) {
    EXPECT_EQ(CP::Level(), 0);
    EXPECT_EQ(CP::LevelShow(), 1);
    EXPECT_EQ(CP::NumberLose(), 0);
    EXPECT_EQ(CP::LevelHeartPass(), 0);
    EXPECT_EQ(CP::LevelHeartBonus(), 1);
    EXPECT_EQ(CP::LevelCurrnecyBonus(), 1);
    EXPECT_EQ(CP::NumberArchivement(), 0);
    EXPECT_EQ(CP::LevelArchivementNumber(), -1);
    EXPECT_EQ(CP::CurrentProgressReward(), 0);
    EXPECT_EQ(CP::NumberTimeClickTypePlayer(), 0);
    EXPECT_EQ(CP::NumberTimeClickTypePet(), 0);
    EXPECT_EQ(CP::LevelBonusGame(), 0);
    EXPECT_EQ(CP::TotalAdsInter(), 0);
    EXPECT_EQ(CP::TotalAdsReward(), 0);
    EXPECT_EQ(CP::CurrentCoinTypePet(), 268.0f);
    EXPECT_EQ(CP::CurrentCoinTypePlayer(), 250.0f);
    EXPECT_EQ(CP::CurrentCoinOnePercent(), 0.0f);
    EXPECT_EQ(CP::CurrentCoinHeightest(), 500.0f);
    EXPECT_EQ(CP::CurrentCoinGetADS(), 250.0f);
    EXPECT_EQ(CP::CurrentCoinGetADSFlying(), 250.0f);
    EXPECT_EQ(CP::Name(), "You");
    EXPECT_TRUE(CP::IsMusicOn());
    EXPECT_TRUE(CP::IsSoundOn());
    EXPECT_TRUE(CP::IsVibrateOn());
    EXPECT_FALSE(CP::IsRated());
    EXPECT_FALSE(CP::IsShowGDPR());
    EXPECT_FALSE(CP::IsGDPR());
    EXPECT_FALSE(CP::IsFinishTutorial());
    EXPECT_FALSE(CP::IsFinishTutorialBonusGame());
    EXPECT_FALSE(CP::IsInfinity());
    EXPECT_TRUE(CP::IsFirstTimePlay());
    EXPECT_FALSE(CP::IsUnlockLevel(1));
    // Has to come after the reads, so that a getter which saved its default would leave an entry
    // here.
    EXPECT_TRUE(PlayerPrefs::Dump().empty()) << "defaults are never stored by a read";
}

// Each setter writes exactly its stored key, with its type: these strings are the save format.
TEST_F(ProgressStore, EverySetterWritesItsKey) {
    // One row of the table: the key expected in the store, the call that writes it, and the value
    // together with its type.
    struct Case {
        const char* key;
        std::function<void()> write;
        engine::PrefValue stored;
    };
    // Bool setters store an int. KeyRated and its neighbours hold 1 for true, while
    // KeyFirstTimePlay is reversed and holds 1 for false. The last three rows append a number to a
    // prefix, sign included, so -2 gives KeyNumberTypePlayer-2.
    const std::vector<Case> cases = {
        {"Level", [] { CP::Level(3); }, 3},
        {"LevelShow", [] { CP::LevelShow(4); }, 4},
        {"KeyNumberLose", [] { CP::NumberLose(2); }, 2},
        {"KeyLevelHeartPass", [] { CP::LevelHeartPass(5); }, 5},
        {"KeyLevelHeartBonus", [] { CP::LevelHeartBonus(6); }, 6},
        {"KeyLevelCurrencyBonus", [] { CP::LevelCurrnecyBonus(7); }, 7},
        {"KeyLevelArchivement", [] { CP::NumberArchivement(480); }, 480},
        {"LevelArchivement", [] { CP::LevelArchivementNumber(2); }, 2},
        {"CurrentReward", [] { CP::CurrentProgressReward(8); }, 8},
        {"KeyNumberTypePlayer", [] { CP::NumberTimeClickTypePlayer(9); }, 9},
        {"KeyNumberTypePet", [] { CP::NumberTimeClickTypePet(10); }, 10},
        {"KeyLevelBonusGame", [] { CP::LevelBonusGame(11); }, 11},
        {"total_interstitial_ads", [] { CP::TotalAdsInter(12); }, 12},
        {"total_rewarded_ads", [] { CP::TotalAdsReward(13); }, 13},
        {"KeyCurrentBuyTypePet", [] { CP::CurrentCoinTypePet(1.5f); }, 1.5f},
        {"KeyCurrentBuyTypePlayer", [] { CP::CurrentCoinTypePlayer(2.5f); }, 2.5f},
        {"KeyCurrentOnePercentCoin", [] { CP::CurrentCoinOnePercent(3.5f); }, 3.5f},
        {"KeyCurrentCoinHeightest", [] { CP::CurrentCoinHeightest(4.5f); }, 4.5f},
        {"KeyCurrentCoinGetAds", [] { CP::CurrentCoinGetADS(5.5f); }, 5.5f},
        {"KeyCurrentCoinGetAdsFlying", [] { CP::CurrentCoinGetADSFlying(6.5f); }, 6.5f},
        {"Name", [] { CP::Name("Ada"); }, std::string("Ada")},
        {"KeyRated", [] { CP::IsRated(true); }, 1},
        {"KeyShowGDPR", [] { CP::IsShowGDPR(true); }, 1},
        {"KeyGDPR", [] { CP::IsGDPR(false); }, 0},
        {"KeyTutorial", [] { CP::IsFinishTutorial(true); }, 1},
        {"KeyTutorialBonusGame", [] { CP::IsFinishTutorialBonusGame(true); }, 1},
        {"KeyInfinity", [] { CP::IsInfinity(true); }, 1},
        {"KeyFirstTimePlay", [] { CP::IsFirstTimePlay(false); }, 1},
        {"LevelUnlock12", [] { CP::SetUnlockLevel(12); }, 1},
        {"KeyNumberTypePet3", [] { CP::SetMeleeOpen(3, 7); }, 7},
        {"KeyNumberTypePlayer-2", [] { CP::SetRangerOpen(-2, 5); }, 5},
    };
    for (const Case& c : cases) {
        // Starts from an empty store, so the dump after the call holds only what this setter
        // wrote.
        PlayerPrefs::Reset();
        c.write();
        const auto entries = PlayerPrefs::Dump();
        // Stops here if nothing was written, because entries[0] below needs an element; a second
        // entry would mean the setter touched another key.
        ASSERT_EQ(entries.size(), 1u) << c.key;
        EXPECT_EQ(entries[0].key, c.key);
        EXPECT_EQ(entries[0].value, c.stored) << c.key;
    }
}

// The raw value 2 tells apart the checks a getter could make: Music at 2 is off, as at 1, while
// KeyRated at 2 is false, so that getter does not just look for non-zero.
TEST_F(ProgressStore, TruthValuesFollowTheirOwnConvention) {
    PlayerPrefs::SetInt("Music", 1);
    EXPECT_FALSE(CP::IsMusicOn());
    EXPECT_TRUE(CP::IsSoundOn());
    PlayerPrefs::SetInt("Music", 2);
    EXPECT_FALSE(CP::IsMusicOn()) << "only 0 means on";
    PlayerPrefs::SetInt("Sound", 1);
    PlayerPrefs::SetInt("Vibrate", 1);
    EXPECT_FALSE(CP::IsSoundOn());
    EXPECT_FALSE(CP::IsVibrateOn());

    PlayerPrefs::SetInt("KeyRated", 2);
    EXPECT_FALSE(CP::IsRated()) << "only 1 means true";
    CP::IsRated(true);
    EXPECT_TRUE(CP::IsRated());
    CP::IsRated(false);
    // Reads with a default of -1, so a stored 0 can be told from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("KeyRated", -1), 0);

    // A missing key reads as first play. Passing false then stores 1 and passing true stores 0, so
    // the 1 marks a player who has already played.
    EXPECT_TRUE(CP::IsFirstTimePlay());
    CP::IsFirstTimePlay(false);
    EXPECT_FALSE(CP::IsFirstTimePlay());
    CP::IsFirstTimePlay(true);
    EXPECT_TRUE(CP::IsFirstTimePlay());
    EXPECT_EQ(PlayerPrefs::GetInt("KeyFirstTimePlay", -1), 0);

    // A value of another type is the store's concern: the accessor reads its default.
    PlayerPrefs::SetString("LevelShow", "7");
    EXPECT_EQ(CP::LevelShow(), 1);
}

// A level's key is LevelUnlock followed by its number. Unlocking 12 must leave 1 and 120 locked,
// which a look-up by prefix instead of by whole key would get wrong.
TEST_F(ProgressStore, ComposedKeysNameOneLevelEach) {
    CP::SetUnlockLevel(12);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelUnlock12"), 1);
    EXPECT_TRUE(CP::IsUnlockLevel(12));
    EXPECT_FALSE(CP::IsUnlockLevel(1));
    EXPECT_FALSE(CP::IsUnlockLevel(120));
    PlayerPrefs::SetInt("LevelUnlock5", 2);
    EXPECT_FALSE(CP::IsUnlockLevel(5));
    // Writes KeyNumberTypePet3, whose prefix KeyNumberTypePet is itself the key of the counter
    // read next.
    CP::SetMeleeOpen(3, 7);
    EXPECT_EQ(CP::NumberTimeClickTypePet(), 0) << "the composed key must not touch its prefix key";
}

TEST_F(ProgressStore, RunValuesAndTrialCharacter) {
    EXPECT_FALSE(CP::IsShowCollection);
    EXPECT_EQ(CP::CurrentArchivementAdd, 0);
    EXPECT_EQ(CP::IdTrialCharacter, -1);
    EXPECT_EQ(CP::CurrencyBonusEndGame, 10.0f);
    EXPECT_EQ(CP::layerTuto, 9);

    // Only 0 comes through unchanged as an id in use; a trial id such as 4 or 1 is cleared to -1,
    // and -1 stays as it is.
    const struct { int before, after; } trials[] = {{0, 0}, {4, -1}, {1, -1}, {-1, -1}};
    for (const auto& t : trials) {
        CP::IdTrialCharacter = t.before;
        CP::CheckTrialCharacter();
        EXPECT_EQ(CP::IdTrialCharacter, t.after) << "from " << t.before;
    }
    EXPECT_TRUE(PlayerPrefs::Dump().empty()) << "run values are not persisted";
}

TEST_F(ProgressStore, SetLayerRecursivelyReachesInactiveChildren) {
    engine::Engine engine;
    auto& root = engine.CreateGameObject("root");
    auto& child = engine.CreateGameObject("child", &root.transform());
    auto& grandchild = engine.CreateGameObject("grandchild", &child.transform());
    // Switched off before the call, so the walk has to pass through an inactive child to reach the
    // grandchild below it.
    child.SetActive(false);
    auto& other = engine.CreateGameObject("other");
    CP::SetLayerRecursively(root, 9);
    EXPECT_EQ(root.layer(), 9);
    EXPECT_EQ(child.layer(), 9);
    EXPECT_EQ(grandchild.layer(), 9);
    EXPECT_EQ(other.layer(), 0);
}

TEST_F(ProgressStore, PathsSdkLevelAndReachabilityComeFromTheAppService) {
    auto& app = engine::AppService::Install(std::make_unique<engine::RecordingAppService>());
    app.data = "/data/app/base.apk";
    app.persistent = "/data/user/0/files";
    // The data path is wrapped as a jar URL, with !/assets/ behind it to point inside the package.
    // The persistent path just gets a closing slash.
    EXPECT_EQ(CP::GetStreamingPath(), "jar:file:///data/app/base.apk!/assets/");
    EXPECT_EQ(CP::GetPersistentPath(), "/data/user/0/files/");

    app.sdk = 34;
    EXPECT_EQ(CP::getSDKInt(), 34);
    app.sdkFails = true;
    EXPECT_THROW(CP::getSDKInt(), std::runtime_error) << "a bridge failure reaches the caller";

    app.reachability = engine::NetworkReachability::NotReachable;
    EXPECT_FALSE(CP::CheckInternetConnection());
    app.reachability = engine::NetworkReachability::ReachableViaCarrierDataNetwork;
    EXPECT_TRUE(CP::CheckInternetConnection());
}

TEST(HeadlessAppServiceSdk, ComesFromTheEnvironmentWithADefaultOf33) {
    // An unset or empty variable means the default without a warning. Text such as abc, 34x or -5
    // also gives 33 but warns once; 34x is refused as a whole instead of being read as 34.
    const struct {
        std::optional<std::string> env;
        int sdk;
        int warnings;
    } cases[] = {{std::nullopt, 33, 0}, {"30", 30, 0}, {"", 33, 0}, {"abc", 33, 1}, {"34x", 33, 1}, {"-5", 33, 1}};
    for (const auto& c : cases) {
        prefstest::ScopedEnv env("DRESSUP_SDK_INT", c.env);
        engine::LogCapture log;
        EXPECT_EQ(engine::HeadlessAppService(engine::AppSettings::FromEnvironment()).sdkInt(), c.sdk)
            << c.env.value_or("(unset)");
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "DRESSUP_SDK_INT"), c.warnings);
    }
}

// The callback form runs the real probe against the echo address (a local server here).
TEST_F(ProgressStore, CheckInternetConnectionCallsBackWithTheProbeResult) {
    // Keeps a proxy configured in the environment from standing between the probe and the local
    // server.
    prefstest::ScopedEnv noProxy("no_proxy", "127.0.0.1,localhost");
    httplib::Server server;
    server.Get("/ok", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
    server.Get("/nocontent", [](const httplib::Request&, httplib::Response& res) { res.status = 204; });
    // The system picks a free port, so parallel runs do not collide; binding first makes the
    // number known before the serving thread starts.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    // listen_after_bind blocks until the server is stopped, hence a thread of its own, and the
    // loop below waits until it is running.
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    class Home : public engine::Component {};
    // Both answers are successful HTTP statuses, yet only the 200 one counts as online: with 204
    // the server was reached and the probe still reports false.
    for (const auto& [path, expected] : {std::pair{"/ok", true}, std::pair{"/nocontent", false}}) {
        engine::SetEchoUrl("http://127.0.0.1:" + std::to_string(port) + path);
        EXPECT_EQ(CP::echoServer(), engine::EchoUrl());
        engine::Engine engine;
        auto& home = engine.CreateGameObject("home").AddComponent<Home>();
        std::optional<bool> result;
        int calls = 0;
        home.StartCoroutine(CP::CheckInternetConnection([&](bool online) {
            result = online;
            ++calls;
        }));
        const auto start = std::chrono::steady_clock::now();
        // Network time and engine time both have to pass: the step advances the coroutine and the
        // sleep leaves the server time to answer. Ten seconds bound the wait if no callback comes.
        while (!result && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            engine.StepFixed();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Three more frames give a repeated callback the chance to show up in calls.
        engine.RunFrames(3);
        ASSERT_TRUE(result.has_value()) << path;
        EXPECT_EQ(*result, expected) << path;
        EXPECT_EQ(calls, 1) << "one request, one call";
    }
    // Stopping comes first, as the thread returns from listening only once the server stops;
    // joining before that would wait forever.
    server.stop();
    thread.join();
}

// If a pair drifted apart, a value saved under one name could not be read under the other. STREQ
// compares the characters, not the pointers.
TEST(StringUtilityKeys, InUseKeysAreTheSameInBothTables) {
    EXPECT_STREQ(StringUtility::UsedSkin, USER_DATA::UsedSkin);
    EXPECT_STREQ(StringUtility::UsedHat, USER_DATA::UsedHat);
    EXPECT_STREQ(StringUtility::UsedPet, USER_DATA::UsedPet);
    EXPECT_STREQ(StringUtility::UsedEmoji, USER_DATA::UsedEmoji);
    EXPECT_STREQ(StringUtility::KeyMusic, StringUtility::PlayerPerfabsKeyMusic);
    EXPECT_STREQ(StringUtility::KeySound, StringUtility::PlayerPerfabsKeySound);
    EXPECT_STREQ(StringUtility::KeyVibrate, StringUtility::PlayerPerfabsKeyVibrate);
}

}  // namespace
