/*
 * Assembles the match canvas from rectangles, images, texts and buttons, so that callers describe
 * a layout with a Place. At and Fill produce the Place, MakeRect turns it into a scene object, and
 * AddImage and AddText put graphics on that object. MakeButton combines them all and wires the
 * press to ClickFeedback and the caller's action.
 */
#include "scenes/gameplay/MatchUiKit.h"

#include "audio/AudioManager.h"
#include "persistence/ConstrainsProperty.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/gameplay/MatchUiSkin.h"

namespace dressup::matchui {

Place At(glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
    // With both anchors on one point, the size delta is the rectangle's actual size.
    return Place{anchor, anchor, pivot, position, size};
}

Place Fill(float margin) {
    // The anchors span the parent, so the size delta is added to the parent's size: a margin of 10
    // in a parent 200 wide gives 180, centred by the pivot.
    return Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-2 * margin, -2 * margin}};
}

engine::RectTransform& MakeRect(engine::Scene& scene, const std::string& name, engine::RectTransform* parent,
                                const Place& place) {
    engine::GameObject& object = scene.CreateGameObject(name, parent ? &parent->transform() : nullptr);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.setAnchors(place.anchorMin, place.anchorMax);
    rect.setPivot(place.pivot);
    rect.setSizeDelta(place.size);
    rect.setAnchoredPosition(place.position);
    return rect;
}

engine::Image& AddImage(engine::RectTransform& rect, const std::string& sprite, const engine::Color& color,
                        bool sliced) {
    auto& image = rect.gameObject().AddComponent<engine::Image>();
    if (!sprite.empty()) image.setSprite(engine::Sprite(sprite));
    image.setColor(color);
    if (sliced) image.setType(engine::ImageType::Sliced);
    return image;
}

engine::Text& AddText(engine::RectTransform& rect, const std::string& text, int fontSize, const engine::Color& color,
                      bool bold, engine::TextAnchor alignment) {
    auto& t = rect.gameObject().AddComponent<engine::Text>(text, fontSize);
    t.setColor(color);
    t.setBold(bold);
    t.setAlignment(alignment);
    // Texts ignore the pointer, so a label lying over its button does not take the tap.
    t.setRaycastTarget(false);
    return t;
}

void ClickFeedback() {
    // The setting is read at every click, so a change applies to buttons already built.
    if (ConstrainsProperty::IsVibrateOn()) engine::HapticsService::Current().Emphasis(0.85f, 0.05f);
    if (auto audio = AudioManager::Instance()) audio->Play("Click");
}

engine::Button& MakeButton(engine::Scene& scene, const std::string& name, engine::RectTransform& parent,
                           const Place& place, const std::string& label, const engine::Color& color, int fontSize,
                           std::function<void()> onPress, bool feedback) {
    auto& rect = MakeRect(scene, name, &parent, place);
    AddImage(rect, kPill, color, true);
    auto& button = rect.gameObject().AddComponent<engine::Button>();
    if (!label.empty()) {
        auto& labelRect = MakeRect(scene, name + "Label", &rect, Fill());
        AddText(labelRect, label, fontSize, engine::colors::white);
    }
    // Without an action no listener is added, so such a button gives no click feedback either.
    if (onPress)
        button.onClick.AddListener([feedback, fn = std::move(onPress)] {
            if (feedback) ClickFeedback();
            fn();
        });
    return button;
}

// Reaches only the images and texts present at the time of the call, so call it after the subtree
// is built, and not on one holding a button that must stay tappable.
void PassThrough(engine::RectTransform& rect) {
    for (auto* image : rect.gameObject().GetComponentsInChildren<engine::Image>(true)) image->setRaycastTarget(false);
    for (auto* text : rect.gameObject().GetComponentsInChildren<engine::Text>(true)) text->setRaycastTarget(false);
}

}  // namespace dressup::matchui
