#pragma once
// The guide's line on the offer of help, typed out letter by letter.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace engine {
class Text;
}

class MoveTextController : public engine::Component {
public:
    engine::Ref<engine::Text> _text;
    float _time = 5.0f;

    static constexpr const char* kLine = "Hey sweety, I can show you to dress like a movie star.";

    void Start() override;
};
