/*
 * Gives the rest of the game typed access to saved values: a getter reads a PlayerPrefs key with a
 * default for a key not yet stored, and the setter of the same name writes that key. Truth values
 * are kept as ints through three small helpers, and values that exist per level or per id use keys
 * built by ComposeKey in one shared buffer. A separate group of static values lives only in memory
 * and is put back by ResetRunValues. The remaining functions pass on platform paths, the system
 * level and connection checks.
 */
#include "persistence/ConstrainsProperty.h"

#include <charconv>

#include "persistence/StringUtility.h"
#include "platform/GameObject.h"
#include "platform/net/HttpProbe.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AppService.h"

using engine::PlayerPrefs;

namespace {
// A key never stored reads as false, and so does any stored value other than 1.
bool IsOne(const char* key) {
    return PlayerPrefs::GetInt(key, 0) == 1;
}
// False is written as 0, which IsOne cannot tell from a key that was never stored.
void StoreOne(const char* key, bool v) {
    PlayerPrefs::SetInt(key, v ? 1 : 0);
}
// The opposite default to IsOne: a key never stored reads as true.
bool IsZero(const char* key) {
    return PlayerPrefs::GetInt(key, 0) == 0;
}
}  // namespace

// One accessor a line: the table reads like the key table it implements.
// clang-format off
// ---- ints
int ConstrainsProperty::Level() { return PlayerPrefs::GetInt(KeyLevel, 0); }
void ConstrainsProperty::Level(int v) { PlayerPrefs::SetInt(KeyLevel, v); }
// The default is 1 while Level starts at 0. The two are stored separately, so setting one does not
// move the other.
int ConstrainsProperty::LevelShow() { return PlayerPrefs::GetInt(KeyLevelShow, 1); }
void ConstrainsProperty::LevelShow(int v) { PlayerPrefs::SetInt(KeyLevelShow, v); }
int ConstrainsProperty::NumberLose() { return PlayerPrefs::GetInt(KeyNumberLose, 0); }
void ConstrainsProperty::NumberLose(int v) { PlayerPrefs::SetInt(KeyNumberLose, v); }
int ConstrainsProperty::LevelHeartPass() { return PlayerPrefs::GetInt(KeyLevelHeartPass, 0); }
void ConstrainsProperty::LevelHeartPass(int v) { PlayerPrefs::SetInt(KeyLevelHeartPass, v); }
int ConstrainsProperty::LevelHeartBonus() { return PlayerPrefs::GetInt(KeyLevelHeartBonus, 1); }
void ConstrainsProperty::LevelHeartBonus(int v) { PlayerPrefs::SetInt(KeyLevelHeartBonus, v); }
int ConstrainsProperty::LevelCurrnecyBonus() { return PlayerPrefs::GetInt(KeyLevelCurrencyBonus, 1); }
void ConstrainsProperty::LevelCurrnecyBonus(int v) { PlayerPrefs::SetInt(KeyLevelCurrencyBonus, v); }
int ConstrainsProperty::NumberArchivement() { return PlayerPrefs::GetInt(KeyLevelArchivement, 0); }
void ConstrainsProperty::NumberArchivement(int v) { PlayerPrefs::SetInt(KeyLevelArchivement, v); }
// The default of -1 keeps "nothing stored yet" apart from a stored 0. The key constant is
// LevelArchivement, not the KeyLevelArchivement used by NumberArchivement.
int ConstrainsProperty::LevelArchivementNumber() { return PlayerPrefs::GetInt(LevelArchivement, -1); }
void ConstrainsProperty::LevelArchivementNumber(int v) { PlayerPrefs::SetInt(LevelArchivement, v); }
int ConstrainsProperty::CurrentProgressReward() { return PlayerPrefs::GetInt(KeyCurrentReward, 0); }
void ConstrainsProperty::CurrentProgressReward(int v) { PlayerPrefs::SetInt(KeyCurrentReward, v); }
int ConstrainsProperty::NumberTimeClickTypePlayer() { return PlayerPrefs::GetInt(KeyNumberTypePlayer, 0); }
// SetRangerOpen uses this same key constant as a prefix, so renaming it would move those values as
// well.
void ConstrainsProperty::NumberTimeClickTypePlayer(int v) { PlayerPrefs::SetInt(KeyNumberTypePlayer, v); }
int ConstrainsProperty::NumberTimeClickTypePet() { return PlayerPrefs::GetInt(KeyNumberTypePet, 0); }
// Also the prefix of the keys written by SetMeleeOpen.
void ConstrainsProperty::NumberTimeClickTypePet(int v) { PlayerPrefs::SetInt(KeyNumberTypePet, v); }
int ConstrainsProperty::LevelBonusGame() { return PlayerPrefs::GetInt(KeyLevelBonusGame, 0); }
void ConstrainsProperty::LevelBonusGame(int v) { PlayerPrefs::SetInt(KeyLevelBonusGame, v); }
int ConstrainsProperty::TotalAdsInter() { return PlayerPrefs::GetInt(StringUtility::total_interstitial_ads, 0); }
void ConstrainsProperty::TotalAdsInter(int v) { PlayerPrefs::SetInt(StringUtility::total_interstitial_ads, v); }
int ConstrainsProperty::TotalAdsReward() { return PlayerPrefs::GetInt(StringUtility::total_rewarded_ads, 0); }
void ConstrainsProperty::TotalAdsReward(int v) { PlayerPrefs::SetInt(StringUtility::total_rewarded_ads, v); }

