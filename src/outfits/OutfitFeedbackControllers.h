#pragma once
// Progress images of the two outfit keepers. Nothing in the match flow calls them; they are
// there for scene bindings.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class Image;
}

class PlayerOutfitFeedbackController : public engine::Component {
public:
    static inline engine::Ref<PlayerOutfitFeedbackController> instance;
    engine::Ref<engine::Image> progressFill;

    void Awake() override;
    void updateFeedbackProgress();
};

class NpcOutfitFeedbackController : public engine::Component {
public:
    static inline engine::Ref<NpcOutfitFeedbackController> instance;
    engine::Ref<engine::Image> progressFill;

    void Awake() override;
    void updateFeedbackProgress();
};
