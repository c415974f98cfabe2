/*
 * Rasterises font glyphs with SDL_ttf into one GL texture page and answers layout questions about
 * them. Get returns a cached glyph or draws it through Rasterise, which packs the cropped coverage
 * into the page and records its texture coordinates. When the page runs out, full_ is set and the
 * next BeginFrame starts a new page, which empties the glyph cache. Advance, Kerning and Metrics
 * keep caches of their own that outlive a page. Init needs a current GL context and must succeed
 * before the rest is used.
 */
#include "platform/desktop/GlyphAtlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/Log.h"

namespace engine {

namespace {

// Indexed by the FontFace value, so the order must match that enum. Entry 0 is the one face Init
// insists on.
constexpr const char* kFaceFiles[kFontFaceCount] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "Comfortaa-Bold.ttf"};

// Packs the face into bits 56-63, the size into 44-55, the outline into 36-43 and the character
// into 0-20. Callers clamp first, so sizes up to 256 and outlines up to 32 fit their fields and do
// not collide.
std::uint64_t GlyphKey(int font, int px, int outline, char32_t ch) {
    return (static_cast<std::uint64_t>(font & 0xff) << 56) | (static_cast<std::uint64_t>(px & 0xfff) << 44) |
           (static_cast<std::uint64_t>(outline & 0xff) << 36) | static_cast<std::uint64_t>(ch & 0x1fffff);
}

int ClampPx(int px) { return std::clamp(px, 4, 256); }

}  // namespace

// Malformed input does not stop decoding: a bad byte becomes U+FFFD and reading resumes at the
// next byte. A text cut off after E2 82 therefore ends in two replacement characters.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length; 0 marks a stray continuation byte or an
        // invalid lead.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload, then each continuation adds six bits. E2 82 AC starts as
        // 2, becomes 0x82, then 0x20AC, the euro sign.
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1f) : len == 3 ? (c & 0x0f) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cc & 0xc0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3f);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(len);
    }
    return out;
}

GlyphAtlas::~GlyphAtlas() { Shutdown(); }

// Fails when SDL_ttf does not start or face 0 is found nowhere; other faces fall back to face 0
// with a warning. After the second kind of failure SDL_ttf stays started until Shutdown.
bool GlyphAtlas::Init(const std::string& fontDir, std::string* error) {
    if (!started_) {
        if (TTF_Init() != 0) {
            if (error) *error = std::string("SDL2_ttf does not start: ") + TTF_GetError();
            return false;
        }
        started_ = true;
    }
    namespace fs = std::filesystem;
    const fs::path systemDejaVu = "/usr/share/fonts/truetype/dejavu";
    for (int i = 0; i < kFontFaceCount; ++i) {
        fs::path p = fs::path(fontDir) / kFaceFiles[i];
        // Only the first two files are looked for in the system directory. An empty path then
        // marks a face as not found.
        if (!fs::exists(p) && i < 2) p = systemDejaVu / kFaceFiles[i];
        paths_[static_cast<std::size_t>(i)] = fs::exists(p) ? p.string() : std::string();
    }
    if (paths_[0].empty()) {
        if (error) *error = "font " + (fs::path(fontDir) / kFaceFiles[0]).string() + " is missing";
        return false;
    }
    for (int i = 1; i < kFontFaceCount; ++i) {
        if (paths_[static_cast<std::size_t>(i)].empty()) {
            Log::Warning(std::string("font ") + kFaceFiles[i] + " is missing from " + fontDir +
                         "; its text uses DejaVu Sans");
            paths_[static_cast<std::size_t>(i)] = paths_[0];
        }
    }
    // Taken after the substitution above, so it is never empty: the bold face, or face 0 in its
    // place.
    fallbackPath_ = paths_[1];
    gl::GenTextures(1, &texture_);
    ResetPage();
    return true;
}