// ---- floats
float ConstrainsProperty::CurrentCoinTypePet() { return PlayerPrefs::GetFloat(KeyCurrentBuyTypePet, 268.0f); }
void ConstrainsProperty::CurrentCoinTypePet(float v) { PlayerPrefs::SetFloat(KeyCurrentBuyTypePet, v); }
float ConstrainsProperty::CurrentCoinTypePlayer() { return PlayerPrefs::GetFloat(KeyCurrentBuyTypePlayer, 250.0f); }
void ConstrainsProperty::CurrentCoinTypePlayer(float v) { PlayerPrefs::SetFloat(KeyCurrentBuyTypePlayer, v); }
float ConstrainsProperty::CurrentCoinOnePercent() { return PlayerPrefs::GetFloat(KeyCurrentOnePercentCoin, 0.0f); }
void ConstrainsProperty::CurrentCoinOnePercent(float v) { PlayerPrefs::SetFloat(KeyCurrentOnePercentCoin, v); }
float ConstrainsProperty::CurrentCoinHeightest() { return PlayerPrefs::GetFloat(KeyCurrentCoinHeightest, 500.0f); }
void ConstrainsProperty::CurrentCoinHeightest(float v) { PlayerPrefs::SetFloat(KeyCurrentCoinHeightest, v); }
float ConstrainsProperty::CurrentCoinGetADS() { return PlayerPrefs::GetFloat(KeyCurrentCoinGetAds, 250.0f); }
void ConstrainsProperty::CurrentCoinGetADS(float v) { PlayerPrefs::SetFloat(KeyCurrentCoinGetAds, v); }
// Starts at 250 like CurrentCoinGetADS but has its own key constant, so a change to one is not a
// change to the other.
float ConstrainsProperty::CurrentCoinGetADSFlying() { return PlayerPrefs::GetFloat(KeyCurrentCoinGetAdsFlying, 250.0f); }
void ConstrainsProperty::CurrentCoinGetADSFlying(float v) { PlayerPrefs::SetFloat(KeyCurrentCoinGetAdsFlying, v); }

// ---- string
std::string ConstrainsProperty::Name() { return PlayerPrefs::GetString(StringUtility::KeyName, "You"); }
// The name is stored as given, without trimming or a check for empty text. "You" is the getter's
// default and is not written here.
void ConstrainsProperty::Name(const std::string& v) { PlayerPrefs::SetString(StringUtility::KeyName, v); }

// ---- truth values
bool ConstrainsProperty::IsRated() { return IsOne(StringUtility::KeyRated); }
void ConstrainsProperty::IsRated(bool v) { StoreOne(StringUtility::KeyRated, v); }
bool ConstrainsProperty::IsShowGDPR() { return IsOne(StringUtility::KeyShowGDPR); }
void ConstrainsProperty::IsShowGDPR(bool v) { StoreOne(StringUtility::KeyShowGDPR, v); }
// A separate flag from IsShowGDPR: setting one leaves the other as it was.
bool ConstrainsProperty::IsGDPR() { return IsOne(StringUtility::KeyGDPR); }
void ConstrainsProperty::IsGDPR(bool v) { StoreOne(StringUtility::KeyGDPR, v); }
bool ConstrainsProperty::IsFinishTutorial() { return IsOne(KeyTutorial); }
void ConstrainsProperty::IsFinishTutorial(bool v) { StoreOne(KeyTutorial, v); }
bool ConstrainsProperty::IsFinishTutorialBonusGame() { return IsOne(KeyTutorialBonusGame); }
void ConstrainsProperty::IsFinishTutorialBonusGame(bool v) { StoreOne(KeyTutorialBonusGame, v); }
bool ConstrainsProperty::IsInfinity() { return IsOne(KeyInfinity); }
void ConstrainsProperty::IsInfinity(bool v) { StoreOne(KeyInfinity, v); }
bool ConstrainsProperty::IsFirstTimePlay() { return IsZero(KeyFirstTimePlay); }
// Stored inverted to match IsZero: passing false writes 1, which then reads back as false.
// StoreOne would turn the meaning round.
void ConstrainsProperty::IsFirstTimePlay(bool v) { PlayerPrefs::SetInt(KeyFirstTimePlay, v ? 0 : 1); }

