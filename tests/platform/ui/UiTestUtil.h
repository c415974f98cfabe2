#pragma once
// A canvas to build UI on, for the UI tests.
#include <string>

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace uitest {

struct UiScene {
    engine::Engine e;
    engine::Canvas& canvas = engine::CreateCanvas("Canvas");
    engine::RectTransform& root = canvas.rectTransform();
    engine::UiSystem& ui = e.system<engine::UiSystem>();

    // A rectangle centred at `center` (canvas units, from the canvas's lower-left corner).
    engine::RectTransform& Rect(const std::string& name, engine::RectTransform& parent, glm::vec2 center,
                                glm::vec2 size) {
        engine::RectTransform& r = engine::CreateRect(name, parent);
        r.setAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        r.setSizeDelta(size);
        r.setAnchoredPosition(center);
        return r;
    }
    engine::Button& MakeButton(const std::string& name, glm::vec2 center, glm::vec2 size = {200.0f, 100.0f}) {
        engine::RectTransform& r = Rect(name, root, center, size);
        r.gameObject().AddComponent<engine::Image>("button");
        return r.gameObject().AddComponent<engine::Button>();
    }
};

}  // namespace uitest