void GlyphAtlas::ResetPage() {
    gl::BindTexture(GL_TEXTURE_2D, texture_);
    // Glyphs keep a blank texel of margin each, written with them, so no clear is needed.
    // The page has the sprite pages' format and sampling (RGBA8, a mip level per sample): a
    // software rasteriser compiles a pipeline per texture format and sampler, ~25 ms each on a
    // first start. Coverage c is stored as (c, c, c, c), premultiplied white as the quad
    // programs expect. Texts are drawn near their raster size, so only level 0 is read; the
    // second level is there for the format's sake, blank (a glyph shrunk below 70% fades).
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pageSize_, pageSize_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(pageSize_ / 2) * static_cast<std::size_t>(pageSize_ / 2) * 4u, 0);
    gl::TexImage2D(GL_TEXTURE_2D, 1, GL_RGBA8, pageSize_ / 2, pageSize_ / 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.data());
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Two levels exist. Without this cap the mipmapped filter would expect a full chain and the
    // texture would count as incomplete.
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    packer_.Reset(pageSize_, pageSize_);
    // Cached glyphs hold coordinates into the old page, so they have to go together with its
    // contents and the packer's state.
    glyphs_.clear();
    full_ = false;
    fresh_ = true;
}

// Call before the frame's texts, since a reset drops the references Get has handed out. Growth
// takes two overflows: the first resets at the same size and sets fresh_, and if the very next
// frame overflows too, the size doubles, say from 1024 to 2048, up to MaxPageSize. A frame that
// fits clears fresh_.
void GlyphAtlas::BeginFrame() {
    if (!full_) {
        fresh_ = false;
        return;
    }
    // The texts of one screen did not fit: a bigger page, so they do not start over every
    // frame. Otherwise the glyphs of earlier screens filled it: the same size holds this one.
    if (fresh_) pageSize_ = std::min(pageSize_ * 2, MaxPageSize);
    ResetPage();
}

void GlyphAtlas::Shutdown() {
    // Open fonts read their glyphs from the mapped files, so they must be closed before the files
    // are unmapped, and both before TTF_Quit.
    for (auto& [face, f] : fonts_) TTF_CloseFont(f.font);
    fonts_.clear();
    for (auto& [path, file] : files_)
        if (file.data) munmap(file.data, file.size);
    files_.clear();
    glyphs_.clear();
    advances_.clear();  // the next Init may open other fonts
    kernings_.clear();
    metrics_.clear();
    if (texture_ && gl::DeleteTextures) gl::DeleteTextures(1, &texture_);
    texture_ = 0;
    if (started_) TTF_Quit();
    started_ = false;
}

// Maps each file once and shares the mapping between the fonts opened from it, which matters when
// a missing face borrows face 0's file.
TTF_Font* GlyphAtlas::Open(const std::string& path, int px) {
    auto it = files_.find(path);
    if (it == files_.end()) {
        MappedFile file;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
            void* p = mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) file = {p, static_cast<std::size_t>(st.st_size)};
        }
        // The mapping stays valid after its descriptor is closed.
        if (fd >= 0) ::close(fd);
        // A failed mapping is stored too, as an empty entry, so later calls go straight to
        // SDL_ttf.
        it = files_.emplace(path, file).first;
    }
    // Where the file does not map, SDL_ttf reads it itself.
    if (!it->second.data) return TTF_OpenFont(path.c_str(), px);
    // The stream refers to the mapped bytes without copying them. The argument 1 below makes
    // SDL_ttf free the stream, but not the memory, which stays with files_.
    SDL_RWops* rw = SDL_RWFromConstMem(it->second.data, static_cast<int>(it->second.size));
    return rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
}

// Keeps one open font per face number and changes its size and outline on demand. The returned
// handle is shared: the next call for the same face may alter it, so use it before asking again.
TTF_Font* GlyphAtlas::Sized(int face, const std::string& path, int px, int outline) {
    auto it = fonts_.find(face);
    if (it == fonts_.end()) {
        TTF_Font* font = Open(path, px);
        if (!font) return nullptr;
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        it = fonts_.emplace(face, OpenFont{font, px, 0}).first;
    }
    OpenFont& f = it->second;
    // Unneeded changes are skipped because SDL_ttf drops its own rendered glyphs whenever the size
    // or outline is set.
    if (f.px != px) {
        if (TTF_SetFontSize(f.font, px) != 0) return nullptr;
        f.px = px;
    }
    if (f.outline != outline) {
        TTF_SetFontOutline(f.font, outline);
        f.outline = outline;
    }
    return f.font;
}

TTF_Font* GlyphAtlas::Font(FontFace face, int px, int outline) {
    const std::size_t f = static_cast<std::size_t>(face);
    TTF_Font* font = Sized(static_cast<int>(face), paths_[f], px, outline);
    if (!font) Log::Error("font " + paths_[f] + " does not open at " + std::to_string(px) + " px: " + TTF_GetError());
    return font;
}

