#pragma once
// Glyphs rasterised by SDL2_ttf at the exact pixel size they are drawn at (crisp text at any
// canvas scale), packed into one texture as premultiplied white, tinted when drawn. The page
// has the sprite pages' format (so one compiled pipeline samples both) and starts small: a
// page that fills up starts over, at twice the size (up to MaxPageSize) when one frame's
// texts did not fit it. Fonts are the game's
// bundled faces (assets/fonts); a character a face lacks falls back to DejaVu Sans.
#include <array>
#include <cstdint>
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/desktop/GlApi.h"
#include "platform/desktop/ShelfPacker.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontFace : std::uint8_t { Regular = 0, Bold = 1, Display = 2 };
constexpr int kFontFaceCount = 3;

struct Glyph {
    bool visible = false;     // false for blanks (space) and characters no face has
    float advance = 0.0f;     // pen advance in pixels
    glm::vec2 offset{0.0f};   // top left of the bitmap from the pen at the line's top, y down
    glm::vec2 size{0.0f};     // bitmap size in pixels
    glm::vec4 uv{0.0f};       // u0, v0, u1, v1
};

struct FontMetrics {
    float ascent = 0.0f;   // pixels above the baseline
    float descent = 0.0f;  // pixels below (positive)
    float lineSkip = 0.0f; // recommended distance between baselines
};

class GlyphAtlas {
public:
    static constexpr int FirstPageSize = 512;
    static constexpr int MaxPageSize = 2048;

    GlyphAtlas() = default;
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Starts SDL2_ttf and opens the faces from `fontDir` (assets/fonts). False with the
    // missing file named in `error` when not even the regular face opens.
    bool Init(const std::string& fontDir, std::string* error);
    void Shutdown();

    // Pixel sizes are rounded to whole pixels and clamped to 4..256.
    const Glyph& Get(FontFace face, int px, int outline, char32_t ch);
    float Kerning(FontFace face, int px, char32_t prev, char32_t ch);
    // The pen advance of a character without rasterising it (layout and hit-testing); any
    // size, fractional sizes scaled from the nearest whole one.
    float Advance(FontFace face, float px, char32_t ch);
    FontMetrics Metrics(FontFace face, int px);

    GLuint texture() const { return texture_; }
    // Call before drawing a frame: when the page filled up, it starts over, twice as big
    // only when the texts of one frame alone overflowed it (a page that filled with glyphs
    // of screens gone by starts over at its size: sizes and screens change all match long).
    void BeginFrame();
    // A glyph did not fit since BeginFrame (it was left out): draw the frame again.
    bool full() const { return full_; }
    std::size_t glyphCount() const { return glyphs_.size(); }
    int pageSize() const { return pageSize_; }

private:
    struct SizedFont {
        TTF_Font* font = nullptr;
    };
    // A face at a size: every size reads the one mapping of its file (no file reads and
    // seeks per glyph, no copy per size).
    TTF_Font* Open(const std::string& path, int px);
    TTF_Font* Font(FontFace face, int px, int outline);
    TTF_Font* FallbackFont(int px, int outline);
    Glyph Rasterise(TTF_Font* font, int outline, char32_t ch);
    void ResetPage();

    std::array<std::string, kFontFaceCount> paths_;
    std::string fallbackPath_;
    // One open font a face (or -1 for the fallback), set to the size and outline last asked
    // for: a font opened per size would hold its own copy of the face's tables (~100 KiB
    // each in FreeType and HarfBuzz), and a match asks for some thirty sizes.
    struct OpenFont {
        TTF_Font* font = nullptr;
        int px = 0, outline = 0;
    };
    std::map<int, OpenFont> fonts_;
    // The face at that size and outline (the pointer holds them until the next call).
    TTF_Font* Sized(int face, const std::string& path, int px, int outline);
    struct MappedFile {
        void* data = nullptr;
        std::size_t size = 0;
    };
    std::map<std::string, MappedFile> files_;  // by path; unmapped after the fonts close
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, float> advances_;
    std::unordered_map<std::uint64_t, float> kernings_;  // by face, size and the pair
    std::unordered_map<std::uint64_t, FontMetrics> metrics_;
    GLuint texture_ = 0;
    int pageSize_ = FirstPageSize;
    ShelfPacker packer_;
    bool full_ = false;
    bool fresh_ = true;  // started over at the last BeginFrame (or Init): all its glyphs are this frame's
    bool started_ = false;
};

// UTF-8 to code points; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace engine
