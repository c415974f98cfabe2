/*
 * Turns the UI system's draw list into textured quads in the batch of the render context. `Draw`
 * fetches the list, sets the blend and depth state, then walks the items in order, and that order
 * alone decides what covers what, since the quads write no depth. For an item it works out
 * clipping, tint, alpha and the pressed squeeze, and hands these to `DrawImage` or `DrawText`.
 * Both map own space to pixels through `Place` and queue their quads through `AddRect`. Queued
 * quads take the GL state of the moment they are flushed, so the batch has to be flushed before
 * the scissor changes.
 */
#include "platform/desktop/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlyphAtlas.h"
#include "platform/desktop/QuadBatch.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/desktop/SpriteAtlas.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

namespace {

// Measuring and drawing both choose the face here; if they differed, the advances would no longer
// fit the glyphs drawn.
FontFace FaceFor(bool bold) { return bold ? FontFace::Display : FontFace::Regular; }

// A glyph made of several code points is measured and drawn by its first one; an empty one counts
// as a space.
char32_t FirstCodePoint(std::string_view g) {
    const std::u32string cps = DecodeUtf8(std::string(g));
    return cps.empty() ? U' ' : cps[0];
}

// Raster sizes for UI text: exact up to 32 px, then steps of about 5%, so a text that pulses
// in a tween reuses a few rasterisations.
int RasterPx(float px) {
    // Tiny sizes are raised to 4 px. Above 32 px the size snaps to 32 * 1.05^k: for 40 px,
    // ln(1.25) / ln(1.05) is about 4.6, k rounds to 5, and the raster size is 41. The cap is 256.
    // Callers scale the glyph back, so the snapping costs sharpness, not size.
    if (px <= 32.0f) return std::max(4, static_cast<int>(std::lround(px)));
    const float step = std::log(1.05f);
    const float k = std::round(std::log(px / 32.0f) / step);
    return std::min(256, static_cast<int>(std::lround(32.0f * std::exp(k * step))));
}

}  // namespace

// State of one `Draw` call. `scissor` and `scissorRect` mirror what was last set in GL and start
// as "off", so the scissor test is expected to be disabled on entry. `selectables` finds the
// control whose look a graphic shows; if two controls target the same graphic, the later one found
// wins.
struct UiRenderer::Frame {
    RenderContext& ctx;
    bool scissor = false;
    Rect scissorRect;
    std::unordered_map<const Graphic*, const Selectable*> selectables;
};

// The returned callbacks hold a reference to the atlas, so it must outlive them.
TextMetrics UiRenderer::MakeTextMetrics(GlyphAtlas& glyphs) {
    TextMetrics m;
    m.advance = [&glyphs](std::string_view glyph, int fontSize, bool bold) {
        return glyphs.Advance(FaceFor(bold), static_cast<float>(fontSize), FirstCodePoint(glyph));
    };
    m.lineHeight = [&glyphs](int fontSize) {
        // Metrics are read at a size from 4 to 256 and scaled linearly beyond that: size 300 takes
        // the line skip at 256 times 300/256. The regular face sets the line height for bold text
        // too, so mixing weights does not change the line spacing.
        const int base = std::clamp(fontSize, 4, 256);
        return glyphs.Metrics(FontFace::Regular, base).lineSkip * static_cast<float>(fontSize) / static_cast<float>(base);
    };
    return m;
}

bool UiRenderer::Init(std::string* /*error*/) { return true; }

