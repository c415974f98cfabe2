#include "platform/desktop/SpriteAtlas.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/Log.h"
#include "platform/ui/Canvas.h"

namespace engine {

SpriteAtlas::~SpriteAtlas() { Clear(); }

void SpriteAtlas::DropPages() {
    if (gl::DeleteTextures)
        for (Page& p : pages_)
            if (p.texture) gl::DeleteTextures(1, &p.texture);
    pages_.clear();
    entries_.clear();
    white_ = dot_ = blob_ = AtlasRegion{};
    pending_.clear();
    syncedRevision_ = 0;
}

void SpriteAtlas::Clear() {
    DropPages();
    world_.clear();
    syncedLibrary_ = nullptr;
}

float SpriteAtlas::CanvasTexelScale(int width, int height) {
    // A canvas's scale factor blends those of its width and height (in log space): it never
    // passes the larger one.
    const float need = std::max(static_cast<float>(width) / Canvas::kReferenceResolution.x,
                                static_cast<float>(height) / Canvas::kReferenceResolution.y);
    float scale = 1.0f;
    for (int i = 0; i < 2 && scale * 0.5f >= need * 0.999f; ++i) scale *= 0.5f;
    return scale;
}

void SpriteAtlas::FitDrawable(int width, int height) {
    const float want = CanvasTexelScale(width, height);
    if (want == canvasScale_) {
        shrinkAsked_ = 0;
        return;
    }
    // Smaller texels only save memory: wait until the drawable has settled.
    if (want < canvasScale_ && !pages_.empty() && ++shrinkAsked_ < ShrinkAfter) return;
    shrinkAsked_ = 0;
    canvasScale_ = want;
    if (pages_.empty()) return;
    // Built again at the next Sync: what is drawn is uploaded then, at the new scale (repainted
    // if its pixels were let go), and the rest waits as at start.
    DropPages();
    ++rebuilds_;
}

namespace {

constexpr int kMipLevels = 3;  // level 0 and two smaller ones: enough for pictures shown at a quarter size

int Align4(int v) { return (v + 3) & ~3; }

// Texels that hold `pixels` of a picture at a texel scale of 1, 1/2 or 1/4.
int TexelsFor(int pixels, float scale) {
    const int factor = static_cast<int>(std::lround(1.0f / scale));
    return (pixels + factor - 1) / factor;
}

// One mip level from the one above: a 2x2 box filter of premultiplied texels.
std::vector<std::uint8_t> Half(const std::vector<std::uint8_t>& src, int w, int h) {
    const std::size_t hw = static_cast<std::size_t>(w / 2), hh = static_cast<std::size_t>(h / 2);
    const std::size_t srcRow = static_cast<std::size_t>(w) * 4u;
    std::vector<std::uint8_t> out(hw * hh * 4u);
    for (std::size_t y = 0; y < hh; ++y) {
        const std::uint8_t* a = src.data() + 2 * y * srcRow;
        const std::uint8_t* b = a + srcRow;
        std::uint8_t* d = out.data() + y * hw * 4u;
        for (std::size_t i = 0; i < hw * 4u; ++i) {
            const std::size_t x = (i / 4u) * 8u + i % 4u;  // channel of the left texel of the pair
            d[i] = static_cast<std::uint8_t>((a[x] + a[x + 4] + b[x] + b[x + 4] + 2u) / 4u);
        }
    }
    return out;
}

}  // namespace

std::vector<std::uint8_t> PremultipliedTexels(const std::uint8_t* rgba, int w, int h, int factor) {
    ENGINE_ASSERT(factor == 1 || factor == 2 || factor == 4, "PremultipliedTexels: the factor is 1, 2 or 4");
    const int tw = (w + factor - 1) / factor, th = (h + factor - 1) / factor;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(tw) * static_cast<std::size_t>(th) * 4u);
    const unsigned n = static_cast<unsigned>(factor * factor);
    std::uint8_t* d = out.data();
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx, d += 4) {
            // Sums of colour times alpha and of alpha; pixels past the edge repeat the last.
            unsigned ca[3] = {0, 0, 0}, a = 0;
            for (int j = 0; j < factor; ++j) {
                const int sy = std::min(ty * factor + j, h - 1);
                for (int i = 0; i < factor; ++i) {
                    const int sx = std::min(tx * factor + i, w - 1);
                    const std::uint8_t* s = rgba + (static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) +
                                                    static_cast<std::size_t>(sx)) * 4u;
                    ca[0] += s[0] * s[3u];
                    ca[1] += s[1] * s[3u];
                    ca[2] += s[2] * s[3u];
                    a += s[3];
                }
            }
            const unsigned den = 255u * n;
            for (int c = 0; c < 3; ++c) d[c] = static_cast<std::uint8_t>((ca[c] + den / 2u) / den);
            d[3] = static_cast<std::uint8_t>((a + n / 2u) / n);
        }
    return out;
}

