#pragma once
// GPU pages of the SpriteLibrary's pictures, uploaded when first drawn (and the rest a few
// at a time between frames, `WarmUp`), so a scene with many pictures starts at once: packed
// with padding and edge extrusion,
// premultiplied alpha, with two mip levels made on the CPU for just the uploaded blocks (a
// software rasteriser would otherwise rebuild the mips of a whole page at every change).
// The first page is sized to the pictures there are at the first sync (up to FirstPageMax). A picture added
// or replaced after start is packed into the pages on the next `Sync`. Page 0 also holds the
// renderer's own pictures: plain white (untextured quads share the batch of textured ones),
// a soft glowing dot (particles) and a soft blob (shadows). Once uploaded, a picture's CPU
// pixels are let go (`SpriteLibrary::ReleasePixels`); a page built again has them repainted.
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
    static constexpr int PageSize = 1024;  // later pages (a bigger picture gets a page of its own)
    static constexpr int MinPageSize = 512;
    static constexpr int FirstPageMax = 1024;
    static constexpr int Padding = 4;      // texels around every picture; blocks align to 4 texels

    SpriteAtlas() = default;
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Notes what the library gained or changed since the last call (and lets go of the
    // pixels of what it uploads from it).
    void Sync(SpriteLibrary& library);
    // The region of a picture (uploading it now if it is new or changed), or null when the
    // library has no picture of that name.
    const AtlasRegion* Find(std::string_view name);
    // Uploads waiting pictures for about `budgetSeconds`; returns how many.
    int WarmUp(double budgetSeconds);
    std::size_t pendingCount() const { return pending_.size(); }
    std::size_t uploads() const { return uploads_; }
    // A white texel block: tint it for plain shapes.
    const AtlasRegion& white() const { return white_; }
    const AtlasRegion& dot() const { return dot_; }
    const AtlasRegion& blob() const { return blob_; }
    std::size_t pageCount() const { return pages_.size(); }
    void Clear();

private:
    struct Page {
        GLuint texture = 0;
        int size = PageSize;
        ShelfPacker packer;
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
    const AtlasRegion* Resolve(const SpriteImage& image);
    const AtlasRegion* Upload(const SpriteImage& image);
    // Writes a picture whose top-left texel goes to (x, y) of the page, with its padding
    // (x and y are Padding past a 4-aligned block corner).
    void Upload(Page& page, int x, int y, int w, int h, const std::uint8_t* rgba);
    void EnsureBuiltins(std::size_t texelsWanted);
    AtlasRegion PackBuiltin(int w, int h, const std::vector<std::uint8_t>& rgba, bool inset);

    std::vector<Page> pages_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
    AtlasRegion white_, dot_, blob_;
    std::uint64_t syncedRevision_ = 0;
    std::vector<std::string> pending_;
    std::size_t uploads_ = 0;
    SpriteLibrary* syncedLibrary_ = nullptr;
};

}  // namespace engine