void UiRenderer::Draw(RenderContext& ctx) {
    elements_ = 0;
    UiSystem& ui = ctx.engine.system<UiSystem>();
    ui.BuildDrawList(items_);
    // Returning here leaves the GL state untouched.
    if (items_.empty()) return;

    Frame f{ctx};
    for (Selectable* s : ctx.engine.FindObjectsOfType<Selectable>())
        if (Graphic* g = s->targetGraphic()) f.selectables[g] = s;

    // The UI lies on the near plane and keeps the depth test of the scene's blended quads:
    // it passes everywhere, and the two share one compiled pipeline state instead of two
    // (a software rasteriser compiles one per program and state, on the first start ~25 ms
    // each).
    glm::mat4 ortho = glm::ortho(0.0f, static_cast<float>(ctx.view.width), 0.0f, static_cast<float>(ctx.view.height));
    // With these two entries clip z is 0 * z - 1 = -1 whatever the quad's z, and w is 1, which is
    // the near plane. GL_LEQUAL then passes even where something already lies at that depth.
    ortho[2][2] = 0.0f;
    ortho[3][2] = -1.0f;
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_BLEND);
    ctx.quads.Begin(ortho, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(0.0f));
    for (const UiDrawItem& item : items_) {
        const Graphic* g = item.graphic.get();
        // Items whose graphic is gone or disabled are skipped and not counted.
        if (!g || !g->isActiveAndEnabled()) continue;
        // The scissor box changes only between batches.
        const bool wantScissor = item.clipped;
        // Clip rectangles come in canvas units, the scissor box works in pixels.
        const Rect clipPx{item.clip.x * item.scaleFactor, item.clip.y * item.scaleFactor,
                          item.clip.width * item.scaleFactor, item.clip.height * item.scaleFactor};
        if (wantScissor != f.scissor || (wantScissor && !(clipPx == f.scissorRect))) {
            // Quads already queued belong to the old clip, so they must go out before the scissor
            // state changes.
            ctx.quads.Flush();
            if (wantScissor) {
                gl::Enable(GL_SCISSOR_TEST);
                // The box is rounded outwards, so pixels partly inside the clip are kept: 10.4 to
                // 20.2 becomes 10 to 21. An empty clip gives size 0; GL rejects a negative one.
                const int x0 = static_cast<int>(std::floor(clipPx.x)), y0 = static_cast<int>(std::floor(clipPx.y));
                const int x1 = static_cast<int>(std::ceil(clipPx.x + clipPx.width)),
                          y1 = static_cast<int>(std::ceil(clipPx.y + clipPx.height));
                gl::Scissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
            } else {
                gl::Disable(GL_SCISSOR_TEST);
            }
            f.scissor = wantScissor;
            f.scissorRect = clipPx;
        }
        glm::vec4 tint(1.0f);
        float squeeze = 1.0f;
        if (auto it = f.selectables.find(g); it != f.selectables.end()) {
            tint = it->second->tint();
            // A pressed button gives a little under the finger.
            if (it->second->state() == Selectable::State::Pressed) squeeze = 0.95f;
        }
        // Alpha goes into the tint once, here, so images and texts fade alike.
        tint.w *= item.alpha;
        if (const auto* image = dynamic_cast<const Image*>(g)) DrawImage(f, item, *image, tint, squeeze);
        else if (const auto* text = dynamic_cast<const Text*>(g)) DrawText(f, item, *text, tint, squeeze);
        else continue;
        // Counts the images and texts handed over, including those that return early because they
        // are transparent or empty.
        ++elements_;
    }
    // The last batch still needs the scissor and the depth mask as set above, so it is flushed
    // before either is reset. Depth writes must come back on, as clearing the depth buffer also
    // obeys the mask.
    ctx.quads.Flush();
    if (f.scissor) gl::Disable(GL_SCISSOR_TEST);
    gl::DepthMask(GL_TRUE);
}

