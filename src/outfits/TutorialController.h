#pragma once
// The offer of help shown after losses in a row: accepting turns suggestions on for the
// coming match and starts it; declining only closes the offer.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class Button;
}

class TutorialController : public engine::Component {
public:
    engine::Ref<engine::Button> btnUseCollection;
    engine::Ref<engine::Button> btnNoThank;

    void Awake() override;
    void OnClickUseCollection();
    void OnClickNoThanks();
};