// Uses key -1, apart from the real faces, so a face's font and the fallback can be held at the
// same time, as Get and Advance do.
TTF_Font* GlyphAtlas::FallbackFont(int px, int outline) { return Sized(-1, fallbackPath_, px, outline); }

// Draws one glyph and stores it in the page. The advance is set before anything else can fail, so
// a blank, an unrenderable glyph or one that does not fit still takes its place in the line with
// visible left unset.
Glyph GlyphAtlas::Rasterise(TTF_Font* font, int outline, char32_t ch) {
    Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, ch, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    g.advance = static_cast<float>(advance);
    if (ch == U' ' || ch == U'\t' || ch == U'\u00a0') return g;
    SDL_Surface* raw = TTF_RenderGlyph32_Blended(font, ch, SDL_Color{255, 255, 255, 255});
    if (!raw) return g;
    // Only the coverage is kept: read the alpha byte of the rendered pixels where they
    // have one (SDL_ttf renders 32-bit ARGB), else of a converted copy.
    SDL_Surface* s = raw;
    if (raw->format->BytesPerPixel != 4 || raw->format->Amask == 0) {
        s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(raw);
        if (!s) return g;
    }
    // Finds where alpha sits in memory. For ARGB8888 Ashift is 24, which is byte 3 on a
    // little-endian machine and byte 0 on a big-endian one.
    const int alphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? s->format->Ashift / 8 : 3 - s->format->Ashift / 8;
    // Crop to the inked pixels: the surface is a whole line tall.
    SDL_LockSurface(s);
    const auto* px = static_cast<const std::uint8_t*>(s->pixels) + alphaByte;
    // The bounds start inside out, so a surface without ink leaves x1 at -1, below x0, and takes
    // no room in the page.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (px[y * s->pitch + x * 4] > 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 >= x0) {
        const int w = x1 - x0 + 1, h = y1 - y0 + 1;
        int ax = 0, ay = 0;
        // The two extra texels each way are the margin: ink of 10 by 14 asks for 12 by 16.
        if (!packer_.Place(w + 2, h + 2, ax, ay)) {
            full_ = true;  // starts over next frame; this glyph is skipped for now
        } else {
            const int bw = w + 2, bh = h + 2;  // with a blank margin, so filtering never reads a neighbour
            std::vector<std::uint8_t> block(static_cast<std::size_t>(bw) * static_cast<std::size_t>(bh) * 4u, 0);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // The same coverage goes to all four channels, one texel in from the block's
                    // edge.
                    const std::uint8_t c = px[(y0 + y) * s->pitch + (x0 + x) * 4];
                    const std::size_t at =
                        (static_cast<std::size_t>(y + 1) * static_cast<std::size_t>(bw) + static_cast<std::size_t>(x + 1)) * 4u;
                    for (std::size_t k = 0; k < 4; ++k) block[at + k] = c;
                }
            gl::BindTexture(GL_TEXTURE_2D, texture_);
            gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
            gl::TexSubImage2D(GL_TEXTURE_2D, 0, ax, ay, bw, bh, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
            const float S = static_cast<float>(pageSize_);
            g.visible = true;
            g.size = glm::vec2(static_cast<float>(w), static_cast<float>(h));
            // The pen starts at x = max(0, -minx) of the rendered line; an outline adds its width.
            const float penX = static_cast<float>(std::max(0, -minx) + outline);
            // Turns the ink's place in the surface into one relative to the pen. With minx -2 and
            // no outline penX is 2, so ink at column 0 gets offset -2, left of the pen. Vertically
            // it counts from the top of the line.
            g.offset = glm::vec2(static_cast<float>(x0) - penX, static_cast<float>(y0 - outline));
            // Leaves the margin out. A 10 by 14 glyph whose block sits at (100, 50) covers texels
            // 101 to 111 and 51 to 65, divided by the page size.
            g.uv = glm::vec4(static_cast<float>(ax + 1) / S, static_cast<float>(ay + 1) / S,
                             static_cast<float>(ax + 1 + w) / S, static_cast<float>(ay + 1 + h) / S);
        }
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return g;
}