namespace {

// Own space (origin at the pivot, canvas units) to screen pixels, squeezed about the
// rectangle's centre for a pressed button.
struct Placement {
    // `m` leads from own space to canvas units, and `scale` from there to pixels.
    glm::mat3 m;
    float scale;
    float pxPerUnit;  // screen pixels per own unit (uniform part of the transform)
    glm::vec2 toPx(const glm::vec2& p) const {
        const glm::vec3 c = m * glm::vec3(p, 1.0f);
        return glm::vec2(c) * scale;
    }
};

// The squeeze is multiplied on the right, so it acts in own space before the element's transform.
// The offset c - c * squeeze keeps the centre still: with the centre at 100 and squeeze 0.95, 100
// maps to 95 + 5 = 100 and an edge at 200 to 195.
Placement Place(const UiDrawItem& item, float squeeze) {
    glm::mat3 m = item.toCanvas;
    if (squeeze != 1.0f) {
        const glm::vec2 c = item.rect.center();
        glm::mat3 s(1.0f);
        s[0][0] = s[1][1] = squeeze;
        s[2] = glm::vec3(c - c * squeeze, 1.0f);
        m = m * s;
    }
    // The column lengths are the scales along the two axes, and their geometric mean stands for
    // both: 2 and 0.5 give 1. The lower bound keeps an element scaled to nothing from giving 0, by
    // which `DrawText` would divide.
    const float sx = glm::length(glm::vec2(m[0])), sy = glm::length(glm::vec2(m[1]));
    return {m, item.scaleFactor, std::sqrt(std::max(sx * sy, 1e-8f)) * item.scaleFactor};
}

// Adds the own-space rectangle `r` (a part of the element `whole`) as one quad, cut to
// `cut` (a straight fill), its uvs cut alike. Rounded edges and radial fills take the shape
// program; everything else the plain one.
void AddRect(QuadBatch& quads, const Placement& p, Rect r, const Rect& whole, GLuint texture, glm::vec4 uv,
             const glm::vec4& color, const glm::vec4& shape, const QuadFill& fill, const Rect* cut = nullptr) {
    // Keeps the overlap of `r` and `cut` and shrinks the uvs by the same fractions, so the picture
    // is cropped rather than squashed. With v 0.2 at the top and 0.6 at the bottom, keeping the
    // lower half leaves 0.4 to 0.6.
    if (cut) {
        const float x0 = std::max(r.x, cut->x), y0 = std::max(r.y, cut->y);
        const float x1 = std::min(r.x + r.width, cut->x + cut->width), y1 = std::min(r.y + r.height, cut->y + cut->height);
        if (x1 <= x0 || y1 <= y0) return;
        const auto fx = [&](float x) { return r.width > 0.0f ? (x - r.x) / r.width : 0.0f; };
        const auto fy = [&](float y) { return r.height > 0.0f ? (y - r.y) / r.height : 0.0f; };
        // uv: u0, v0 at the top left; v grows downwards while y grows upwards.
        const glm::vec4 old = uv;
        uv.x = old.x + (old.z - old.x) * fx(x0);
        uv.z = old.x + (old.z - old.x) * fx(x1);
        uv.w = old.w + (old.y - old.w) * fy(y0);
        uv.y = old.w + (old.y - old.w) * fy(y1);
        r = Rect{x0, y0, x1 - x0, y1 - y0};
    }
    // Local coordinates are pixels from the centre of `whole`, not of `r`, so the nine parts of a
    // sliced image or a cut piece still follow one common rounded outline.
    const glm::vec2 c = whole.center();
    const glm::vec2 own[4] = {{r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}, {r.x, r.y}};
    glm::vec3 corners[4];
    glm::vec2 locals[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = glm::vec3(p.toPx(own[i]), 0.0f);
        locals[i] = (own[i] - c) * p.pxPerUnit;
    }
    // A radial fill at full amount hides nothing, so it stays with the plain program unless the
    // rectangle is rounded or soft.
    const bool shaped = shape.z > 0.0f || shape.w > 0.0f || (fill.method == 3 && fill.amount < 1.0f);
    quads.Add(texture, BlendMode::Alpha, shaped ? QuadProgram::Shape : QuadProgram::Plain, corners, locals, uv, color,
              shape, fill);
}

}  // namespace

