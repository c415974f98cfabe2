#pragma once
// The wallet: the coin balance, written through to the store ("COINS") at every change and
// announced through a static event. Callers check the balance before removing coins; the
// wallet itself never refuses a change.
#include <cstdint>

#include "persistence/Singleton.h"
#include "platform/Event.h"

class CoinManager : public Fernquill::Utils::SingletonMono<CoinManager> {
public:
    // (coins, amount, isEffect) after every change; the amount is the signed change.
    static engine::Event<std::int32_t, std::int32_t, bool>& CoinsUpdated();

    std::int32_t initialCoins = 0;  // the balance of a fresh install
    static constexpr const char* COINS = "COINS";

    void Start() override;

    std::int32_t Coins() const { return _coins; }
    void Coins(std::int32_t value) { _coins = value; }  // the field only: not stored, no event
    std::int32_t OldCoins() const { return _oldcoins; }
    void OldCoins(std::int32_t value) { _oldcoins = value; }

    void Reset();
    void AddCoins(std::int32_t amount, bool isEffect);
    void RemoveCoins(std::int32_t amount, bool isEffect);

private:
    void Change(std::int32_t amount, bool isEffect);

    std::int32_t _coins = 0;
    std::int32_t _oldcoins = 0;
};
