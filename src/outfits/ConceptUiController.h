#pragma once
// The concept banner's text: the current concept's name in the concept's colour.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class Text;
}

class ConceptUiController : public engine::Component {
public:
    engine::Ref<engine::Text> conceptName;

    void Start() override;
};
