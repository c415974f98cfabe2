#pragma once
// The player's progress store: one accessor per persisted value (a getter and a setter of
// the same name), the key strings, the per-run values and a few small utilities.
//
// Rules for every key: a read of an absent key yields the default below and writes
// nothing; a write stores at once; nothing is clamped. Truth values are ints: "bool (1)"
// reads true exactly when the stored value is 1 (writes 1/0); the three switches read on
// exactly when the stored value is 0 (absent: on); IsFirstTimePlay reads true while 0.
//
// Keys that other parts of the game own, listed so the whole saved state is in one place:
//   "COINS" int (wallet's starting balance) ........ coin balance (CoinManager)
//   "CurrentLevelIndex" int 0 ...................... level table index of the next match
//   <item class name><id>, e.g. "SkinItem3" int 0 .. 0 not owned, 1 unlocked, 2 bought
//   "User_Data_UsedSkin"/"UsedHat"/"UsedEmoji" int 0, "User_Data_UsedPet" int -1 (USER_DATA)
//   "reward" float 0 ............................... last number shown by the coin chest
//   "isSetDefaultRemoteValues" int, bool (1) ....... remote configuration flag
#include <functional>
#include <string>

#include "platform/Routine.h"

namespace engine {
class GameObject;
}

class ConstrainsProperty {
public:
    ConstrainsProperty() = delete;

    // ---- key strings
    static constexpr const char* KeyLevel = "Level";
    static constexpr const char* KeyLevelShow = "LevelShow";
    static constexpr const char* KeyNumberLose = "KeyNumberLose";
    static constexpr const char* KeyLevelHeartPass = "KeyLevelHeartPass";
    static constexpr const char* KeyLevelHeartBonus = "KeyLevelHeartBonus";
    static constexpr const char* KeyLevelCurrencyBonus = "KeyLevelCurrencyBonus";
    static constexpr const char* KeyLevelArchivement = "KeyLevelArchivement";
    static constexpr const char* LevelArchivement = "LevelArchivement";
    // 1 once the series of reminder notifications is scheduled (read and written directly).
    static constexpr const char* KeyPlayerNotifycation = "PlayerNotifycation";
    static constexpr const char* KeyCurrentReward = "CurrentReward";
    static constexpr const char* KeyNumberTypePlayer = "KeyNumberTypePlayer";
    static constexpr const char* KeyNumberTypePet = "KeyNumberTypePet";
    static constexpr const char* KeyCurrentBuyTypePet = "KeyCurrentBuyTypePet";
    static constexpr const char* KeyCurrentBuyTypePlayer = "KeyCurrentBuyTypePlayer";
    static constexpr const char* KeyCurrentOnePercentCoin = "KeyCurrentOnePercentCoin";
    static constexpr const char* KeyCurrentCoinHeightest = "KeyCurrentCoinHeightest";
    static constexpr const char* KeyCurrentCoinGetAds = "KeyCurrentCoinGetAds";
    static constexpr const char* KeyCurrentCoinGetAdsFlying = "KeyCurrentCoinGetAdsFlying";
    static constexpr const char* KeyFirstTimePlay = "KeyFirstTimePlay";
    static constexpr const char* KeyTutorial = "KeyTutorial";
    static constexpr const char* KeyTutorialBonusGame = "KeyTutorialBonusGame";
    static constexpr const char* KeyInfinity = "KeyInfinity";
    static constexpr const char* KeyLevelBonusGame = "KeyLevelBonusGame";
    static constexpr const char* KeyCurrentBuyTypePlayerShowAds = "KeyCurrentBuyTypePlayerShowAds";
    static constexpr const char* KeyCurrentBuyTypePetShowAds = "KeyCurrentBuyTypePetShowAds";
    static constexpr const char* KeyTutorial1 = "KeyTutorial1";
    static constexpr const char* KeyTutorial2 = "KeyTutorial2";
    static constexpr const char* KeyTutorial3 = "KeyTutorial3";
    static constexpr const char* KeyTutorial4 = "KeyTutorial4";
    static constexpr const char* KeyTutorial5 = "KeyTutorial5";
    // Prefix of the composed key "LevelUnlock<lv>".
    static constexpr const char* KeyLevelUnlockPrefix = "LevelUnlock";

