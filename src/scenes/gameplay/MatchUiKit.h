#pragma once
// Small builders for the match canvas: rectangles with anchors, images, texts and buttons,
// made inside a scene that is being built.
#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/Color.h"
#include "platform/ui/UiTypes.h"

namespace engine {
class Scene;
class GameObject;
class RectTransform;
class Image;
class Text;
class Button;
}  // namespace engine

namespace dressup::matchui {

struct Place {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};  // anchored position
    glm::vec2 size{100.0f};    // size delta
};
// Anchored at one point of the parent.
Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f));
// Filling the parent, inset by `margin` on every side.
Place Fill(float margin = 0.0f);

engine::RectTransform& MakeRect(engine::Scene& scene, const std::string& name, engine::RectTransform* parent,
                                const Place& place);
// A picture (a plain quad of `color` when `sprite` is empty); nine-sliced when `sliced`.
engine::Image& AddImage(engine::RectTransform& rect, const std::string& sprite, const engine::Color& color,
                        bool sliced = false);
engine::Text& AddText(engine::RectTransform& rect, const std::string& text, int fontSize, const engine::Color& color,
                      bool bold = true, engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A pill button with a label; `onPress` runs after the click feedback when `feedback`.
engine::Button& MakeButton(engine::Scene& scene, const std::string& name, engine::RectTransform& parent,
                           const Place& place, const std::string& label, const engine::Color& color, int fontSize,
                           std::function<void()> onPress, bool feedback = true);
// Hides decorative elements from the pointer, so taps reach the button below them.
void PassThrough(engine::RectTransform& rect);

// The click feedback of the game's buttons: an emphasis haptic when vibration is on, then
// the sound "Click".
void ClickFeedback();

}  // namespace dressup::matchui
