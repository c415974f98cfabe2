/*
 * Validates an image's fill settings and computes where its picture goes: DrawRect() fits the
 * sprite's aspect, FilledRect() cuts a straight fill.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/Assert.h"

namespace engine {

void Image::setFillAmount(float amount) {
    // NaN is tested apart because std::clamp would let it through.
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::setFillOrigin(int origin) {
    ENGINE_ASSERT(origin >= 0 && origin < 4,
                  "Image fill origin out of range: 0..1 for Horizontal and Vertical, 0..3 for Radial360");
    fillOrigin_ = origin;
}

Rect Image::DrawRect(const Rect& r) const {
    const SpriteData* d = sprite_.data();
    if (!preserveAspect_ || !d || d->pixelSize.x <= 0.0f || d->pixelSize.y <= 0.0f || r.width <= 0.0f ||
        r.height <= 0.0f)
        return r;
    const float aspect = d->pixelSize.x / d->pixelSize.y;
    // Fits the width first, then the height if that is too tall. A 200x100 sprite in a 100x100
    // rectangle becomes 100x50, centred.
    glm::vec2 size(r.width, r.width / aspect);
    if (size.y > r.height) size = glm::vec2(r.height * aspect, r.height);
    const glm::vec2 c = r.center();
    return {c.x - size.x * 0.5f, c.y - size.y * 0.5f, size.x, size.y};
}

Rect Image::FilledRect(const Rect& r) const {
    if (type_ != ImageType::Filled) return r;
    Rect out = r;
    if (fillMethod_ == FillMethod::Horizontal) {
        out.width = r.width * fillAmount_;
        // Filling from the right moves the left edge instead: width 200 at 0.25 leaves 50,
        // starting 150 further right.
        if (fillOrigin_ == kOriginRight) out.x = r.x + r.width - out.width;
    } else if (fillMethod_ == FillMethod::Vertical) {
        out.height = r.height * fillAmount_;
        if (fillOrigin_ == kOriginTop) out.y = r.y + r.height - out.height;
    }
    return out;
}

}  // namespace engine