// Tries the face, then the fallback font, then the face's own box. Size and outline are clamped
// before the key is made, so a request for 300 px shares the 256 px glyph and returns its measures
// unscaled. Use the reference before the next BeginFrame.
const Glyph& GlyphAtlas::Get(FontFace face, int px, int outline, char32_t ch) {
    px = ClampPx(px);
    outline = std::clamp(outline, 0, 32);
    const std::uint64_t key = GlyphKey(static_cast<int>(face), px, outline, ch);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    TTF_Font* font = Font(face, px, outline);
    Glyph g;
    if (font) {
        if (TTF_GlyphIsProvided32(font, ch)) {
            g = Rasterise(font, outline, ch);
        } else if (TTF_Font* fb = FallbackFont(px, outline); fb && TTF_GlyphIsProvided32(fb, ch)) {
            g = Rasterise(fb, outline, ch);
        } else {
            g = Rasterise(font, outline, ch);  // the face's own "missing" box
        }
    }
    // Failures are cached as well, so a glyph skipped on a full page stays invisible until the
    // page is reset, and a font that will not open is not retried for it.
    return glyphs_.emplace(key, g).first->second;
}

// Measures at a whole pixel size and scales to the exact one. At 15.6 px the base is 16 and the
// scale 0.975, so a cached advance of 10 gives 9.75. It follows the same fallback order as Get, so
// widths agree with the glyph drawn.
float GlyphAtlas::Advance(FontFace face, float px, char32_t ch) {
    if (ch == U'\n') return 0.0f;
    const int base = ClampPx(static_cast<int>(std::lround(px)));
    const float scale = px / static_cast<float>(base);
    const std::uint64_t key = GlyphKey(static_cast<int>(face), base, 0, ch);
    if (auto it = advances_.find(key); it != advances_.end()) return it->second * scale;
    // An estimate of 0.55 of the size stands in when the font or its metrics are unavailable.
    float adv = static_cast<float>(base) * 0.55f;
    TTF_Font* font = Font(face, base, 0);
    if (font) {
        TTF_Font* use = font;
        if (!TTF_GlyphIsProvided32(font, ch))
            if (TTF_Font* fb = FallbackFont(base, 0); fb && TTF_GlyphIsProvided32(fb, ch)) use = fb;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, a = 0;
        if (TTF_GlyphMetrics32(use, ch, &minx, &maxx, &miny, &maxy, &a) == 0) adv = static_cast<float>(a);
    }
    // Stored without the scale, because every size that rounds to this base shares the entry.
    advances_.emplace(key, adv);
    return adv * scale;
}

// A prev of 0 means there is no character before this one. The face itself is asked even for
// glyphs drawn from the fallback, and the result is in whole pixels at the clamped size.
float GlyphAtlas::Kerning(FontFace face, int px, char32_t prev, char32_t ch) {
    if (!prev) return 0.0f;
    px = ClampPx(px);
    // Texts are laid out every frame: asked of the font only once a pair and size.
    const std::uint64_t key = (static_cast<std::uint64_t>(static_cast<int>(face) & 0x3) << 62) |
                              (static_cast<std::uint64_t>(px & 0x1ff) << 53) |
                              (static_cast<std::uint64_t>(prev & 0x1fffff) << 32) | static_cast<std::uint64_t>(ch & 0x1fffff);
    if (auto it = kernings_.find(key); it != kernings_.end()) return it->second;
    TTF_Font* font = Font(face, px, 0);
    const float k = font ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, prev, ch)) : 0.0f;
    kernings_.emplace(key, k);
    return k;
}

// When the font does not open, default metrics are returned and not cached, so the next call tries
// again.
FontMetrics GlyphAtlas::Metrics(FontFace face, int px) {
    px = ClampPx(px);
    const std::uint64_t key = GlyphKey(static_cast<int>(face), px, 0, 0);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    FontMetrics m;
    TTF_Font* font = Font(face, px, 0);
    if (!font) return m;
    m.ascent = static_cast<float>(TTF_FontAscent(font));
    // SDL_ttf gives the descent as a negative distance below the baseline; the sign is turned so
    // that it is stored as a positive one.
    m.descent = static_cast<float>(-TTF_FontDescent(font));
    m.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    metrics_.emplace(key, m);
    return m;
}

}  // namespace engine
