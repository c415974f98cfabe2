#include "platform/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>

#include "platform/Assert.h"
#include "platform/Log.h"

namespace engine {

const SpriteImage& SpriteLibrary::Register(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                                           SpriteOptions options) {
    ENGINE_ASSERT(!name.empty(), "SpriteLibrary::Register: give the picture a name");
    ENGINE_ASSERT(width > 0 && height > 0 && width <= 4096 && height <= 4096,
                  "SpriteLibrary::Register: a picture must be 1..4096 pixels on each side");
    ENGINE_ASSERT(rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u,
                  "SpriteLibrary::Register: the pixel buffer must hold width * height * 4 bytes (RGBA)");
    ENGINE_ASSERT(options.pixelsPerUnit > 0.0f, "SpriteLibrary::Register: pixelsPerUnit must be above 0");
    SpriteImage& s = sprites_[name];
    s.name = std::move(name);
    s.width = width;
    s.height = height;
    s.rgba = std::move(rgba);
    s.options = options;
    s.version = ++revision_;
    reportedMissing_.erase(s.name);
    return s;
}

const SpriteImage& SpriteLibrary::RegisterSolid(std::string name, const glm::vec4& color, int size) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4u);
    const auto channel = [](float v) {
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

bool SpriteLibrary::Has(std::string_view name) const { return sprites_.find(name) != sprites_.end(); }

const SpriteImage* SpriteLibrary::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<const SpriteImage*> SpriteLibrary::all() const {
    std::vector<const SpriteImage*> out;
    out.reserve(sprites_.size());
    for (const auto& [name, s] : sprites_) out.push_back(&s);
    std::sort(out.begin(), out.end(), [](const SpriteImage* a, const SpriteImage* b) { return a->name < b->name; });
    return out;
}

void SpriteLibrary::ReportMissing(std::string_view name) {
    if (name.empty() || Has(name)) return;
    auto [it, fresh] = reportedMissing_.emplace(std::string(name), true);
    if (fresh) Log::Warning("sprite \"" + it->first + "\" is not registered; drawn as a plain shape");
}

}  // namespace engine