SpriteAtlas::Page& SpriteAtlas::NewPage(int size) {
    Page& p = pages_.emplace_back();
    p.size = size;
    p.packer.Reset(size, size);
    gl::GenTextures(1, &p.texture);
    gl::BindTexture(GL_TEXTURE_2D, p.texture);
    // No initial contents: every texel that is ever sampled is written by an upload.
    for (int level = 0; level < kMipLevels; ++level)
        gl::TexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size >> level, size >> level, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // One mip level per sample (not two blended): half the texel reads on a software rasteriser.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kMipLevels - 1);
    return p;
}

void SpriteAtlas::Upload(Page& page, int x, int y, int w, int h, const std::uint8_t* texels) {
    // Extrude the edge texels into the padding (and the alignment slack), so filtering at
    // the border of a picture never picks up a neighbour or a dark fringe.
    const int bw = Align4(w + 2 * Padding), bh = Align4(h + 2 * Padding);
    const std::size_t rowBytes = static_cast<std::size_t>(bw) * 4u;
    std::vector<std::uint8_t> block(rowBytes * static_cast<std::size_t>(bh));
    // Each source row once, with its end texels repeated sideways; the rows of the padding
    // above and below are copies of the first and the last.
    for (int ty = 0; ty < h; ++ty) {
        const std::uint8_t* s = texels + static_cast<std::size_t>(ty) * static_cast<std::size_t>(w) * 4u;
        std::uint8_t* row = block.data() + static_cast<std::size_t>(ty + Padding) * rowBytes;
        std::copy_n(s, static_cast<std::size_t>(w) * 4u, row + static_cast<std::size_t>(Padding) * 4u);
        const std::uint8_t* first = row + static_cast<std::size_t>(Padding) * 4u;
        const std::uint8_t* last = row + static_cast<std::size_t>(Padding + w - 1) * 4u;
        for (int tx = 0; tx < Padding; ++tx) std::copy_n(first, 4, row + static_cast<std::size_t>(tx) * 4u);
        for (int tx = Padding + w; tx < bw; ++tx) std::copy_n(last, 4, row + static_cast<std::size_t>(tx) * 4u);
    }
    for (int ty = 0; ty < Padding; ++ty)
        std::copy_n(block.data() + static_cast<std::size_t>(Padding) * rowBytes, rowBytes,
                    block.data() + static_cast<std::size_t>(ty) * rowBytes);
    for (int ty = Padding + h; ty < bh; ++ty)
        std::copy_n(block.data() + static_cast<std::size_t>(Padding + h - 1) * rowBytes, rowBytes,
                    block.data() + static_cast<std::size_t>(ty) * rowBytes);
    gl::BindTexture(GL_TEXTURE_2D, page.texture);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int lx = x - Padding, ly = y - Padding, lw = bw, lh = bh;
    for (int level = 0; level < kMipLevels; ++level) {
        if (level > 0) {
            block = Half(block, lw, lh);
            lx /= 2;
            ly /= 2;
            lw /= 2;
            lh /= 2;
        }
        gl::TexSubImage2D(GL_TEXTURE_2D, level, lx, ly, lw, lh, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
    }
}

AtlasRegion SpriteAtlas::PackBuiltin(int w, int h, const std::vector<std::uint8_t>& rgba, bool inset) {
    int x = 0, y = 0;
    pages_[0].packer.Place(Align4(w + 2 * Padding), Align4(h + 2 * Padding), x, y);
    Upload(pages_[0], x + Padding, y + Padding, w, h, PremultipliedTexels(rgba.data(), w, h, 1).data());
    const float s = static_cast<float>(pages_[0].size);
    AtlasRegion r;
    r.texture = pages_[0].texture;
    const float px = static_cast<float>(x + Padding), py = static_cast<float>(y + Padding);
    // The white block is sampled in its middle only: exact white whatever the filtering.
    const float in = inset ? 3.5f : 0.0f;
    r.uv = glm::vec4((px + in) / s, (py + in) / s, (px + static_cast<float>(w) - in) / s, (py + static_cast<float>(h) - in) / s);
    r.width = w;
    r.height = h;
    return r;
}

void SpriteAtlas::EnsureBuiltins(std::size_t texelsWanted) {
    if (white_.texture) return;
    if (pages_.empty()) {
        // The first page fits what the library holds now (with room to spare), up to
        // FirstPageMax: small scenes keep a small texture, and a big one starts at once (a
        // page costs its size in memory clearing); later pages come as pictures need them.
        int size = MinPageSize;
        while (size < FirstPageMax &&
               static_cast<std::size_t>(size) * static_cast<std::size_t>(size) < texelsWanted * 3 / 2)
            size *= 2;
        NewPage(size);
    }
    white_ = PackBuiltin(8, 8, std::vector<std::uint8_t>(8 * 8 * 4, 255), true);
    const int n = 64;
    std::vector<std::uint8_t> dot(static_cast<std::size_t>(n * n * 4)), blob(dot.size());
    const auto smooth = [](float e0, float e1, float x) {
        const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
        return t * t * (3.0f - 2.0f * t);
    };
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2.0f - 1.0f, dy = (static_cast<float>(y) + 0.5f) / n * 2.0f - 1.0f;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float e = std::clamp(1.0f - d, 0.0f, 1.0f);
            // A glowing dot: a bright core in a soft halo.
            const float a1 = std::min(1.0f, e * e * (0.6f + 0.4f * e) + (1.0f - smooth(0.0f, 0.45f, d)) * 0.5f);
            // A shadow blob: dense in the middle, nothing at the rim.
            const float b = 1.0f - smooth(0.15f, 1.0f, d);
            const std::size_t i = static_cast<std::size_t>((y * n + x) * 4);
            dot[i] = dot[i + 1] = dot[i + 2] = blob[i] = blob[i + 1] = blob[i + 2] = 255;
            dot[i + 3] = static_cast<std::uint8_t>(std::lround(a1 * 255.0f));
            blob[i + 3] = static_cast<std::uint8_t>(std::lround(b * b * 255.0f));
        }
    dot_ = PackBuiltin(n, n, dot, false);
    blob_ = PackBuiltin(n, n, blob, false);
}