// This key and the two below hold an "off" mark: absent or 0 means on, and any other value means
// off.
bool ConstrainsProperty::IsMusicOn() { return IsZero(StringUtility::PlayerPerfabsKeyMusic); }
bool ConstrainsProperty::IsSoundOn() { return IsZero(StringUtility::PlayerPerfabsKeySound); }
bool ConstrainsProperty::IsVibrateOn() { return IsZero(StringUtility::PlayerPerfabsKeyVibrate); }

// clang-format on

// ---- composed keys
const std::string& ConstrainsProperty::ComposeKey(const char* prefix, int number) {
    // The buffer is shared by all composed keys, and the returned reference points into it. The
    // next call overwrites the text, so use the key at once, copy it if it must last, and do not
    // call this from two threads together.
    stringBuilder.clear();
    stringBuilder += prefix;
    // The longest 32-bit int, -2147483648, takes 11 characters, so the conversion cannot run out
    // of room and its error code needs no check.
    char digits[16];
    const auto res = std::to_chars(digits, digits + sizeof digits, number);
    // to_chars writes no terminating zero; res.ptr marks the end of the digits. For 12 it points
    // two characters past the start, and exactly "12" is appended.
    stringBuilder.append(digits, res.ptr);
    return stringBuilder;
}

// A level never unlocked reads 0 and so counts as locked; no level number, not even 0, is treated
// as open by default.
bool ConstrainsProperty::IsUnlockLevel(int lv) {
    return PlayerPrefs::GetInt(ComposeKey(KeyLevelUnlockPrefix, lv), 0) == 1;
}
void ConstrainsProperty::SetUnlockLevel(int lv) {
    PlayerPrefs::SetInt(ComposeKey(KeyLevelUnlockPrefix, lv), 1);
}
void ConstrainsProperty::SetMeleeOpen(int id, int value) {
    // The number adds at least one character to the prefix, so this key differs from the bare one
    // that NumberTimeClickTypePet uses.
    PlayerPrefs::SetInt(ComposeKey(KeyNumberTypePet, id), value);
}
void ConstrainsProperty::SetRangerOpen(int id, int value) {
    PlayerPrefs::SetInt(ComposeKey(KeyNumberTypePlayer, id), value);
}

// ---- per-run values
void ConstrainsProperty::ResetRunValues() {
    // Static values outlast scenes, so without this reset a run would inherit the last one's. The
    // order of calls matters: resetting after the player has accepted help in TutorialController
    // would switch the suggestions off again.
    IsShowCollection = false;
    CurrentArchivementAdd = 0;
    // The same -1 that ResetCharacterTrial writes, meaning no trial character is set.
    IdTrialCharacter = -1;
    IdCharacter = 0;
    CurrencyBonusEndGame = 10.0f;
    layerDefault = 0;
    layerTuto = 9;
}

// ---- utilities
void ConstrainsProperty::CheckTrialCharacter() {
    // Only ids above 0 are cleared; 0 and -1 stay as they are.
    if (IdTrialCharacter > 0) ResetCharacterTrial();
}

void ConstrainsProperty::ResetCharacterTrial() {
    IdTrialCharacter = -1;
}

// Sets the object itself and then goes down through its children, so the recursion is as deep as
// the hierarchy.
void ConstrainsProperty::SetLayerRecursively(engine::GameObject& obj, int layer) {
    obj.setLayer(layer);
    for (engine::Transform* child : obj.transform().children()) SetLayerRecursively(child->gameObject(), layer);
}

std::string ConstrainsProperty::GetStreamingPath() {
    // The Android form for assets packed inside the application archive. The result is a URL into
    // that archive, so ordinary file functions cannot open it.
    return "jar:file://" + engine::AppService::Current().dataPath() + "!/assets/";
}

std::string ConstrainsProperty::GetPersistentPath() {
    // Ends with a slash, so callers append a file name directly.
    return engine::AppService::Current().persistentDataPath() + "/";
}

int ConstrainsProperty::getSDKInt() {
    return engine::AppService::Current().sdkInt();
}

std::string ConstrainsProperty::echoServer() {
    return engine::EchoUrl();
}

bool ConstrainsProperty::CheckInternetConnection() {
    // Asks the platform for its network state and sends nothing, so a network without a working
    // route to the internet can still count as connected. The overload below probes a server
    // instead.
    return engine::AppService::Current().internetReachability() != engine::NetworkReachability::NotReachable;
}

// The outcome is delivered through `syncResult`, not by the return value, which is the routine
// itself.
engine::Routine ConstrainsProperty::CheckInternetConnection(std::function<void(bool)> syncResult) {
    return engine::ProbeRoutine(echoServer(), std::move(syncResult));
}
