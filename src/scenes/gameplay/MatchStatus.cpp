/*
 * Collects a snapshot of the running match from the managers' shared instances. Each source is
 * checked before it is read, and a missing one leaves its fields at their defaults, so the
 * function can be called while the scene is only partly there. An open station is recognised by
 * the selector view being visible; its details then come from the character and level managers.
 * The result is a plain value, which lets callers keep the previous frame's status and compare.
 */
#include "scenes/gameplay/MatchStatus.h"

#include "economy/HeartController.h"
#include "match/CharacterManager.h"
#include "match/FinishPlatformController.h"
#include "match/GameManager.h"
#include "match/LevelManager.h"
#include "match/NpcController.h"
#include "match/UiManager.h"
#include "outfits/CombineUiController.h"
#include "outfits/CharacterOutfitManager.h"
#include "outfits/NpcOutfitController.h"
#include "persistence/ConstrainsProperty.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace dressup::gameplay {

namespace {
// Serves both runners through their common base. Without a runner, position and speed stay 0.
void ReadRunner(const Character* c, RunnerStatus& out) {
    if (!c) return;
    out.z = c->transform().position().z;
    out.speed = c->movementSpeed;
}
}  // namespace

MatchStatus ReadMatchStatus() {
    MatchStatus m;
    // Returns the defaults, with `inMatch` false and the phase "wait", when there is no engine or
    // no match.
    if (!engine::Engine::CurrentOrNull() || !GameManager::instance) return m;
    m.inMatch = true;
    // The leading `::` selects the global function, not a `ToString` of this namespace.
    m.phase = ::ToString(GameManager::instance->currentGameState);
    ReadRunner(CharacterManager::instance.get(), m.player);
    ReadRunner(NpcController::instance.get(), m.opponent);
    if (auto* o = CharacterOutfitManager::instance.get()) {
        m.player.score = o->getScorevalue();
        // The list is copied, so an older status keeps its length when the manager's list grows.
        // `Describe` depends on that to notice new scores.
        m.player.numberScore = o->numberScore;
        m.player.pending = o->currentOufitIndex;
    }
    if (auto* o = NpcOutfitController::instance.get()) {
        m.opponent.score = o->getOutfitScore();
        m.opponent.numberScore = o->numberScore;
        m.opponent.pending = o->selectedItem;
    }
    if (auto hearts = HeartController::Instance()) m.hearts = hearts->numberHeart;

    // The hub's own handles: no search of the scene, so reading every frame stays cheap.
    auto shown = [](const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); };
    bool selectorOpen = false;
    UiManager* ui = UiManager::instance.get();
    if (ui) {
        // Visibility is judged through the whole hierarchy: the start panel and the offer sit
        // under the main menu and count as hidden while the menu is off.
        const std::pair<const char*, const engine::Ref<engine::GameObject>*> views[] = {
            {"tapToPlay", &ui->tapToPlay},           {"tutorial", &ui->tutorial},
            {"combiSelectorUi", &ui->combiSelectorUi}, {"conceptLevelUi", &ui->conceptLevelUi},
            {"completedLevelUi", &ui->completedLevelUi}, {"looseLevelUi", &ui->looseLevelUi}};
        for (const auto& [name, ref] : views)
            if (shown(*ref)) m.shown.emplace_back(name);
        m.resultShown = shown(ui->completedLevelUi) || shown(ui->looseLevelUi);
        selectorOpen = shown(ui->combiSelectorUi);
    }

    // `selectorOpen` can only be true when the hub exists, so `ui` needs no second check below.
    if (selectorOpen && CharacterManager::instance) {
        m.stationOpen = true;
        m.stationIndex = CharacterManager::instance->stationIndex;
        m.stationSlot = CharacterManager::instance->_currentItemIndex;
        if (auto* selector = ui->combiSelectorUi->GetComponentInChildren<CombineUiController>())
            if (selector->fillTimeSprite) m.fill = selector->fillTimeSprite->fillAmount();
        // The `best < 0` test lets the first option in before the list is indexed with it. Later
        // options must be strictly better, so points 10, 30, 30 give 1.
        int best = -1;
        for (int option = 0; option < 3; ++option) {
            const int p = LevelManager::instance ? LevelManager::instance->GetPointItem(m.stationSlot, option) : 0;
            m.points.push_back(p);
            if (best < 0 || p > m.points[static_cast<std::size_t>(best)]) best = option;
        }
        // Without the collection hint, `suggested` stays -1 even though the best option is known.
        if (ConstrainsProperty::IsShowCollection) m.suggested = best;
    }
    if (auto* f = FinishPlatformController::instance.get()) {
        m.finishStarted = f->showStarted();
        m.passed = f->passedCharacter;
        // Only 0 and 1 name a winner; other values leave the text empty, which readers take as
        // undecided.
        if (f->winner() == 0) m.winner = "player";
        if (f->winner() == 1) m.winner = "opponent";
    }
    m.numberLose = ConstrainsProperty::NumberLose();
    return m;
}

}  // namespace dressup::gameplay