bool SpriteAtlas::Pack(const SpriteImage& image, float scale, const std::vector<std::uint8_t>& texels, Entry& entry) {
    const int tw = TexelsFor(image.width, scale), th = TexelsFor(image.height, scale);
    const int w = Align4(tw + 2 * Padding), h = Align4(th + 2 * Padding);
    int x = 0, y = 0;
    int pageIndex = -1;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].packer.Place(w, h, x, y)) {
            pageIndex = static_cast<int>(i);
            break;
        }
    }
    if (pageIndex < 0) {
        // Later pages shrink with the canvas texels; a picture too big for one gets its own.
        int size = PageSize;
        while (size > MinPageSize && static_cast<float>(size) * 0.5f >= static_cast<float>(PageSize) * canvasScale_)
            size /= 2;
        NewPage(std::max(size, std::max(w, h)));
        pageIndex = static_cast<int>(pages_.size()) - 1;
        if (!pages_.back().packer.Place(w, h, x, y)) return false;
    }
    Page& page = pages_[static_cast<std::size_t>(pageIndex)];
    Upload(page, x + Padding, y + Padding, tw, th, texels.data());
    const float s = static_cast<float>(page.size);
    entry.page = pageIndex;
    entry.x = x + Padding;
    entry.y = y + Padding;
    entry.version = image.version;
    entry.region.texture = page.texture;
    // The whole picture, in texels (a fraction of the last texel for a size the scale does
    // not divide: it holds the repeated edge).
    entry.region.uv = glm::vec4(static_cast<float>(entry.x) / s, static_cast<float>(entry.y) / s,
                                (static_cast<float>(entry.x) + static_cast<float>(image.width) * scale) / s,
                                (static_cast<float>(entry.y) + static_cast<float>(image.height) * scale) / s);
    entry.region.width = image.width;
    entry.region.height = image.height;
    entry.region.texelScale = scale;
    entry.region.options = image.options;
    return true;
}

