#pragma once
// The choice selector panel: three garment pictures to try on, the apply button of the
// option tried last, suggestion marks, and a 4-second time bar. The choice is over at the
// apply press or when the bar runs out, whichever comes first; either applies once.
#include <vector>

#include "outfits/OptionController.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class CombineUiController : public engine::Component {
public:
    engine::Ref<engine::Image> fillTimeSprite;
    engine::Ref<engine::Image> fOptionAvatar, sOptionAvatar, tOptionAvatar;
    std::vector<engine::Ref<engine::Button>> btnApplys;           // by option number
    std::vector<engine::Ref<engine::Image>> imgSuggesCollection;  // by option number
    std::vector<engine::Ref<OptionController>> optionC;           // gathered at creation
    bool reacheadEndTime = false;

    void Awake() override;
    void Update() override;

    void resetData(int avatarI, int indexHigher);
    void ShowApply(int id);
    void OnClickApply();

private:
    void EndChoice();
};
