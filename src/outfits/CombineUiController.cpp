#include "outfits/CombineUiController.h"

#include "audio/AudioManager.h"
#include "match/LevelManager.h"
#include "match/UiManager.h"
#include "persistence/ConstrainsProperty.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

void CombineUiController::Awake() {
    // The options and buttons may outlive this component: their listeners hold it by Ref.
    const engine::Ref<CombineUiController> self(*this);
    optionC.clear();
    for (OptionController* option : gameObject().GetComponentsInChildren<OptionController>(true)) {
        optionC.emplace_back(option);
        option->eventClickChose.AddListener([self](int id) {
            if (self) self->ShowApply(id);
        });
    }
    for (const auto& button : btnApplys)
        if (button)
            button->onClick.AddListener([self] {
                if (self) self->OnClickApply();
            });
}

void CombineUiController::resetData(int avatarI, int indexHigher) {
    for (const auto& button : btnApplys)
        if (button) button->gameObject().SetActive(false);

    if (LevelManager::instance) {
        const auto& pictures = LevelManager::instance->getCurrentLevelSprite(avatarI);
        if (pictures.size() > 1) {
            // A slot with two pictures repeats its last one for the third option, as the
            // garments of a short list do.
            const engine::Ref<engine::Image> images[] = {fOptionAvatar, sOptionAvatar, tOptionAvatar};
            for (std::size_t i = 0; i < 3; ++i)
                if (images[i]) images[i]->setSprite(engine::Sprite(pictures[std::min(i, pictures.size() - 1)].name));
        }
    }
    for (const auto& option : optionC)
        if (option) option->setCurrentIndex(avatarI);
    if (fillTimeSprite) fillTimeSprite->setFillAmount(1.0f);
    reacheadEndTime = false;

    if (ConstrainsProperty::IsShowCollection) {
        for (const auto& mark : imgSuggesCollection)
            if (mark) mark->gameObject().SetActive(false);
        if (indexHigher >= 0 && indexHigher < static_cast<int>(imgSuggesCollection.size()))
            if (const auto& mark = imgSuggesCollection[static_cast<std::size_t>(indexHigher)])
                mark->gameObject().SetActive(true);
    }
}

void CombineUiController::ShowApply(int id) {
    if (auto audio = AudioManager::Instance()) audio->Play("Chose");
    for (const auto& button : btnApplys)
        if (button) button->gameObject().SetActive(false);
    if (id < 0 || id >= static_cast<int>(btnApplys.size()) || !btnApplys[static_cast<std::size_t>(id)]) return;
    engine::Button& button = *btnApplys[static_cast<std::size_t>(id)];
    button.gameObject().SetActive(true);
    // A punch still running from an earlier tap is finished first, so taps never shrink or
    // grow the button for good.
    engine::Tween::Kill(button.transform(), true);
    engine::Tween::PunchScale(button.transform(), glm::vec3(0.2f), 0.2f, 1, 1.0f);
}

void CombineUiController::OnClickApply() {
    // One apply per opening: a second press in the frame the panel closes is ignored.
    if (reacheadEndTime) return;
    if (ConstrainsProperty::IsVibrateOn()) engine::HapticsService::Current().Emphasis(0.85f, 0.05f);
    EndChoice();
}

void CombineUiController::EndChoice() {
    reacheadEndTime = true;
    if (UiManager::instance) UiManager::instance->disableCombiSelectorUi();
}

void CombineUiController::Update() {
    if (reacheadEndTime || !fillTimeSprite) return;
    if (fillTimeSprite->fillAmount() <= 0.0f) {
        EndChoice();
        return;
    }
    fillTimeSprite->setFillAmount(fillTimeSprite->fillAmount() - 0.25f * engine::Time::deltaTime());
}
