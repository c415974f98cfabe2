#include "platform/desktop/SpriteAtlas.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/Log.h"

namespace engine {

SpriteAtlas::~SpriteAtlas() { Clear(); }

void SpriteAtlas::Clear() {
    if (gl::DeleteTextures)
        for (Page& p : pages_)
            if (p.texture) gl::DeleteTextures(1, &p.texture);
    pages_.clear();
    entries_.clear();
    white_ = dot_ = blob_ = AtlasRegion{};
    pending_.clear();
    syncedRevision_ = 0;
    syncedLibrary_ = nullptr;
}

namespace {

constexpr int kMipLevels = 3;  // level 0 and two smaller ones: enough for pictures shown at a quarter size

int Align4(int v) { return (v + 3) & ~3; }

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

void SpriteAtlas::Upload(Page& page, int x, int y, int w, int h, const std::uint8_t* rgba) {
    // Premultiply and extrude the edge texels into the padding (and the alignment slack),
    // so filtering at the border of a picture never picks up a neighbour or a dark fringe.
    const int bw = Align4(w + 2 * Padding), bh = Align4(h + 2 * Padding);
    const std::size_t rowBytes = static_cast<std::size_t>(bw) * 4u;
    std::vector<std::uint8_t> block(rowBytes * static_cast<std::size_t>(bh));
    // Each source row once, premultiplied, with its end texels repeated sideways; the rows
    // of the padding above and below are copies of the first and the last.
    for (int ty = 0; ty < h; ++ty) {
        const std::uint8_t* s = rgba + static_cast<std::size_t>(ty) * static_cast<std::size_t>(w) * 4u;
        std::uint8_t* row = block.data() + static_cast<std::size_t>(ty + Padding) * rowBytes;
        std::uint8_t* d = row + static_cast<std::size_t>(Padding) * 4u;
        for (int tx = 0; tx < w; ++tx, s += 4, d += 4) {
            const unsigned a = s[3];
            d[0] = static_cast<std::uint8_t>((s[0] * a + 127) / 255);
            d[1] = static_cast<std::uint8_t>((s[1] * a + 127) / 255);
            d[2] = static_cast<std::uint8_t>((s[2] * a + 127) / 255);
            d[3] = static_cast<std::uint8_t>(a);
        }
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
    Upload(pages_[0], x + Padding, y + Padding, w, h, rgba.data());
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

bool SpriteAtlas::Pack(const SpriteImage& image, Entry& entry) {
    const int w = Align4(image.width + 2 * Padding), h = Align4(image.height + 2 * Padding);
    int x = 0, y = 0;
    int pageIndex = -1;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].packer.Place(w, h, x, y)) {
            pageIndex = static_cast<int>(i);
            break;
        }
    }
    if (pageIndex < 0) {
        const int size = std::max(PageSize, std::max(w, h));  // a picture too big for a page gets its own
        NewPage(size);
        pageIndex = static_cast<int>(pages_.size()) - 1;
        if (!pages_.back().packer.Place(w, h, x, y)) return false;
    }
    Page& page = pages_[static_cast<std::size_t>(pageIndex)];
    Upload(page, x + Padding, y + Padding, image.width, image.height, image.rgba.data());
    const float s = static_cast<float>(page.size);
    entry.page = pageIndex;
    entry.x = x + Padding;
    entry.y = y + Padding;
    entry.version = image.version;
    entry.region.texture = page.texture;
    entry.region.uv = glm::vec4(static_cast<float>(entry.x) / s, static_cast<float>(entry.y) / s,
                                static_cast<float>(entry.x + image.width) / s,
                                static_cast<float>(entry.y + image.height) / s);
    entry.region.width = image.width;
    entry.region.height = image.height;
    entry.region.options = image.options;
    return true;
}

void SpriteAtlas::Sync(SpriteLibrary& library) {
    if (syncedLibrary_ == &library && syncedRevision_ == library.revision() && white_.texture) return;
    if (syncedLibrary_ && syncedLibrary_ != &library) Clear();  // another engine's pictures: start over
    if (!white_.texture) {
        std::size_t texels = 96 * 96 * 2;  // the renderer's own pictures
        for (const SpriteImage* image : library.all())
            texels += static_cast<std::size_t>(Align4(image->width + 2 * Padding)) *
                      static_cast<std::size_t>(Align4(image->height + 2 * Padding));
        EnsureBuiltins(texels);
    }
    // New and replaced pictures wait until they are first drawn (or warmed up).
    for (const SpriteImage* image : library.all()) {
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

const AtlasRegion* SpriteAtlas::Upload(const SpriteImage& shown) {
    const SpriteImage* painted = &shown;
    if (shown.released) {
        // Uploaded before into a page that is gone: drawn again for this one.
        painted = syncedLibrary_->Repaint(shown.name);
        if (!painted) return nullptr;
    }
    const SpriteImage& image = *painted;
    auto it = entries_.find(image.name);
    if (it != entries_.end() && it->second.version == image.version) return &it->second.region;
    if (it != entries_.end() && it->second.region.width == image.width && it->second.region.height == image.height) {
        // Replaced by a picture of the same size: overwrite in place.
        Entry& e = it->second;
        Upload(pages_[static_cast<std::size_t>(e.page)], e.x, e.y, image.width, image.height, image.rgba.data());
        e.version = image.version;
        e.region.options = image.options;
        ++uploads_;
        return &e.region;
    }
    Entry& e = entries_[image.name];
    if (!Pack(image, e)) {
        Log::Warning("sprite \"" + image.name + "\" does not fit a texture page; drawn as a plain shape");
        entries_.erase(image.name);
        return nullptr;
    }
    ++uploads_;
    return &e.region;
}

const AtlasRegion* SpriteAtlas::Find(std::string_view name) {
    auto it = entries_.find(name);
    const SpriteImage* image = syncedLibrary_ ? syncedLibrary_->Find(name) : nullptr;
    if (!image) return it == entries_.end() ? nullptr : &it->second.region;
    if (it != entries_.end() && it->second.version == image->version) return &it->second.region;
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
