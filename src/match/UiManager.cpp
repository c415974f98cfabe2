/*
 * Switches the match panels and passes each stage on to the managers. The tap or the countdown
 * enters through startToPlay; each station then opens the selector with enableCombiSelectorUi, and
 * the selector closes itself through disableCombiSelectorUi, which applies the choice. The stored
 * loss count links matches: the end views update it and the next Start reads it to pick the
 * opening panel. Panels and managers may be absent, and a missing one skips its own step.
 */
#include "match/UiManager.h"

#include <string>

#include "audio/AudioManager.h"
#include "economy/CoinManager.h"
#include "match/CharacterManager.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "outfits/CombineUiController.h"
#include "outfits/OwnInstance.h"
#include "outfits/SetTutorial.h"
#include "persistence/ConstrainsProperty.h"
#include "persistence/content/GameContent.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SaturatingInt.h"
#include "platform/ui/Text.h"

void UiManager::Awake() {
    RegisterOwnInstance(instance, *this);
}

void UiManager::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

int UiManager::LossesBeforeSuggest() {
    // The tunable default of the installed content (2 unless the content says otherwise).
    if (const content::GameContent* installed = content::InstalledContentOrNull())
        return installed->remoteDefaults.numberLoseShowSuggest;
    return 2;
}

void UiManager::Start() {
    // With a limit of 2, a count of 0 or 1 shows tapToPlay, and 2 or more shows tutorial.
    if (ConstrainsProperty::NumberLose() < LossesBeforeSuggest())
        Show(tapToPlay, true);
    else
        Show(tutorial, true);
}

void UiManager::OnEnable() {
    // The event's values are ignored, since ShowCoins reads the balance from CoinManager itself.
    // The listener captures this component, so OnDisable must remove it.
    _coinListener = CoinManager::CoinsUpdated().AddListener([this](std::int32_t, std::int32_t, bool) { ShowCoins(); });
}

void UiManager::OnDisable() {
    CoinManager::CoinsUpdated().RemoveListener(_coinListener);
    _coinListener = 0;
}

void UiManager::ShowCoins() {
    auto coins = CoinManager::Instance();
    if (textCurrency && coins) textCurrency->setText(std::to_string(coins->Coins()));
}

void UiManager::startToPlay() {
    if (auto audio = AudioManager::Instance()) {
        if (ConstrainsProperty::IsSoundOn())
            audio->PlayMusic("GamePlay");
        else
            audio->Pause("GamePlay");
    }
    if (ConstrainsProperty::IsShowCollection) Show(avatarTutorial, true);
    if (auto* runner = engine().FindObjectOfType<CharacterManager>()) runner->enableRunAnimation();
    Show(mainMenuUi, false);
    // GameManager is told last, after the run animation is on and the menu is hidden.
    if (GameManager::instance) GameManager::instance->startPlay();
}

void UiManager::EnableConceptUi() {
    Show(conceptLevelUi, true);
}

void UiManager::DisableConceptUi() {
    Show(avatarTutorial, false);
    Show(conceptLevelUi, false);
    // Ends the suggestions too: selectors opened after this neither compare points nor move the
    // tutorial.
    ConstrainsProperty::IsShowCollection = false;
}

void UiManager::enableCombiSelectorUi(int avatarI) {
    // When suggestions are off, _indexHigher keeps its earlier value; that has no effect, because
    // resetData reads it only while they are on.
    if (ConstrainsProperty::IsShowCollection && LevelManager::instance) {
        _pointCurrent.clear();
        for (int option = 0; option < 3; ++option)
            _pointCurrent.push_back(LevelManager::instance->GetPointItem(avatarI, option));
        _indexHigher = 0;
        // Points 4, 7, 7 give option 1, because only a strictly higher value replaces the best so
        // far.
        for (int option = 1; option < 3; ++option)
            if (_pointCurrent[static_cast<std::size_t>(option)] > _pointCurrent[static_cast<std::size_t>(_indexHigher)])
                _indexHigher = option;  // ties keep the lower option
        if (setTutorial) setTutorial->MoveToOption(_indexHigher);
    }
    // The panel is shown before resetData, which loops over options that the selector gathers in
    // its Awake.
    Show(combiSelectorUi, true);
    if (combiSelectorUi)
        if (auto* selector = combiSelectorUi->GetComponent<CombineUiController>())
            selector->resetData(avatarI, _indexHigher);
}

void UiManager::disableCombiSelectorUi() {
    if (ConstrainsProperty::IsShowCollection && setTutorial) setTutorial->MoveBackToOption();
    Show(combiSelectorUi, false);
    // Applying comes after the panel is hidden, and it happens for a timed-out choice as well as
    // for a pressed button.
    if (CharacterManager::instance) CharacterManager::instance->ApplyItem();
}

void UiManager::completeLevel() {
    Show(completedLevelUi, true);
    // A win ends the run of losses, so the count starts again from zero.
    ConstrainsProperty::NumberLose(0);
}

void UiManager::looseLevel() {
    Show(looseLevelUi, true);
    // Saturating keeps a count at the integer maximum from wrapping to a negative number, which
    // would pass as below the limit in Start.
    ConstrainsProperty::NumberLose(engine::SaturatingAdd(ConstrainsProperty::NumberLose(), 1));
}

void UiManager::reloadLevel() {
    engine::Engine& e = engine();
    e.sceneManager().LoadScene(e.activeScene().buildIndex());
    // No ads service is installed in this build: the interstitial request is only logged.
    engine::Log::Info("UiManager: interstitial ad requested");
}

void UiManager::nextLevel() {
    const int count = LevelManager::instance ? static_cast<int>(LevelManager::instance->levelsData.size()) : 0;
    const int level = ConstrainsProperty::Level();
    // The new level is stored before the reload, so the scene that starts next can read it.
    ConstrainsProperty::Level(level < count ? level + 1 : 0);
    reloadLevel();
    engine::Log::Info("UiManager: interstitial ad requested");
}