void UiRenderer::DrawImage(Frame& f, const UiDrawItem& item, const Image& image, const glm::vec4& tint, float squeeze) {
    RenderContext& ctx = f.ctx;
    glm::vec4 color = image.color() * tint;
    // About half a step of an 8-bit channel, too faint to see. This comes before the sprite
    // lookup, so a transparent image does not get its sprite resolved here.
    if (color.w <= 0.002f) return;
    const AtlasRegion* region = nullptr;
    const Sprite& sprite = image.sprite();
    if (!sprite.empty()) {
        region = ctx.atlas.FindOnCanvas(sprite.name());
        if (!region) ctx.sprites.ReportMissing(sprite.name());
        // Size and border are filled in only while they are zero, so values set earlier win over
        // those of the atlas.
        if (SpriteData* d = sprite.data(); d && region) {
            // Handles that share this data see the atlas place (and the picture's size).
            d->resolved = true;
            d->texture = region->texture;
            d->atlasRect = region->uv;
            if (d->pixelSize == glm::vec2(0.0f))
                d->pixelSize = glm::vec2(static_cast<float>(region->width), static_cast<float>(region->height));
            if (d->border == glm::vec4(0.0f)) d->border = region->options.border;
        }
    }
    // Without a sprite, or with one the atlas lacks, the white region makes a flat rectangle in
    // the image's colour.
    const AtlasRegion& use = region ? *region : ctx.atlas.white();
    const SpriteOptions opts = region ? region->options : SpriteOptions{};
    const Placement p = Place(item, squeeze);
    const Rect whole = image.DrawRect(item.rect);
    // Beyond this point both sides are positive, which the border scaling below relies on when it
    // divides.
    if (whole.width <= 0.0f || whole.height <= 0.0f) return;

    // The radius is limited to half the shorter side: 16 on a 40 by 20 rectangle becomes 10,
    // giving round ends. `shape` holds half width, half height, radius and edge softness in
    // pixels; with radius 0 the softness is 0 too, which leaves the plain program usable.
    const float radius = std::min({opts.cornerRadius, whole.width * 0.5f, whole.height * 0.5f}) * p.pxPerUnit;
    const glm::vec4 shape(whole.width * 0.5f * p.pxPerUnit, whole.height * 0.5f * p.pxPerUnit, radius, radius > 0.0f ? 0.6f : 0.0f);

    QuadFill fill;
    Rect cutRect;
    const Rect* cut = nullptr;
    if (image.type() == ImageType::Filled) {
        if (image.fillAmount() <= 0.0f) return;
        if (image.fillMethod() == FillMethod::Radial360) {
            // 3 is the value `AddRect` tests for a radial fill. Here the shape program hides the
            // missing sector, so the quad keeps its full size.
            fill.method = 3;
            fill.amount = image.fillAmount();
            fill.origin = image.fillOrigin();
            fill.clockwise = image.fillClockwise();
        } else {
            // Straight fills are cut geometrically: the same part the UI reports.
            cutRect = image.FilledRect(whole);
            cut = &cutRect;
        }
    }

    if (opts.shadowSoftness > 0.0f && opts.shadowOpacity > 0.0f) {
        // The shadow: the same rounded rectangle, moved and blurred, drawn first.
        const float soft = opts.shadowSoftness;
        // `sr` is the quad, grown by the softness on each side to give the blur room; `sw` is the
        // shadow's real outline, from whose centre the shape is measured. An image 100 wide with
        // softness 8 gets a quad 116 wide around a shape of 100.
        const Rect sr{whole.x + opts.shadowOffset.x - soft, whole.y + opts.shadowOffset.y - soft, whole.width + 2 * soft,
                      whole.height + 2 * soft};
        const Rect sw{whole.x + opts.shadowOffset.x, whole.y + opts.shadowOffset.y, whole.width, whole.height};
        const glm::vec4 sshape(shape.x, shape.y, std::max(radius, soft * 0.5f * p.pxPerUnit), soft * 0.5f * p.pxPerUnit);
        const QuadFill noFill;
        // The opacity is multiplied by the image's alpha, so the shadow fades with it. A radial
        // fill applies to the shadow as well.
        AddRect(ctx.quads, p, sr, sw, ctx.atlas.white().texture, ctx.atlas.white().uv,
                glm::vec4(0.12f, 0.06f, 0.2f, opts.shadowOpacity * color.w), sshape, fill.method == 3 ? fill : noFill);
    }

    // `opts.border` is in picture pixels and serves the uvs below; `border` is the same in own
    // units and serves the geometry.
    const glm::vec4 border = opts.border / opts.pixelsPerUnit;
    if (image.type() == ImageType::Sliced && region && border != glm::vec4(0.0f)) {
        // Nine parts: the corners keep their size, the edges and the middle stretch.
        float l = border.x, b = border.y, r = border.z, t = border.w;
        // Borders that do not fit shrink in proportion: 30 + 30 in a width of 40 gives a factor of
        // 2/3, so 20 each and an empty middle. The uvs keep the full border, so a corner is scaled
        // down, not cropped.
        const float kx = (l + r) > whole.width ? whole.width / (l + r) : 1.0f;
        const float ky = (b + t) > whole.height ? whole.height / (b + t) : 1.0f;
        l *= kx;
        r *= kx;
        b *= ky;
        t *= ky;
        const float xs[4] = {whole.x, whole.x + l, whole.x + whole.width - r, whole.x + whole.width};
        const float ys[4] = {whole.y, whole.y + b, whole.y + whole.height - t, whole.y + whole.height};
        const glm::vec4 uv = use.uv;
        const float uw = uv.z - uv.x, vh = uv.w - uv.y;
        const float pw = static_cast<float>(use.width), ph = static_cast<float>(use.height);
        const float us[4] = {uv.x, uv.x + uw * (opts.border.x / pw), uv.z - uw * (opts.border.z / pw), uv.z};
        // v grows downwards in the atlas while y grows upwards.
        const float vs[4] = {uv.w, uv.w - vh * (opts.border.y / ph), uv.y + vh * (opts.border.w / ph), uv.y};
        for (int yi = 0; yi < 3; ++yi)
            for (int xi = 0; xi < 3; ++xi) {
                const Rect part{xs[xi], ys[yi], xs[xi + 1] - xs[xi], ys[yi + 1] - ys[yi]};
                // Skips a side without a border and a middle that the borders have used up.
                if (part.width <= 0.0f || part.height <= 0.0f) continue;
                // Row `yi` lies between ys[yi] and ys[yi + 1], so its top edge takes vs[yi + 1]
                // and its bottom edge vs[yi].
                AddRect(ctx.quads, p, part, whole, use.texture, glm::vec4(us[xi], vs[yi + 1], us[xi + 1], vs[yi]), color,
                        shape, fill, cut);
            }
        return;
    }
    AddRect(ctx.quads, p, whole, whole, use.texture, use.uv, color, shape, fill, cut);
}

