#pragma once
// A picture on a UI rectangle, tinted by its colour. A filled image shows only part of
// itself: `fillAmount` (0..1, clamped) of it, growing from `fillOrigin` along
// `fillMethod` (a time bar, a heart prize filling up, a radial timer).
#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiTypes.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial360 0 bottom, 1 right, 2 top, 3 left.
enum FillOrigin : int {
    kOriginLeft = 0,
    kOriginRight = 1,
    kOriginBottom = 0,
    kOriginTop = 1,
    kRadialBottom = 0,
    kRadialRight = 1,
    kRadialTop = 2,
    kRadialLeft = 3,
};

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(Sprite s) : sprite_(std::move(s)) {}

    const Sprite& sprite() const { return sprite_; }
    void setSprite(Sprite s) { sprite_ = std::move(s); }
    ImageType type() const { return type_; }
    void setType(ImageType t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool on) { fillClockwise_ = on; }
    // Clamped to 0..1 (a NaN reads as 0).
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    // Where the picture is drawn inside `rect`: the whole of it, or the largest centred
    // part with the sprite's own aspect when `preserveAspect` and its size is known.
    Rect DrawRect(const Rect& rect) const;
    // The shown part of a Horizontal or Vertical fill (Radial360 and unfilled: `rect`).
    Rect FilledRect(const Rect& rect) const;

private:
    Sprite sprite_;
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    float fillAmount_ = 1.0f;
    bool preserveAspect_ = false;
};

}  // namespace engine
