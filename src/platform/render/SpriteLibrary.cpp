/*
 * Keeps pictures by name and fills gaps through an optional painter. Registered and painted
 * pictures both end in Store, which checks them and stamps a version. Find paints a missing name
 * and remembers failures, so a failed name is not retried until the painter is replaced or the
 * name is registered. ReleasePixels empties a redrawable entry but leaves its size, options and
 * version, and Repaint later refills that same entry. A shared flag stops the painter from being
 * entered again while it runs.
 */
#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>

#include "platform/Assert.h"
#include "platform/Log.h"

namespace engine {

const std::vector<std::uint8_t>& SpritePixels::Empty() {
    static const std::vector<std::uint8_t> none;
    return none;
}

const SpriteImage& SpriteLibrary::Store(std::string name, int width, int height, SpritePixels rgba,
                                        const SpriteOptions& options, bool redrawable) const {
    ENGINE_ASSERT(!name.empty(), "SpriteLibrary::Register: give the picture a name");
    ENGINE_ASSERT(width > 0 && height > 0 && width <= 4096 && height <= 4096,
                  "SpriteLibrary::Register: a picture must be 1..4096 pixels on each side");
    // Four bytes per pixel: a 2 by 3 picture needs exactly 24.
    ENGINE_ASSERT(rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u,
                  "SpriteLibrary::Register: the pixel buffer must hold width * height * 4 bytes (RGBA)");
    ENGINE_ASSERT(options.pixelsPerUnit > 0.0f, "SpriteLibrary::Register: pixelsPerUnit must be above 0");
    // The map lookup has to come before the move below, which leaves `name` unspecified. Replacing
    // a picture reuses its entry, so pointers handed out earlier see the new content.
    SpriteImage& s = sprites_[name];
    s.name = std::move(name);
    s.width = width;
    s.height = height;
    s.rgba = std::move(rgba);
    s.options = options;
    // Versions come from the library-wide counter, so they do not repeat: after three
    // registrations, replacing the first picture gives it version 4.
    s.version = ++revision_;
    s.redrawable = redrawable;
    s.released = false;
    return s;
}

const SpriteImage& SpriteLibrary::Register(std::string name, int width, int height, SpritePixels rgba,
                                           SpriteOptions options, bool redrawable) {
    const SpriteImage& s = Store(std::move(name), width, height, std::move(rgba), options, redrawable);
    // Uses the stored name as the key, because the parameter was moved into Store.
    reportedMissing_.erase(s.name);
    cannotDraw_.erase(s.name);
    return s;
}

const SpriteImage& SpriteLibrary::RegisterSolid(std::string name, const glm::vec4& color, int size) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4u);
    const auto channel = [](float v) {
        // Out-of-range values are clamped first, then rounded to nearest: 0.5 gives 127.5 and so
        // 128, and 1.7 gives 255.
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = channel(color.x);
        px[i + 1] = channel(color.y);
        px[i + 2] = channel(color.z);
        px[i + 3] = channel(color.w);
    }
    return Register(std::move(name), size, size, std::move(px));
}

void SpriteLibrary::SetPainter(SpritePainter painter) {
    painter_ = std::move(painter);
    // Failures belong to the old painter. Pictures already stored are kept, whichever painter drew
    // them.
    cannotDraw_.clear();
}

std::optional<PaintedSprite> SpriteLibrary::Paint(std::string_view name) const {
    // A painter that calls Find for another missing name gets null instead of recursing, possibly
    // without end.
    if (!painter_ || painting_) return std::nullopt;
    painting_ = true;
    std::optional<PaintedSprite> painted = painter_(name);
    painting_ = false;
    return painted;
}

const SpriteImage* SpriteLibrary::Find(std::string_view name) const {
    if (auto it = sprites_.find(name); it != sprites_.end()) return &it->second;
    // Without a painter, or while it paints, nothing is drawn and nothing is marked undrawable.
    if (!painter_ || painting_ || name.empty() || cannotDraw_.find(name) != cannotDraw_.end()) return nullptr;
    std::optional<PaintedSprite> painted = Paint(name);
    if (!painted || painted->width <= 0 || painted->height <= 0) {
        // Asked for again every frame by whatever shows it: tried once.
        cannotDraw_.emplace(name);
        return nullptr;
    }
    // Calls Store rather than Register because this method is const and Register also edits the
    // set of reported names, which is not mutable.
    return &Store(std::string(name), painted->width, painted->height, std::move(painted->rgba), painted->options,
                  true);
}

void SpriteLibrary::ReleasePixels(std::string_view name) {
    auto it = sprites_.find(name);
    // Without a painter the pixels could not be made again, so they stay. The released check keeps
    // the listener from hearing of the same release twice.
    if (it == sprites_.end() || !it->second.redrawable || it->second.released || !painter_) return;
    SpriteImage& s = it->second;
    // This local hold keeps the buffer alive for the listener after the entry is emptied. The
    // memory is freed on return unless another holder remains.
    const SpritePixels pixels = std::move(s.rgba);
    s.rgba = SpritePixels();
    s.released = true;
    if (released_) released_(s.name, pixels);
}

const SpriteImage* SpriteLibrary::Repaint(std::string_view name) {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) return nullptr;
    SpriteImage& s = it->second;
    if (!s.released) return &s;
    std::optional<PaintedSprite> painted = Paint(name);
    // Only the pixels are replaced below, so they must fit the stored size. On a mismatch the
    // entry stays released and the next call tries again.
    if (!painted || painted->width != s.width || painted->height != s.height ||
        painted->rgba.size() != static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height) * 4u) {
        Log::Warning("sprite \"" + s.name + "\" cannot be drawn again at " + std::to_string(s.width) + "x" +
                     std::to_string(s.height) + "; drawn as a plain shape");
        return nullptr;
    }
    // The same picture as before: its version stays, so nothing else draws it anew.
    s.rgba = std::move(painted->rgba);
    s.released = false;
    return &s;
}

std::vector<const SpriteImage*> SpriteLibrary::all() const {
    std::vector<const SpriteImage*> out;
    out.reserve(sprites_.size());
    // The pointers lead into the map's own entries, which stay in place when it grows.
    for (const auto& [name, s] : sprites_) out.push_back(&s);
    // The hash map has no useful order, so sorting makes the result repeatable.
    std::sort(out.begin(), out.end(), [](const SpriteImage* a, const SpriteImage* b) { return a->name < b->name; });
    return out;
}

void SpriteLibrary::ReportMissing(std::string_view name) {
    // Has may paint the picture here, so a name the painter can draw is not reported.
    if (name.empty() || Has(name)) return;
    auto [it, fresh] = reportedMissing_.emplace(name);
    if (fresh) Log::Warning("sprite \"" + *it + "\" is not registered; drawn as a plain shape");
}

}  // namespace engine