void UiRenderer::DrawText(Frame& f, const UiDrawItem& item, const Text& text, const glm::vec4& tint, float squeeze) {
    RenderContext& ctx = f.ctx;
    const glm::vec4 base = text.color() * tint;
    if (base.w <= 0.002f || text.text().empty()) return;
    const Placement p = Place(item, squeeze);
    const ParsedRichText& parsed = text.parsed();
    const std::vector<GlyphBox> boxes = text.LayoutGlyphs();
    if (boxes.empty()) return;

    // The style of every visible glyph, from its run.
    struct Style {
        std::string_view glyph;
        const RichRun* run;
    };
    std::vector<Style> styles;
    styles.reserve(static_cast<std::size_t>(parsed.glyphCount));
    for (const RichRun& run : parsed.runs)
        for (std::string_view g : SplitGlyphs(run.text)) styles.push_back({g, &run});

    // Brightness is taken from the tinted base colour and decides once for the whole text; colours
    // of single runs do not matter. Yellow (1, 0.9, 0) gives about 0.83 and gets a shadow, which
    // goes once alpha falls to 0.5.
    const float luma = 0.299f * base.x + 0.587f * base.y + 0.114f * base.z;
    // Light text gets a faint drop shadow, so it reads on bright panels and the sky alike.
    const bool shadow = luma > 0.72f && base.w > 0.5f;
    // All shadows go first, in a pass of their own; otherwise a glyph's shadow would fall on the
    // neighbour drawn before it.
    for (int pass = shadow ? 0 : 1; pass < 2; ++pass) {
        for (const GlyphBox& box : boxes) {
            if (box.glyph < 0 || static_cast<std::size_t>(box.glyph) >= styles.size()) continue;
            const Style& st = styles[static_cast<std::size_t>(box.glyph)];
            const RichRun& run = *st.run;
            const int size = run.size > 0 ? run.size : text.fontSize();
            const bool bold = run.bold || text.bold();
            const FontFace face = FaceFor(bold);
            // The raster size follows the size on screen, so scaled text stays sharp, while `k`
            // brings the glyph back to its exact own size. Size 20 at 2 pixels per unit wants 40
            // px, is rasterised at 41 and uses k = 20/41.
            const float targetPx = static_cast<float>(size) * p.pxPerUnit;
            if (targetPx < 2.0f) continue;
            const int rasterPx = RasterPx(targetPx);
            const float k = static_cast<float>(size) / static_cast<float>(rasterPx);  // own units per raster pixel
            // A run's colour replaces the text's, but the text's alpha still scales it, and that
            // already contains the tint's alpha. Hence only the tint's rgb is applied on the next
            // line.
            glm::vec4 color = run.color ? glm::vec4(glm::vec3(*run.color), run.color->w * base.w) : base;
            if (run.color) color = glm::vec4(glm::vec3(color) * glm::vec3(tint), color.w);
            const FontMetrics fm = ctx.glyphs.Metrics(face, rasterPx);
            // Centre the font's ascent and descent in the line box.
            const float boxTop = box.box.y + box.box.height;
            const float lineTop = boxTop - (box.box.height - (fm.ascent + fm.descent) * k) * 0.5f;
            if (pass == 0) {
                const char32_t ch = FirstCodePoint(st.glyph);
                const Glyph& g = ctx.glyphs.Get(face, rasterPx, 0, ch);
                if (!g.visible) continue;
                // The shadow falls 5% of the font size down, at least one unit, and 0.3 of that to
                // the right: size 40 moves it 2 down and 0.6 right.
                const float off = std::max(1.0f, static_cast<float>(size) * 0.05f);
                const Rect r{box.box.x + g.offset.x * k + off * 0.3f, lineTop - (g.offset.y + g.size.y) * k - off,
                             g.size.x * k, g.size.y * k};
                AddRect(ctx.quads, p, r, r, ctx.glyphs.texture(), g.uv, glm::vec4(0.16f, 0.08f, 0.24f, color.w * 0.28f),
                        glm::vec4(0.0f), QuadFill{});
                continue;
            }
            const char32_t ch = FirstCodePoint(st.glyph);
            const Glyph& g = ctx.glyphs.Get(face, rasterPx, 0, ch);
            if (g.visible) {
                // Glyph offsets run down from the line top while own space runs up, so the bottom
                // edge is the line top minus offset and height.
                const Rect r{box.box.x + g.offset.x * k, lineTop - (g.offset.y + g.size.y) * k, g.size.x * k, g.size.y * k};
                AddRect(ctx.quads, p, r, r, ctx.glyphs.texture(), g.uv, color, glm::vec4(0.0f), QuadFill{});
            }
            // Outside the visibility test, so the line also runs on under spaces.
            if (run.underline || run.strike) {
                // A sixteenth of the font size, but no thinner than one screen pixel, so the line
                // does not vanish on small text.
                const float thick = std::max(1.0f / p.pxPerUnit, static_cast<float>(size) / 16.0f);
                const float baseline = lineTop - fm.ascent * k;
                // Underlines sit 1.5 thicknesses below the baseline, strikes a third of the ascent
                // above it.
                const float y = run.underline ? baseline - thick * 1.5f : baseline + fm.ascent * k * 0.33f;
                const Rect line{box.box.x, y - thick * 0.5f, box.box.width, thick};
                AddRect(ctx.quads, p, line, line, ctx.atlas.white().texture, ctx.atlas.white().uv, color, glm::vec4(0.0f),
                        QuadFill{});
            }
        }
    }
}

}  // namespace engine
