#include "economy/CoinManager.h"

#include <limits>

#include "platform/Engine.h"
#include "platform/SaturatingInt.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// The event lives with the running engine, so every run (and every test's engine) starts
// with a fresh list holding only the do-nothing listener.
class WalletEvents : public engine::EngineSystem {
public:
    explicit WalletEvents(engine::Engine&) {
        coinsUpdated.AddListener([](std::int32_t, std::int32_t, bool) {});
    }
    engine::Event<std::int32_t, std::int32_t, bool> coinsUpdated;
};

}  // namespace

engine::Event<std::int32_t, std::int32_t, bool>& CoinManager::CoinsUpdated() {
    return engine::Engine::Current().system<WalletEvents>().coinsUpdated;
}

void CoinManager::Start() {
    Reset();
}

void CoinManager::Reset() {
    _coins = engine::PlayerPrefs::GetInt(COINS, initialCoins);
}

void CoinManager::Change(std::int32_t amount, bool isEffect) {
    _oldcoins = _coins;
    // The amounts of this game stay far below the range; a change past it stops at the edge
    // instead of wrapping around.
    _coins = engine::SaturatingAdd(_coins, amount);
    engine::PlayerPrefs::SetInt(COINS, _coins);
    CoinsUpdated().Invoke(_coins, amount, isEffect);
}

void CoinManager::AddCoins(std::int32_t amount, bool isEffect) {
    Change(amount, isEffect);
}

void CoinManager::RemoveCoins(std::int32_t amount, bool isEffect) {
    // -INT32_MIN would overflow: such an amount removes as much as the range allows.
    const std::int32_t change =
        amount == std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::max() : -amount;
    Change(change, isEffect);
}
