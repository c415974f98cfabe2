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
//
// Pictures are painted for the 1080x1920 reference canvas. Those drawn on canvases
// (`FindOnCanvas`) are stored at the texel scale the drawable needs (1, 1/2 or 1/4 of their
// pixels, box-filtered on the CPU): on a 540x960 window the full-size level would never be
// sampled. Pictures drawn in the world (`Find`: sprites, textured meshes) keep every pixel,
// since the camera can bring them close. A region keeps the picture's size and its uv
// rectangle covers the whole picture at any scale, so nine-slice borders and fills cut the
// same parts. A change of drawable that needs another scale rebuilds the pages.
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/ShelfPacker.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {

struct AtlasRegion {
    GLuint texture = 0;
    glm::vec4 uv{0.0f};  // u0, v0 (top left), u1, v1 (bottom right)
    int width = 0;       // the picture's pixels (whatever the texels it is stored at)
    int height = 0;
    float texelScale = 1.0f;  // texels per picture pixel: 1, 1/2 or 1/4
    SpriteOptions options;
};

// A picture's premultiplied texels at 1/`factor` of its size (factor 1, 2 or 4): each texel
// is the mean of factor x factor pixels, weighted by their alpha, so a transparent pixel's
// colour never darkens or tints its neighbours. The last column and row repeat to fill a
// block: the result is ceil(w / factor) x ceil(h / factor) texels.
std::vector<std::uint8_t> PremultipliedTexels(const std::uint8_t* rgba, int w, int h, int factor);

class SpriteAtlas {
public:
    // Later pages: PageSize at full texel scale, half as big at 1/2 or less (not under
    // MinPageSize); a bigger picture gets a page of its own.
    static constexpr int PageSize = 1024;
    static constexpr int MinPageSize = 512;
    static constexpr int FirstPageMax = 1024;
    static constexpr int Padding = 4;      // texels around every picture; blocks align to 4 texels
    // Calls of FitDrawable that must ask for a smaller scale before the pages shrink.
    static constexpr int ShrinkAfter = 30;

    // The texel scale of canvas pictures on a drawable of `width` x `height` pixels: the
    // power-of-two fraction (1, 1/2, 1/4) at or just above the largest scale factor a canvas
    // of the reference resolution gets there, whether it fits the width or the height.
    static float CanvasTexelScale(int width, int height);

    SpriteAtlas() = default;
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    // Fits canvas pictures to the drawable's size (call between frames): a bigger scale
    // rebuilds the pages at once, a smaller one once it has been asked for ShrinkAfter calls
    // running (a window dragged about a threshold does not rebuild at every step).
    void FitDrawable(int width, int height);
    float canvasTexelScale() const { return canvasScale_; }
    std::size_t rebuilds() const { return rebuilds_; }

    // Notes what the library gained or changed since the last call (and lets go of the
    // pixels of what it uploads from it).
    void Sync(SpriteLibrary& library);
    // The region of a picture drawn in the world, at full scale (uploading it now if it is
    // new, changed, or stored for canvases only), or null when the library has no picture of
    // that name.
    const AtlasRegion* Find(std::string_view name) { return Lookup(name, true); }
    // The region of a picture drawn on a canvas, at the canvas texel scale (or full, for a
    // picture the world draws too).
    const AtlasRegion* FindOnCanvas(std::string_view name) { return Lookup(name, false); }
    // Uploads waiting pictures for about `budgetSeconds`; returns how many.
    int WarmUp(double budgetSeconds);
    std::size_t pendingCount() const { return pending_.size(); }
    std::size_t uploads() const { return uploads_; }
    // A white texel block: tint it for plain shapes.
    const AtlasRegion& white() const { return white_; }
    const AtlasRegion& dot() const { return dot_; }
    const AtlasRegion& blob() const { return blob_; }
    std::size_t pageCount() const { return pages_.size(); }
    int pageSize(std::size_t page) const { return pages_[page].size; }
    GLuint pageTexture(std::size_t page) const { return pages_[page].texture; }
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

    const AtlasRegion* Lookup(std::string_view name, bool world);
    // The texel scale a picture is stored at: full for one the world draws.
    float ScaleFor(std::string_view name) const;
    Page& NewPage(int size);
    bool Pack(const SpriteImage& image, float scale, const std::vector<std::uint8_t>& texels, Entry& entry);
    const AtlasRegion* Resolve(const SpriteImage& image);
    const AtlasRegion* Upload(const SpriteImage& image);
    // Writes w x h premultiplied texels whose top-left one goes to (x, y) of the page, with
    // their padding (x and y are Padding past a 4-aligned block corner).
    void Upload(Page& page, int x, int y, int w, int h, const std::uint8_t* texels);
    // Lets go of every page, to be built again at the next Sync.
    void DropPages();
    void EnsureBuiltins(std::size_t texelsWanted);
    AtlasRegion PackBuiltin(int w, int h, const std::vector<std::uint8_t>& rgba, bool inset);

    std::vector<Page> pages_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
    AtlasRegion white_, dot_, blob_;
    std::uint64_t syncedRevision_ = 0;
    std::vector<std::string> pending_;
    std::size_t uploads_ = 0;
    SpriteLibrary* syncedLibrary_ = nullptr;
    // Pictures the world has drawn: stored at full scale, on rebuilt pages too.
    std::unordered_set<std::string, Hash, std::equal_to<>> world_;
    float canvasScale_ = 1.0f;
    int shrinkAsked_ = 0;
    std::size_t rebuilds_ = 0;
};

}  // namespace engine
