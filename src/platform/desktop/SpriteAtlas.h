#pragma once
// GPU pages of the SpriteLibrary's pictures: packed with padding and edge extrusion,
// premultiplied alpha, mipmapped for pictures drawn smaller than their size. A picture added
// or replaced after start is packed into the pages on the next `Sync`. Region 0 of page 0 is
// plain white, so untextured quads share the batch of textured ones.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/ShelfPacker.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

struct AtlasRegion {
    GLuint texture = 0;
    glm::vec4 uv{0.0f};  // u0, v0 (top left), u1, v1 (bottom right)
    int width = 0;       // the picture's pixels
    int height = 0;
    SpriteOptions options;
};

class SpriteAtlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int Padding = 4;

    SpriteAtlas() = default;
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Uploads what the library gained or changed since the last call.
    void Sync(const SpriteLibrary& library);
    // The region of a picture, or null when the name is not packed.
    const AtlasRegion* Find(std::string_view name) const;
    // A white texel block: tint it for plain shapes.
    const AtlasRegion& white() const { return white_; }
    std::size_t pageCount() const { return pages_.size(); }
    void Clear();

private:
    struct Page {
        GLuint texture = 0;
        int size = PageSize;
        ShelfPacker packer;
        bool dirty = false;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct Entry {
        AtlasRegion region;
        std::uint64_t version = 0;
        int page = 0, x = 0, y = 0;
    };

    Page& NewPage(int size);
    bool Pack(const SpriteImage& image, Entry& entry);
    void Upload(Page& page, int x, int y, int w, int h, const std::uint8_t* rgba);
    void EnsureWhite();

    std::vector<Page> pages_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
    AtlasRegion white_;
    std::uint64_t syncedRevision_ = 0;
    const SpriteLibrary* syncedLibrary_ = nullptr;
};

}  // namespace engine
