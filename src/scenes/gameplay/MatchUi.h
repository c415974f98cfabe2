#pragma once
// Builders of the match scene's interface and per-match managers. The scene assembly calls
// them once while it builds "GamePlay".
namespace engine {
class Scene;
}

namespace dressup {

// The whole match canvas (1080x1920 portrait) and its components: `UiManager` with the
// start panel `mainMenuUi`/`tapToPlay`, the tutorial offer `tutorial` (`btnUseCollection`,
// `btnNoThank`), the pointing hand `avatarTutorial`, the choice selector `combiSelectorUi`
// (`option0..2`, `btnApplys0..2`, suggestion marks, `fillTimeSprite`), the concept banner
// `conceptLevelUi`, the coin text `textCurrency`, and the result views `completedLevelUi`
// (button `btnNextLevel`) and `looseLevelUi` (button `btnReplay`). `tapToPlay` is the start
// button itself: the start countdown belongs on that object (inside `mainMenuUi`). Declining
// the offer of help shows `tapToPlay`.
void BuildMatchUi(engine::Scene& scene);

// The match's manager objects: `AudioManager` (sounds of assets/data/sounds_gameplay.json),
// `CoinManager`, `HeartController` with its counter (`heartObj` holding the heart icon and
// the `textHeart` world text; it follows the object tagged "Player"), and
// `EffectManagerController` with 26 praise effects riding with the heart counter.
void BuildMatchManagers(engine::Scene& scene);

}  // namespace dressup
