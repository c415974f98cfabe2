#include "platform/desktop/SpriteAtlas.h"

#include <algorithm>

#include "platform/Log.h"

namespace engine {

SpriteAtlas::~SpriteAtlas() { Clear(); }

void SpriteAtlas::Clear() {
    if (gl::DeleteTextures)
        for (Page& p : pages_)
            if (p.texture) gl::DeleteTextures(1, &p.texture);
    pages_.clear();
    entries_.clear();
    white_ = AtlasRegion{};
    syncedRevision_ = 0;
    syncedLibrary_ = nullptr;
}

SpriteAtlas::Page& SpriteAtlas::NewPage(int size) {
    Page& p = pages_.emplace_back();
    p.size = size;
    p.packer.Reset(size, size);
    gl::GenTextures(1, &p.texture);
    gl::BindTexture(GL_TEXTURE_2D, p.texture);
    std::vector<std::uint8_t> clear(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4u, 0);
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Padding of 4 texels keeps two mip levels free of bleeding between neighbours.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 2);
    p.dirty = true;
    return p;
}

void SpriteAtlas::Upload(Page& page, int x, int y, int w, int h, const std::uint8_t* rgba) {
    // Premultiply and extrude the edge texels into the padding, so filtering at the border of
    // a picture never picks up a neighbour or a dark fringe.
    const int pw = w + 2 * Padding, ph = h + 2 * Padding;
    std::vector<std::uint8_t> block(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph) * 4u);
    for (int by = 0; by < ph; ++by) {
        const int sy = std::clamp(by - Padding, 0, h - 1);
        for (int bx = 0; bx < pw; ++bx) {
            const int sx = std::clamp(bx - Padding, 0, w - 1);
            const std::uint8_t* s = rgba + (static_cast<std::size_t>(sy) * static_cast<std::size_t>(w) + static_cast<std::size_t>(sx)) * 4u;
            std::uint8_t* d = block.data() + (static_cast<std::size_t>(by) * static_cast<std::size_t>(pw) + static_cast<std::size_t>(bx)) * 4u;
            const unsigned a = s[3];
            d[0] = static_cast<std::uint8_t>((s[0] * a + 127) / 255);
            d[1] = static_cast<std::uint8_t>((s[1] * a + 127) / 255);
            d[2] = static_cast<std::uint8_t>((s[2] * a + 127) / 255);
            d[3] = static_cast<std::uint8_t>(a);
        }
    }
    gl::BindTexture(GL_TEXTURE_2D, page.texture);
    gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gl::TexSubImage2D(GL_TEXTURE_2D, 0, x - Padding, y - Padding, pw, ph, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
    page.dirty = true;
}

void SpriteAtlas::EnsureWhite() {
    if (white_.texture) return;
    if (pages_.empty()) NewPage(PageSize);
    int x = 0, y = 0;
    pages_[0].packer.Place(8 + 2 * Padding, 8 + 2 * Padding, x, y);
    std::vector<std::uint8_t> px(8 * 8 * 4, 255);
    Upload(pages_[0], x + Padding, y + Padding, 8, 8, px.data());
    const float s = static_cast<float>(pages_[0].size);
    // Sample the middle of the block only: exact white whatever the filtering.
    white_.texture = pages_[0].texture;
    white_.uv = glm::vec4((static_cast<float>(x + Padding) + 3.5f) / s, (static_cast<float>(y + Padding) + 3.5f) / s,
                          (static_cast<float>(x + Padding) + 4.5f) / s, (static_cast<float>(y + Padding) + 4.5f) / s);
    white_.width = white_.height = 8;
}

bool SpriteAtlas::Pack(const SpriteImage& image, Entry& entry) {
    const int w = image.width + 2 * Padding, h = image.height + 2 * Padding;
    int x = 0, y = 0;
    int pageIndex = -1;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].packer.Place(w, h, x, y)) {
            pageIndex = static_cast<int>(i);
            break;
        }
    }
    if (pageIndex < 0) {
        const int size = std::max(PageSize, std::max(w, h));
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

void SpriteAtlas::Sync(const SpriteLibrary& library) {
    EnsureWhite();
    if (syncedLibrary_ == &library && syncedRevision_ == library.revision()) return;
    if (syncedLibrary_ != &library) {
        // Another engine's library: start over rather than mix two sets of pictures.
        Clear();
        EnsureWhite();
    }
    for (const SpriteImage* image : library.all()) {
        auto it = entries_.find(image->name);
        if (it != entries_.end() && it->second.version == image->version) continue;
        Entry& e = entries_[image->name];
        if (it != entries_.end() && e.region.width == image->width && e.region.height == image->height) {
            // Same size: overwrite in place.
            Upload(pages_[static_cast<std::size_t>(e.page)], e.x, e.y, image->width, image->height, image->rgba.data());
            e.version = image->version;
            e.region.options = image->options;
            continue;
        }
        if (!Pack(*image, e)) {
            Log::Warning("sprite \"" + image->name + "\" does not fit a texture page; drawn as a plain shape");
            entries_.erase(image->name);
        }
    }
    for (Page& p : pages_) {
        if (!p.dirty) continue;
        gl::BindTexture(GL_TEXTURE_2D, p.texture);
        gl::GenerateMipmap(GL_TEXTURE_2D);
        p.dirty = false;
    }
    syncedLibrary_ = &library;
    syncedRevision_ = library.revision();
}

const AtlasRegion* SpriteAtlas::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second.region;
}

}  // namespace engine