    // ---- ints (default)
    static int Level();  // 0: position in the level sequence of the match UI
    static void Level(int v);
    static int LevelShow();  // 1: level number shown; one more per won match
    static void LevelShow(int v);
    static int NumberLose();  // 0: losses in a row
    static void NumberLose(int v);
    static int LevelHeartPass();  // 0: heart prizes won
    static void LevelHeartPass(int v);
    static int LevelHeartBonus();  // 1: heart upgrade level
    static void LevelHeartBonus(int v);
    static int LevelCurrnecyBonus();  // 1: coin upgrade level
    static void LevelCurrnecyBonus(int v);
    static int NumberArchivement();  // 0: ranking points
    static void NumberArchivement(int v);
    static int LevelArchivementNumber();  // -1: ranking milestone tier reached last
    static void LevelArchivementNumber(int v);
    static int CurrentProgressReward();  // 0
    static void CurrentProgressReward(int v);
    static int NumberTimeClickTypePlayer();  // 0
    static void NumberTimeClickTypePlayer(int v);
    static int NumberTimeClickTypePet();  // 0
    static void NumberTimeClickTypePet(int v);
    static int LevelBonusGame();  // 0
    static void LevelBonusGame(int v);
    static int TotalAdsInter();  // 0
    static void TotalAdsInter(int v);
    static int TotalAdsReward();  // 0
    static void TotalAdsReward(int v);

    // ---- floats (default)
    static float CurrentCoinTypePet();  // 268
    static void CurrentCoinTypePet(float v);
    static float CurrentCoinTypePlayer();  // 250
    static void CurrentCoinTypePlayer(float v);
    static float CurrentCoinOnePercent();  // 0
    static void CurrentCoinOnePercent(float v);
    static float CurrentCoinHeightest();  // 500
    static void CurrentCoinHeightest(float v);
    static float CurrentCoinGetADS();  // 250
    static void CurrentCoinGetADS(float v);
    static float CurrentCoinGetADSFlying();  // 250
    static void CurrentCoinGetADSFlying(float v);

    // ---- string
    static std::string Name();  // "You": the player's display name
    static void Name(const std::string& v);

    // ---- truth values, bool (1), default false
    static bool IsRated();  // the rating prompt was answered
    static void IsRated(bool v);
    static bool IsShowGDPR();  // the consent screen was answered
    static void IsShowGDPR(bool v);
    static bool IsGDPR();  // consent was granted
    static void IsGDPR(bool v);
    static bool IsFinishTutorial();
    static void IsFinishTutorial(bool v);
    static bool IsFinishTutorialBonusGame();
    static void IsFinishTutorialBonusGame(bool v);
    static bool IsInfinity();
    static void IsInfinity(bool v);
    // bool (0 = true), default true: stores 0 for true, 1 for false.
    static bool IsFirstTimePlay();
    static void IsFirstTimePlay(bool v);

    // ---- switches, read only (0 or absent: on)
    static bool IsMusicOn();    // "Music": the sound-effects switch
    static bool IsSoundOn();    // "Sound": the music switch
    static bool IsVibrateOn();  // "Vibrate": the haptics switch

    // ---- composed keys (prefix followed by the decimal number), built in one shared buffer
    static bool IsUnlockLevel(int lv);             // "LevelUnlock<lv>" == 1
    static void SetUnlockLevel(int lv);            // "LevelUnlock<lv>" = 1
    static void SetMeleeOpen(int id, int value);   // "KeyNumberTypePet<id>" = value
    static void SetRangerOpen(int id, int value);  // "KeyNumberTypePlayer<id>" = value

    // ---- per-run values (not persisted; these start values at every start)
    static inline bool IsShowCollection = false;
    static inline int CurrentArchivementAdd = 0;
    static inline int IdTrialCharacter = -1;
    static inline int IdCharacter = 0;
    static inline float CurrencyBonusEndGame = 10.0f;
    static inline int layerDefault = 0;
    static inline int layerTuto = 9;
    // Puts every per-run value back to its start value (tests run many games in one process).
    static void ResetRunValues();

    // ---- utilities
    // A skin on trial (IdTrialCharacter above 0) goes back to none (-1).
    static void CheckTrialCharacter();
    static void ResetCharacterTrial();
    // `obj` and everything below it, active or not, get render layer `layer`.
    static void SetLayerRecursively(engine::GameObject& obj, int layer);
    // "jar:file://" + the app's data path + "!/assets/" (the packaged assets on Android).
    static std::string GetStreamingPath();
    // The app's writable data folder followed by "/".
    static std::string GetPersistentPath();
    // The system's API level through the app service; its error reaches the caller.
    static int getSDKInt();
    // The probe's echo address (a setting: --echo-url, $DRESSUP_ECHO_URL, or the default).
    static std::string echoServer();
    // True unless the platform reports that no network is reachable.
    static bool CheckInternetConnection();
    // The connectivity probe: a HEAD request to echoServer() with a 3 s time-out; calls
    // `syncResult(true)` exactly when the final status is 200. The caller runs the routine
    // on one of its components: StartCoroutine(ConstrainsProperty::CheckInternetConnection(cb)).
    static engine::Routine CheckInternetConnection(std::function<void(bool)> syncResult);

private:
    static const std::string& ComposeKey(const char* prefix, int number);
    static inline std::string stringBuilder;
};
