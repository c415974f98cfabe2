/*
 * Runs a wallet in a small engine and compares the balance in memory, the amount stored under
 * COINS and the events sent to listeners. The fixture empties the store, adds the manager, sets
 * its initial amount, subscribes and then steps one frame, so a test begins with its balance in
 * place.
 */
#include <gtest/gtest.h>

#include <limits>
#include <tuple>
#include <vector>

#include "economy/CoinManager.h"
#include "platform/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

struct Wallet {
    engine::Engine engine;
    CoinManager* coins = nullptr;
    std::vector<std::tuple<int, int, bool>> events;

    explicit Wallet(int initial) {
        engine::PlayerPrefs::Reset();
        coins = &engine.CreateGameObject("CoinManager").AddComponent<CoinManager>();
        coins->initialCoins = initial;
        // The lambda holds this, so a Wallet has to stay at its address while its engine can raise
        // the event.
        CoinManager::CoinsUpdated().AddListener([this](int c, int a, bool e) { events.emplace_back(c, a, e); });
        engine.StepFixed();
    }
};

}  // namespace

TEST(EconomyWallet, ChangesAreStoredAtOnceAndCarryTheSignedAmount) {
    Wallet w(100);
    EXPECT_EQ(w.coins->Coins(), 100);
    w.coins->AddCoins(15, false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("COINS", -1), 115);
    // The old balance is the one before the latest change: 115 - 15 = 100.
    EXPECT_EQ(w.coins->OldCoins(), 100);
    w.coins->RemoveCoins(20, true);
    EXPECT_EQ(w.coins->Coins(), 95);
    w.coins->RemoveCoins(200, false);  // the wallet never refuses: callers check first
    EXPECT_EQ(w.coins->Coins(), -105);
    // 100 + 15 = 115, 115 - 20 = 95 and 95 - 200 = -105. Removals carry a negative amount, and the
    // initial 100 raises no event.
    const std::vector<std::tuple<int, int, bool>> expected{{115, 15, false}, {95, -20, true}, {-105, -200, false}};
    EXPECT_EQ(w.events, expected);
}

TEST(EconomyWallet, SettingCoinsDirectlyIsNotStoredAndAResetReadsTheStore) {
    Wallet w(100);
    w.coins->AddCoins(5, false);
    w.coins->Coins(999);
    EXPECT_TRUE(w.events.size() == 1u);  // no event for a direct write
    EXPECT_EQ(engine::PlayerPrefs::GetInt("COINS", -1), 105);
    // Memory holds 999 and the store 105 at this point, so the result shows which of them a reset
    // trusts.
    w.coins->Reset();
    EXPECT_EQ(w.coins->Coins(), 105);
}

TEST(EconomyWallet, EveryEngineStartsWithAFreshEventAndAChangeNeverWraps) {
    {
        Wallet w(0);
        EXPECT_EQ(CoinManager::CoinsUpdated().ListenerCount(), 2u);  // do-nothing + this test's
    }
    Wallet w(0);
    EXPECT_EQ(CoinManager::CoinsUpdated().ListenerCount(), 2u);  // the last engine's listener is gone
    w.coins->AddCoins(std::numeric_limits<std::int32_t>::max(), false);
    // The balance already sits at the upper limit, so the extra 10 has to be dropped rather than
    // turn it negative.
    w.coins->AddCoins(10, false);
    EXPECT_EQ(w.coins->Coins(), std::numeric_limits<std::int32_t>::max());
}
