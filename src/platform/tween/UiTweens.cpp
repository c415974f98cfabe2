// Tweens of UI rectangles, images and texts.
#include <cmath>

#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// Types a text out glyph by glyph (from empty), tags kept whole.
class TypeTextTween : public detail::TweenCore {
public:
    // A raw pointer: `targetLife`, set in TypeText(), is what ends the tween when the element
    // goes.
    Text* text = nullptr;
    std::string end;
    bool richText = true;
    int glyphs = 0;
    // Glyphs now on screen. -1 matches no count, so the first Apply() writes the text even when it
    // reveals 0 glyphs.
    int shown = -1;

    // Captures nothing from the element: typing starts from empty whatever text it held. Resetting
    // `shown` forces a fresh write when the tween begins again.
    bool Begin() override {
        glyphs = CountGlyphs(end, richText);
        shown = -1;
        return true;
    }
    void Apply(float eased) override {
        // Rounds to the nearest glyph, then clamps because an ease may leave 0..1. With 10 glyphs,
        // 0.26 gives 2.6 and shows 3, while 1.1 gives 11 and shows 10.
        const int n = std::clamp(static_cast<int>(std::lround(eased * static_cast<float>(glyphs))), 0, glyphs);
        // Many frames land on the same count, and this spares them rebuilding the string and
        // setting the text.
        if (n == shown) return;
        shown = n;
        text->setText(RevealRichText(end, n, richText));
    }
    // The distance is in glyphs, so a speed-based duration means glyphs per second: 40 glyphs at
    // 20 take 2 seconds. It is 0 until Begin() has counted.
    float Distance() const override { return static_cast<float>(glyphs); }
};

// Tweens one component of a vec2 property. `get` and `set` are pointers to RectTransform members,
// and `axis` is 0 for x or 1 for y.
template <class Get, class Set>
TweenHandle RectAxis(RectTransform& r, Get get, Set set, int axis, float end, float duration) {
    RectTransform* p = &r;
    return Tween::MakeValue<float>(
        detail::TargetOf(r), [p, get, axis] { return (p->*get)()[axis]; },
        [p, get, set, axis](const float& v) {
            // Reads the whole vector again at each step and replaces one component, so an X tween
            // and a Y tween can run together without undoing each other.
            glm::vec2 all = (p->*get)();
            all[axis] = v;
            (p->*set)(all);
        },
        end, duration);
}

}  // namespace

// Writes both components, so beside a running AnchorPosX() or AnchorPosY() the one applied later
// in the frame wins on the shared axis.
TweenHandle Tween::AnchorPos(RectTransform& r, const glm::vec2& end, float duration) {
    RectTransform* p = &r;
    return MakeValue<glm::vec2>(
        detail::TargetOf(r), [p] { return p->anchoredPosition(); },
        [p](const glm::vec2& v) { p->setAnchoredPosition(v); }, end, duration);
}

TweenHandle Tween::AnchorPosX(RectTransform& r, float end, float duration) {
    return RectAxis(r, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, 0, end, duration);
}

TweenHandle Tween::AnchorPosY(RectTransform& r, float end, float duration) {
    return RectAxis(r, &RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition, 1, end, duration);
}

TweenHandle Tween::Size(RectTransform& r, const glm::vec2& end, float duration) {
    RectTransform* p = &r;
    return MakeValue<glm::vec2>(
        detail::TargetOf(r), [p] { return p->sizeDelta(); }, [p](const glm::vec2& v) { p->setSizeDelta(v); }, end,
        duration);
}

TweenHandle Tween::SizeX(RectTransform& r, float end, float duration) {
    return RectAxis(r, &RectTransform::sizeDelta, &RectTransform::setSizeDelta, 0, end, duration);
}

TweenHandle Tween::SizeY(RectTransform& r, float end, float duration) {
    return RectAxis(r, &RectTransform::sizeDelta, &RectTransform::setSizeDelta, 1, end, duration);
}

// setFillAmount() clamps, so an overshooting ease flattens at the ends: 1.1 is stored as 1.
TweenHandle Tween::FillAmount(Image& image, float end, float duration) {
    Image* p = &image;
    return MakeValue<float>(
        detail::TargetOf(image), [p] { return p->fillAmount(); }, [p](const float& v) { p->setFillAmount(v); }, end,
        duration);
}

// Fills in the core by hand because the driven value is a glyph count, not something with + and *.
// The key, owner and life must be set for kills by target and for the tween to end with its
// element.
TweenHandle Tween::TypeText(Text& element, std::string text, float duration, bool richText) {
    auto core = std::make_shared<TypeTextTween>();
    const detail::TweenTarget target = detail::TargetOf(element);
    core->target = target.key;
    core->owner = target.owner;
    core->targetLife = target.life;
    core->text = &element;
    core->end = std::move(text);
    core->richText = richText;
    core->duration = duration;
    return Register(std::move(core));
}

}  // namespace engine
