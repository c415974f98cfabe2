/*
 * Flattens each canvas into a list of placed graphics that serves both drawing and hit-testing.
 * Layout() starts at the canvas and Visit() goes down, parents before children, handing on the
 * matrix and the clip, alpha and blocking state. BuildDrawList() reads the list forwards and
 * Raycast() backwards, so what is drawn last is hit first. Both fill scratch_, so a Raycast()
 * callback must not start either of them again.
 */
#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
Rect Intersect(const Rect& a, const Rect& b) {
    const glm::vec2 lo = glm::max(a.min(), b.min());
    // Raising hi to lo turns disjoint rectangles into an empty one instead of a negative size:
    // 0..10 and 20..30 give 20..20.
    const glm::vec2 hi = glm::max(lo, glm::min(a.max(), b.max()));
    return Rect::FromMinMax(lo, hi);
}
}  // namespace

void UiSystem::SetScreenSize(const glm::vec2& pixels) {
    // Both loops below dereference the handles unchecked, so dead ones must go first.
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    for (const Ref<Canvas>& c : canvases_) c->rectTransform().SyncSubtree();
    // The floor of one pixel keeps referenceScale() above zero, since ScreenToReference() divides
    // by it.
    screenSize_ = glm::max(pixels, glm::vec2(1.0f));
    for (const Ref<Canvas>& c : canvases_) c->Relayout();
}

float UiSystem::referenceScale() const {
    return screenSize_.x / Canvas::kReferenceResolution.x;
}

long long UiSystem::Register(Canvas& canvas) {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    canvases_.emplace_back(canvas);
    return nextOrder_++;
}

std::vector<Canvas*> UiSystem::ActiveCanvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& r : canvases_) {
        Canvas* c = r.get();
        // A canvas below another rectangle is not a root; Visit() reaches its graphics as part of
        // the canvas above it.
        if (c && c->isActiveAndEnabled() && !c->rectTransform().parentRect()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() != b->sortingOrder() ? a->sortingOrder() < b->sortingOrder() : a->order() < b->order();
    });
    return out;
}

void UiSystem::TakeParts(const RectTransform& rt, const glm::mat3& m, const Rect& r, State& st,
                         std::vector<Laid>& out) {
    const RectTransform::Parts& parts = rt.parts();
    if (const CanvasGroup* g = parts.group.get(); g && g->isActiveAndEnabled()) {
        // Such a group replaces what was inherited instead of combining with it: alpha 0.8 under
        // 0.5 gives 0.8 here, 0.4 otherwise. The clip is inherited either way.
        if (g->ignoreParentGroups) {
            st.alpha = g->alpha();
            st.blocks = g->blocksRaycasts;
        } else {
            st.alpha *= g->alpha();
            st.blocks = st.blocks && g->blocksRaycasts;
        }
    }
    // Group and mask are applied before the graphic is listed, so they also affect a graphic on
    // their own object. Clips are kept in canvas units, which lets nested masks intersect
    // directly.
    if (const RectMask2D* mk = parts.mask.get(); mk && mk->isActiveAndEnabled()) {
        const Rect b = ui::Bounds(m, r);
        st.clip = st.clipped ? Intersect(st.clip, b) : b;
        st.clipped = true;
    }
    if (Graphic* g = parts.graphic.get(); g && g->isActiveAndEnabled())
        out.push_back({g, m, r, st.clip, st.clipped, st.alpha, st.blocks});
}

// The state comes by value, so a mask or group changes its own subtree and not the siblings
// visited afterwards.
void UiSystem::Visit(GameObject& go, const Rect& pr, const glm::mat3& pm, State st, std::vector<Laid>& out) {
    if (!go.activeSelf() || go.destroyRequested()) return;
    // Stays zero-sized for a plain object, so rectangles below it are laid out against an empty
    // parent.
    Rect r;
    glm::mat3 m;
    if (const RectTransform* rt = go.GetComponent<RectTransform>()) {
        const glm::vec2 lp = rt->LayoutIn(pr);
        r = rt->RectIn(pr);
        m = pm * ui::LocalMatrix(go.transform(), lp);
        rt->SetCached(m, r);
        TakeParts(*rt, m, r, st, out);
    } else {
        // A plain object inside a canvas: a point that moves, turns and scales its children.
        m = pm * ui::LocalMatrix(go.transform(), glm::vec2(go.transform().localPosition()));
    }
    for (Transform* c : go.transform().children()) Visit(c->gameObject(), r, m, st, out);
}

void UiSystem::Layout(Canvas& canvas, std::vector<Laid>& out) {
    const RectTransform& rt = canvas.rectTransform();
    const Rect r = rt.rect();
    // Puts the canvas's lower-left corner at the origin: a rectangle starting at -540,-960 has its
    // pivot at 540,960 in canvas units.
    const glm::mat3 m = ui::Translate(-r.min());
    rt.SetCached(m, r);
    State st;
    TakeParts(rt, m, r, st, out);
    for (Transform* c : canvas.transform().children()) Visit(c->gameObject(), r, m, st, out);
}

void UiSystem::BuildDrawList(std::vector<UiDrawItem>& out) {
    out.clear();
    for (Canvas* c : ActiveCanvases()) {
        if (c->renderMode() != CanvasRenderMode::ScreenSpace) continue;
        scratch_.clear();
        Layout(*c, scratch_);
        const float scale = c->scaleFactor();
        for (const Laid& l : scratch_)
            out.push_back({Ref<Graphic>(l.graphic), Ref<Canvas>(c), l.m, scale, l.rect, l.clipped, l.clip, l.alpha,
                           l.blocks && l.graphic->raycastTarget()});
    }
}

template <class Fn>
void UiSystem::Raycast(const glm::vec2& pixels, Fn onHit) {
    std::vector<Canvas*> list = ActiveCanvases();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        Canvas* c = *it;
        if (c->renderMode() != CanvasRenderMode::ScreenSpace) continue;
        const glm::vec2 p = c->ScreenToCanvas(pixels);
        scratch_.clear();
        Layout(*c, scratch_);
        for (auto l = scratch_.rbegin(); l != scratch_.rend(); ++l) {
            if (!l->blocks || !l->graphic->raycastTarget()) continue;
            // The clip is compared in canvas units, while the graphic's rectangle is in its own
            // space and needs the inverse matrix.
            if (l->clipped && !l->clip.Contains(p)) continue;
            if (!ui::InverseContains(l->m, l->rect, p)) continue;
            // A false from the callback ends the whole search, including the canvases further
            // down.
            if (!onHit(UiHit{Ref<Graphic>(l->graphic), Ref<GameObject>(&l->graphic->gameObject()), Ref<Canvas>(c), p}))
                return;
        }
    }
}

std::vector<UiHit> UiSystem::RaycastAll(const glm::vec2& pixels) {
    std::vector<UiHit> hits;
    Raycast(pixels, [&](UiHit h) {
        hits.push_back(std::move(h));
        return true;
    });
    return hits;
}

UiHit UiSystem::RaycastTop(const glm::vec2& pixels) {
    // Stays empty, and so converts to false, when nothing is hit.
    UiHit top;
    Raycast(pixels, [&](UiHit h) {
        top = std::move(h);
        return false;
    });
    return top;
}

}  // namespace engine