void SpriteAtlas::Sync(SpriteLibrary& library) {
    if (syncedLibrary_ == &library && syncedRevision_ == library.revision() && white_.texture) return;
    if (syncedLibrary_ && syncedLibrary_ != &library) Clear();  // another engine's pictures: start over
    if (!white_.texture) {
        std::size_t texels = 96 * 96 * 2;  // the renderer's own pictures
        for (const SpriteImage* image : library.all()) {
            const float scale = ScaleFor(image->name);
            texels += static_cast<std::size_t>(Align4(TexelsFor(image->width, scale) + 2 * Padding)) *
                      static_cast<std::size_t>(Align4(TexelsFor(image->height, scale) + 2 * Padding));
        }
        EnsureBuiltins(texels);
    }
    // New and replaced pictures wait until they are first drawn (or warmed up). Those whose
    // pixels were let go were shown before the pages were built again: repainted only when
    // drawn again. The list is made anew from the whole library, so a picture waits once
    // however many changes it waited through.
    pending_.clear();
    for (const SpriteImage* image : library.all()) {
        if (image->released) continue;
        auto it = entries_.find(image->name);
        if (it != entries_.end() && it->second.version == image->version) continue;
        pending_.push_back(image->name);
    }
    syncedLibrary_ = &library;
    syncedRevision_ = library.revision();
}

const AtlasRegion* SpriteAtlas::Resolve(const SpriteImage& image) {
    const AtlasRegion* region = Upload(image);
    // The GPU copy is the one that is drawn: the library need not keep the pixels.
    if (region) syncedLibrary_->ReleasePixels(image.name);
    return region;
}

float SpriteAtlas::ScaleFor(std::string_view name) const {
    return world_.find(name) != world_.end() ? 1.0f : canvasScale_;
}

const AtlasRegion* SpriteAtlas::Upload(const SpriteImage& shown) {
    const float scale = ScaleFor(shown.name);
    auto it = entries_.find(shown.name);
    if (it != entries_.end() && it->second.version == shown.version && it->second.region.texelScale >= scale)
        return &it->second.region;
    const SpriteImage* painted = &shown;
    if (shown.released) {
        // Uploaded before into a page that is gone, or at a smaller scale: drawn again.
        painted = syncedLibrary_->Repaint(shown.name);
        if (!painted) return nullptr;
    }
    const SpriteImage& image = *painted;
    const std::vector<std::uint8_t> texels =
        PremultipliedTexels(image.rgba.data(), image.width, image.height, static_cast<int>(std::lround(1.0f / scale)));
    if (it != entries_.end() && it->second.region.width == image.width && it->second.region.height == image.height &&
        it->second.region.texelScale == scale) {
        // Replaced by a picture of the same size: overwrite in place.
        Entry& e = it->second;
        Upload(pages_[static_cast<std::size_t>(e.page)], e.x, e.y, TexelsFor(image.width, scale),
               TexelsFor(image.height, scale), texels.data());
        e.version = image.version;
        e.region.options = image.options;
        ++uploads_;
        return &e.region;
    }
    // New, resized, or wanted at a bigger scale (the smaller block stays unused).
    Entry& e = entries_[image.name];
    if (!Pack(image, scale, texels, e)) {
        Log::Warning("sprite \"" + image.name + "\" does not fit a texture page; drawn as a plain shape");
        entries_.erase(image.name);
        return nullptr;
    }
    ++uploads_;
    return &e.region;
}

const AtlasRegion* SpriteAtlas::Lookup(std::string_view name, bool world) {
    auto it = entries_.find(name);
    const SpriteImage* image = syncedLibrary_ ? syncedLibrary_->Find(name) : nullptr;
    if (!image) return it == entries_.end() ? nullptr : &it->second.region;
    if (it != entries_.end() && it->second.version == image->version && (!world || it->second.region.texelScale == 1.0f))
        return &it->second.region;
    if (world && world_.find(name) == world_.end()) world_.emplace(name);
    return Resolve(*image);
}

int SpriteAtlas::WarmUp(double budgetSeconds) {
    if (!syncedLibrary_ || pending_.empty()) return 0;
    const auto start = std::chrono::steady_clock::now();
    int done = 0;
    while (!pending_.empty()) {
        const std::string name = std::move(pending_.back());
        pending_.pop_back();
        if (const SpriteImage* image = syncedLibrary_->Find(name)) {
            Resolve(*image);
            ++done;
        }
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= budgetSeconds) break;
    }
    return done;
}

}  // namespace engine
