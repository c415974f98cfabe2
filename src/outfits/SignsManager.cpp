/*
 * Raises the judges' signs for one character. changePosToPlayerPos places the row and takes the
 * player's scores from the outfit keeper, while showUpSigns accepts a score list and total
 * directly, splits them into sign values and starts the PopUp coroutine. PopUp reads the values
 * from the member, so a later showUpSigns call changes what a coroutine still running will show.
 */
#include "outfits/SignsManager.h"

#include "match/CharacterManager.h"
#include "outfits/CharacterOutfitManager.h"
#include "outfits/SignValues.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

void SignsManager::Gather() {
    // Clearing first keeps a repeated gathering from listing the same sign twice.
    signsController.clear();
    for (SignsController* sign : gameObject().GetComponentsInChildren<SignsController>(true))
        signsController.emplace_back(sign);
}

void SignsManager::Start() {
    Gather();
}

void SignsManager::showUpSigns(const std::vector<int>& currentCharacterScore, int totalScore) {
    const auto values = SplitSignValues(currentCharacterScore, totalScore);
    // Must be filled before PopUp starts, which reads this list after its first wait.
    currentSelectedCharcterOutfitScore.assign(values.begin(), values.end());
    if (signsController.empty()) Gather();  // called before the row's first frame
    StartCoroutine(PopUp());
}

engine::Routine SignsManager::PopUp() {
    co_await engine::Wait(1.0f);
    for (std::size_t i = 0; i < signsController.size(); ++i) {
        // One sign per value: a row with more signs than values leaves the rest down.
        if (i < currentSelectedCharcterOutfitScore.size() && signsController[i])
            signsController[i]->updatePopUpState(false, currentSelectedCharcterOutfitScore[i] + 1);
        // The pause follows each entry, even one that had no sign to raise.
        co_await engine::Wait(0.2f);
    }
}

void SignsManager::changePosToPlayerPos() {
    transform().setLocalPosition(playerPos);
    transform().setEulerAngles(playerRotate);
    auto keeper = CharacterOutfitManager::instance;
    const int score = keeper ? keeper->getScorevalue() : 0;
    showUpSigns(keeper ? keeper->numberScore : std::vector<int>{}, score);
    if (CharacterManager::instance) CharacterManager::instance->ShowCoutStar(score);
}

void SignsManager::resetChildPos() {
    for (engine::Transform* child : transform().children()) {
        glm::vec3 p = child->localPosition();
        // Only the local height is reset; x and z keep the row's spacing.
        p.y = static_cast<float>(resetYPos);
        child->setLocalPosition(p);
    }
}
