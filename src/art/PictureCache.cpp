#include "art/PictureCache.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace art {

namespace {

struct Cache {
    std::mutex lock;
    std::unordered_map<std::string, engine::PaintedSprite> pictures;
    std::deque<std::string> evictable;  // oldest first
    std::size_t evictableBytes = 0;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

std::optional<engine::PaintedSprite> CachedPicture(const std::string& key, const std::function<Image()>& draw,
                                                   const engine::SpriteOptions& options, bool evictable) {
    Cache& c = TheCache();
    {
        std::lock_guard<std::mutex> hold(c.lock);
        if (auto it = c.pictures.find(key); it != c.pictures.end()) return it->second;
    }
    // Drawn outside the lock: drawing takes milliseconds and may itself ask for pictures.
    Image image = draw();
    if (image.empty()) return std::nullopt;
    engine::PaintedSprite painted{image.width, image.height, engine::SpritePixels(std::move(image.rgba)), options};
    std::lock_guard<std::mutex> hold(c.lock);
    auto [it, fresh] = c.pictures.emplace(key, painted);
    if (!fresh || !evictable) return it->second;
    c.evictable.push_back(key);
    c.evictableBytes += painted.rgba.size();
    while (c.evictableBytes > kPictureCacheBudget && c.evictable.size() > 1) {
        auto old = c.pictures.find(c.evictable.front());
        c.evictableBytes -= old->second.rgba.size();
        c.pictures.erase(old);
        c.evictable.pop_front();
    }
    return painted;
}

std::size_t PictureCacheBytes() {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> hold(c.lock);
    std::size_t bytes = 0;
    for (const auto& [key, p] : c.pictures) bytes += p.rgba.size();
    return bytes;
}

void ClearPictureCache() {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> hold(c.lock);
    c.pictures.clear();
    c.evictable.clear();
    c.evictableBytes = 0;
}

}  // namespace art
