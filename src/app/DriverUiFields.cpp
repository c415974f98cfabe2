// `get` fields of UI elements: text, image fill and sprite, the alpha a person sees (the
// graphic's own times every canvas group above), colour, the rectangle in canvas units, and
// whether a button can be pressed (with the reason when not).
#include "app/Driver.h"
#include "app/DriverState.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace dressup {

namespace {

// The canvas groups' alpha from this object up, as the UI layout multiplies it.
float GroupAlpha(const engine::GameObject& object) {
    float alpha = 1.0f;
    for (const engine::Transform* t = &object.transform(); t; t = t->parent()) {
        const engine::CanvasGroup* g = t->gameObject().GetComponent<engine::CanvasGroup>();
        if (!g || !g->enabled()) continue;
        alpha *= g->alpha();
        if (g->ignoreParentGroups) break;
    }
    return alpha;
}

}  // namespace

void AddUiGetFields(DriverExtensions& ext) {
    ext.AddComponentFields<engine::Text>("text",
                                         [](const engine::Text& t, DriverJson& out) { out["text"] = t.text(); });
    ext.AddComponentFields<engine::Image>("image", [](const engine::Image& i, DriverJson& out) {
        out["fill"] = Rounded(i.fillAmount(), 5);
        out["sprite"] = i.sprite().empty() ? DriverJson(nullptr) : DriverJson(i.sprite().name());
    });
    ext.AddGetFields("alpha", [](const engine::GameObject& o, DriverJson& out) {
        const engine::Graphic* g = o.GetComponent<engine::Graphic>();
        if (!g && !o.GetComponent<engine::CanvasGroup>()) return;
        out["alpha"] = Rounded((g ? g->alpha() : 1.0f) * GroupAlpha(o), 5);
        if (g) out["color"] = engine::colors::ToHex(g->color());
    });
    ext.AddComponentFields<engine::Button>("button", [](const engine::Button& b, DriverJson& out) {
        DriverJson button;
        const std::string why = b.WhyNotPressable();
        button["interactable"] = why.empty();
        if (!why.empty()) button["reason"] = why;
        out["button"] = std::move(button);
    });
    ext.AddComponentFields<engine::RectTransform>("rect", [](const engine::RectTransform& r, DriverJson& out) {
        const engine::Rect c = r.GetCanvasRect();
        out["rect"] = DriverJson::array({Rounded(c.x, 2), Rounded(c.y, 2), Rounded(c.width, 2), Rounded(c.height, 2)});
    });
}

}  // namespace dressup
