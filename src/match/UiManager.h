#pragma once
// The hub of the match interface: which start panel is shown, the start of the match, the
// concept banner and the choice selector at each station (with the suggested option when
// suggestions are on), the win and lose views with the count of losses in a row, the coin
// text, and the scene reloads for a replay or the next level.
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Ref.h"

namespace engine {
class Text;
}
class SetTutorial;

class UiManager : public engine::Component {
public:
    static inline engine::Ref<UiManager> instance;

    engine::Ref<engine::GameObject> mainMenuUi;
    engine::Ref<engine::GameObject> combiSelectorUi;
    engine::Ref<engine::GameObject> completedLevelUi;
    engine::Ref<engine::GameObject> looseLevelUi;
    engine::Ref<engine::GameObject> conceptLevelUi;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::GameObject> avatarTutorial;
    engine::Ref<engine::GameObject> tapToPlay;
    engine::Ref<engine::Text> textCurrency;
    engine::Ref<SetTutorial> setTutorial;
    std::vector<int> _pointCurrent;
    int _indexHigher = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void startToPlay();
    void EnableConceptUi();
    void DisableConceptUi();
    void enableCombiSelectorUi(int avatarI);
    void disableCombiSelectorUi();
    void completeLevel();
    void looseLevel();
    void reloadLevel();
    void nextLevel();

    // Losses in a row from which the offer of help replaces the start panel.
    static int LossesBeforeSuggest();

private:
    void ShowCoins();
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    engine::ListenerId _coinListener = 0;
};
