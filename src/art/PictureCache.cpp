#include "art/PictureCache.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace art {

namespace {

struct Entry {
    engine::PaintedSprite painted;   // rgba empty once held weakly only
    engine::SpritePixels::Weak weak;  // the buffer while anyone holds it
    bool evictable = false;
};

struct Cache {
    std::mutex lock;
    std::unordered_map<std::string, Entry> pictures;
    std::deque<std::string> evictable;  // oldest first (may name entries let go since)
    std::size_t evictableBytes = 0;     // held strongly
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

// The entry's pixels while anyone holds them.
std::optional<engine::PaintedSprite> Alive(const Entry& e) {
    if (!e.painted.rgba.empty()) return e.painted;
    engine::PaintedSprite p = e.painted;
    p.rgba = e.weak.lock();
    if (p.rgba.empty()) return std::nullopt;
    return p;
}

void HoldWeakly(Cache& c, Entry& e) {
    if (e.painted.rgba.empty()) return;
    if (e.evictable) c.evictableBytes -= e.painted.rgba.size();
    e.painted.rgba = engine::SpritePixels();
}

}  // namespace

std::optional<engine::PaintedSprite> CachedPicture(const std::string& key, const std::function<Image()>& draw,
                                                   const engine::SpriteOptions& options, bool evictable) {
    Cache& c = TheCache();
    {
        std::lock_guard<std::mutex> hold(c.lock);
        if (auto it = c.pictures.find(key); it != c.pictures.end())
            if (std::optional<engine::PaintedSprite> alive = Alive(it->second)) return alive;
    }
    // Drawn outside the lock: drawing takes milliseconds and may itself ask for pictures.
    Image image = draw();
    if (image.empty()) return std::nullopt;
    engine::PaintedSprite painted{image.width, image.height, engine::SpritePixels(std::move(image.rgba)), options};
    std::lock_guard<std::mutex> hold(c.lock);
    auto [it, fresh] = c.pictures.try_emplace(key);
    Entry& e = it->second;
    if (!fresh) {
        // Drawn meanwhile by another thread, or let go by everyone: the living buffer wins.
        if (std::optional<engine::PaintedSprite> alive = Alive(e)) return alive;
    }
    e.painted = painted;
    e.weak = engine::SpritePixels::Weak(painted.rgba);
    e.evictable = evictable;
    if (!evictable) return painted;
    c.evictable.push_back(key);
    c.evictableBytes += painted.rgba.size();
    while (c.evictableBytes > kPictureCacheBudget && c.evictable.size() > 1) {
        const std::string oldKey = std::move(c.evictable.front());
        c.evictable.pop_front();
        auto old = c.pictures.find(oldKey);
        if (old == c.pictures.end() || old->second.painted.rgba.empty()) continue;  // let go already
        if (old->second.painted.rgba.SharesWith(painted.rgba)) continue;  // a stale name of the newest (named at the back)
        HoldWeakly(c, old->second);
        c.pictures.erase(old);
    }
    return painted;
}

void LetGoOfPicture(const engine::SpritePixels& pixels) {
    if (pixels.empty()) return;
    Cache& c = TheCache();
    std::lock_guard<std::mutex> hold(c.lock);
    for (auto& [key, e] : c.pictures)
        if (e.painted.rgba.SharesWith(pixels)) HoldWeakly(c, e);
}

std::size_t PictureCacheBytes() {
    Cache& c = TheCache();
    std::lock_guard<std::mutex> hold(c.lock);
    std::size_t bytes = 0;
    for (const auto& [key, e] : c.pictures) bytes += e.painted.rgba.size();
    return bytes;
}

}  // namespace art
