// The preference store's rules, the same for the in-memory and the file backend.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/PrefsTestUtil.h"
#include "platform/prefs/SqlitePrefs.h"

using engine::PlayerPrefs;
using engine::PrefType;

namespace {

enum class Kind { Memory, File };

// Each TEST_P below runs once per backend, with GetParam telling which one.
class PrefsStore : public prefstest::PlatformStateTest, public ::testing::WithParamInterface<Kind> {
protected:
    // The base must go first: it puts an empty in-memory store in place, which would replace the
    // file store if it ran after Open.
    void SetUp() override {
        PlatformStateTest::SetUp();
        Open();
    }
    // Installs a fresh store object; for the file backend on the same file (a real reopen).
    void Open() {
        // The new file store is built before Install replaces the old one, so both have the file
        // open for a moment. For the memory backend a second call does nothing, since a reset
        // would lose the values the test wants to read back.
        if (GetParam() == Kind::File)
            PlayerPrefs::Install(std::make_unique<engine::SqlitePrefs>(dir_ / "prefs.db"));
        else if (!opened_)
            PlayerPrefs::Reset();
        opened_ = true;
    }
    // Members are destroyed after TearDown, so the file store has been replaced before its folder
    // is removed.
    prefstest::TempDir dir_;
    bool opened_ = false;
};

TEST_P(PrefsStore, AbsentOrOtherTypeReadsYieldTheDefaultAndWriteNothing) {
    ASSERT_TRUE(PlayerPrefs::SetInt("i", 5));
    ASSERT_TRUE(PlayerPrefs::SetFloat("f", 2.5f));
    ASSERT_TRUE(PlayerPrefs::SetString("s", "text"));

    // The defaults differ from all stored values, so a converted value could not pass for the
    // default.
    EXPECT_EQ(PlayerPrefs::GetInt("f", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("s", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 1.5f), 1.5f);  // an int is not read as a float
    EXPECT_EQ(PlayerPrefs::GetFloat("s", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetString("absent", "d"), "d");
    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
    EXPECT_FALSE(PlayerPrefs::HasKey(""));

    Open();
    // Exactly the three written keys, in key order, show that the failed reads above stored
    // nothing, even after a reopen.
    const auto entries = PlayerPrefs::Dump();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "f");
    EXPECT_EQ(entries[0].type(), PrefType::Float);
    EXPECT_EQ(engine::ValueText(entries[0].value), "2.5");
    EXPECT_EQ(entries[1].key, "i");
    EXPECT_STREQ(engine::ToString(entries[1].type()), "int");
    EXPECT_EQ(entries[2].key, "s");
    EXPECT_EQ(engine::ValueText(entries[2].value), "text");
    for (const auto& e : entries) EXPECT_TRUE(e.stored) << e.key;
}

TEST_P(PrefsStore, ValuesComeBackExactlyAfterAReopen) {
    // Quotes and SQL in the key and the value would break a statement put together from strings.
    const std::string awkwardKey = "'; DROP TABLE prefs; --";
    // The length is given because the constructor would otherwise stop at the NUL and keep only
    // "a".
    const std::string withNul("a\0b", 3);
    ASSERT_TRUE(PlayerPrefs::SetInt("min", std::numeric_limits<std::int32_t>::min()));
    ASSERT_TRUE(PlayerPrefs::SetInt("max", std::numeric_limits<std::int32_t>::max()));
    ASSERT_TRUE(PlayerPrefs::SetFloat("negzero", -0.0f));
    ASSERT_TRUE(PlayerPrefs::SetFloat("big", std::numeric_limits<float>::max()));
    ASSERT_TRUE(PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min()));
    ASSERT_TRUE(PlayerPrefs::SetFloat("third", 1.0f / 3.0f));
    ASSERT_TRUE(PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity()));
    ASSERT_TRUE(PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
    ASSERT_TRUE(PlayerPrefs::SetString("empty", ""));
    ASSERT_TRUE(PlayerPrefs::SetString("nul", withNul));
    ASSERT_TRUE(PlayerPrefs::SetString("Name", "Zoë 🌸 \"quoted\""));
    ASSERT_TRUE(PlayerPrefs::SetString(awkwardKey, "x'); DELETE FROM prefs; --"));
    ASSERT_TRUE(PlayerPrefs::SetInt("changes", 1));
    ASSERT_TRUE(PlayerPrefs::SetString("changes", "now a string"));  // a write may change the type

    Open();
    EXPECT_EQ(PlayerPrefs::GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(PlayerPrefs::GetInt("max"), std::numeric_limits<std::int32_t>::max());
    // -0.0f == 0.0f is true, so only the sign bit tells them apart. The positive default makes a
    // missing key fail here.
    EXPECT_TRUE(std::signbit(PlayerPrefs::GetFloat("negzero", 1.0f)));
    EXPECT_EQ(PlayerPrefs::GetFloat("big"), std::numeric_limits<float>::max());
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, so EXPECT_EQ could not be used.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan")));
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    // The default "d" separates a stored empty string from a missing key.
    EXPECT_EQ(PlayerPrefs::GetString("empty", "d"), "");
    EXPECT_EQ(PlayerPrefs::GetString("nul"), withNul);
    EXPECT_EQ(PlayerPrefs::GetString("Name"), "Zoë 🌸 \"quoted\"");
    EXPECT_EQ(PlayerPrefs::GetString(awkwardKey), "x'); DELETE FROM prefs; --");
    // The string replaced the int under the same key, so the int read falls back to its default.
    EXPECT_EQ(PlayerPrefs::GetInt("changes", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("changes"), "now a string");
    // Fourteen writes, two of them to "changes", leave thirteen keys.
    EXPECT_EQ(PlayerPrefs::Dump().size(), 13u);
}

// The function gives each backend's tests a readable suffix; GoogleTest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Backends, PrefsStore, ::testing::Values(Kind::Memory, Kind::File),
                         [](const auto& p) { return p.param == Kind::Memory ? "Memory" : "File"; });

TEST(PrefsStoreDefault, IsAnEmptyMemoryStoreAndResetEmptiesIt) {
    // Plain TESTs have no fixture to clean up for them, so this one clears whatever an earlier
    // test left.
    prefstest::ResetPlatformState();
    EXPECT_EQ(PlayerPrefs::Backend().Describe(), "memory");
    PlayerPrefs::SetInt("COINS", 10);
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("COINS"));
}

TEST(PrefsStoreDefault, ARefusedWriteReturnsFalseWarnsAndKeepsTheValueForTheRun) {
    // The reference is used again below to let writes through, so this store has to stay installed
    // until then.
    engine::MemoryPrefs& store = PlayerPrefs::Reset();
    store.SetFailWrites(true);
    engine::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::SetInt("COINS", 40));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"COINS\""), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 40);
    // Asserted, not expected: indexing an empty list on the next line would be undefined
    // behaviour.
    ASSERT_EQ(PlayerPrefs::Dump().size(), 1u);
    EXPECT_FALSE(PlayerPrefs::Dump()[0].stored);

    store.SetFailWrites(false);
    EXPECT_TRUE(PlayerPrefs::SetInt("COINS", 41));
    // The flag belongs to the latest write: once 41 is accepted, the entry counts as stored
    // although 40 was refused.
    EXPECT_TRUE(PlayerPrefs::Dump()[0].stored);
    // Done by hand for lack of a fixture, so that COINS does not carry over into the next test.
    PlayerPrefs::Reset();
}

}  // namespace
