#pragma once
// Pictures drawn once per process: every engine's sprite library that shows a picture holds
// the same pixel buffer, so a later engine (tests, tools, a second match) looks it up instead
// of drawing it again, and no picture sits in memory twice.
//
// A picture whose pixels a frontend has put on the GPU is only held weakly from then on
// (`LetGoOfPicture`): the window build keeps no CPU copy of what it shows, while headless
// engines (tests, simulations), which upload nothing, keep the whole process's pictures.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "art/Canvas.h"
#include "platform/render/SpriteLibrary.h"

namespace art {

// The picture kept under `key`, drawn by `draw` the first time it is asked for (or again once
// nobody holds it any more). Nothing for a picture `draw` leaves empty (not kept, so a later
// content may draw it). `evictable` pictures (those drawn from content looks) are let go
// oldest first past kPictureCacheBudget; the fixed set is small and always kept.
std::optional<engine::PaintedSprite> CachedPicture(const std::string& key, const std::function<Image()>& draw,
                                                   const engine::SpriteOptions& options, bool evictable);
inline constexpr std::size_t kPictureCacheBudget = 24u << 20;  // bytes of evictable pictures
// The cache holds these pixels weakly from now on: they stay shared while a library holds
// them and are drawn again once nobody does. Nothing for pixels the cache does not hold.
void LetGoOfPicture(const engine::SpritePixels& pixels);
// Bytes the cache holds strongly (pictures nobody else may hold).
std::size_t PictureCacheBytes();

}  // namespace art
