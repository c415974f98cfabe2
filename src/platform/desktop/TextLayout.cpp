/*
 * Turns a string with inline style tags into positioned glyph quads and underline bars. Parse
 * flattens the text into one styled Span per visible character. LayoutText cuts that list into
 * lines by measuring it against the glyph atlas, then walks the lines again to place quads. Both
 * walks must add advances and kerning in the same way, or the drawn text would not match the
 * widths used for wrapping and alignment. StripRichText uses the same parser and encodes the
 * characters back to UTF-8.
 */
#include "platform/desktop/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// One visible character with its style already resolved. Tags leave no Span, so indices here do
// not match positions in the source text. px is whole pixels, the form passed to the atlas.
struct Span {
    char32_t ch;
    glm::vec4 color;
    FontFace face;
    int px;
    bool underline;
};

// Reads a tag's colour: a lower-case name or # with 3, 6 or 8 hex digits of either case. Returns
// false and leaves out untouched for anything else, which makes Parse show the tag as text.
bool ParseColorValue(std::string v, glm::vec4& out) {
    // A leading quote takes the last character off with it: "red" in quotes, five characters,
    // becomes red. A lone quote becomes empty and is refused below.
    if (!v.empty() && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() >= 2 ? v.size() - 2 : 0);
    static const struct {
        const char* name;
        glm::vec4 c;
    } named[] = {{"white", {1, 1, 1, 1}},        {"black", {0, 0, 0, 1}},   {"red", {1, 0, 0, 1}},
                 {"green", {0, 0.5f, 0, 1}},     {"blue", {0, 0, 1, 1}},    {"yellow", {1, 0.92f, 0.016f, 1}},
                 {"orange", {1, 0.65f, 0, 1}},   {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
                 {"cyan", {0, 1, 1, 1}},         {"magenta", {1, 0, 1, 1}}, {"lime", {0, 1, 0, 1}}};
    for (const auto& n : named)
        if (v == n.name) {
            out = n.c;
            return true;
        }
    if (v.empty() || v[0] != '#') return false;
    const std::string hex = v.substr(1);
    if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return false;
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    auto byte = [&](std::size_t i) { return static_cast<float>(std::strtol(hex.substr(i, 2).c_str(), nullptr, 16)) / 255.0f; };
    if (hex.size() == 3) {
        // A short digit is scaled by 15, so f still reaches 1.0: #f80 gives 1, 0.533, 0 with full
        // alpha.
        auto nib = [&](std::size_t i) { return static_cast<float>(std::strtol(hex.substr(i, 1).c_str(), nullptr, 16)) / 15.0f; };
        out = glm::vec4(nib(0), nib(1), nib(2), 1.0f);
    } else {
        out = glm::vec4(byte(0), byte(2), byte(4), hex.size() == 8 ? byte(6) : 1.0f);
    }
    return true;
}

// Splits rich text into styled characters.
std::vector<Span> Parse(const std::string& text, const TextStyle& style) {
    const std::u32string cps = DecodeUtf8(text);
    std::vector<Span> out;
    out.reserve(cps.size());
    // The bottom entry of both stacks is the style's own value. Closing tags never pop it, so
    // back() is valid however unbalanced the tags are.
    std::vector<glm::vec4> colors{style.color};
    std::vector<int> sizes{static_cast<int>(std::lround(style.px))};
    int bold = 0, underline = 0, link = 0;
    const FontFace base = style.face;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        if (style.richText && cps[i] == U'<') {
            const std::size_t close = cps.find(U'>', i);
            // A tag may hold at most 62 characters between its brackets. Without a close that
            // near, the < is ordinary text, so a stray one cannot swallow a long passage.
            if (close != std::u32string::npos && close - i < 64) {
                std::string tag;
                bool ascii = true;
                for (std::size_t k = i + 1; k < close; ++k) {
                    if (cps[k] > 127) ascii = false;
                    tag.push_back(static_cast<char>(cps[k]));
                }
                // Characters above 127 were cut to one byte in tag, so such a tag must not be
                // matched.
                bool known = ascii;
                if (known) {
                    std::string lower = tag;
                    std::transform(lower.begin(), lower.end(), lower.begin(),
                                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                    glm::vec4 c;
                    if (lower.rfind("color=", 0) == 0 && ParseColorValue(tag.substr(6), c)) {
                        // The tag's alpha is multiplied by the style's, so fading the whole text
                        // fades coloured parts too: 0.5 in the tag under a style at 0.5 gives
                        // 0.25.
                        colors.push_back(glm::vec4(glm::vec3(c), c.w * style.color.w));
                    } else if (lower == "/color") {
                        if (colors.size() > 1) colors.pop_back();
                    } else if (lower == "b") {
                        ++bold;
                    } else if (lower == "/b") {
                        bold = std::max(0, bold - 1);
                    } else if (lower == "i" || lower == "/i") {
                    } else if (lower == "u") {
                        ++underline;
                    } else if (lower == "/u") {
                        underline = std::max(0, underline - 1);
                    } else if (lower.rfind("size=", 0) == 0) {
                        std::string v = tag.substr(5);
                        const bool percent = !v.empty() && v.back() == '%';
                        const double n = std::atof(v.c_str());
                        // A percentage is taken of the style's size, not of an enclosing size tag;
                        // a plain number is scaled by sizeScale. With px 40, 150% gives 60; with
                        // sizeScale 0.5, 30 gives 15.
                        sizes.push_back(static_cast<int>(std::lround(percent ? style.px * n / 100.0 : n * style.sizeScale)));
                    } else if (lower == "/size") {
                        if (sizes.size() > 1) sizes.pop_back();
                    } else if (lower.rfind("link", 0) == 0 && (lower.size() == 4 || lower[4] == '=')) {
                        ++link;
                        // Links share the colour stack with color tags, so the closing tag pops
                        // under the same linkColor condition as this push.
                        if (style.linkColor.w > 0.0f) colors.push_back(style.linkColor);
                    } else if (lower == "/link") {
                        link = std::max(0, link - 1);
                        if (style.linkColor.w > 0.0f && colors.size() > 1) colors.pop_back();
                    } else {
                        known = false;
                    }
                }
                if (known) {
                    // Jumps to the closing bracket, which the loop's increment then passes. An
                    // unknown tag falls through instead: its < is emitted here and the rest
                    // follows character by character.
                    i = close;
                    continue;
                }
            }
        }
        // Bold only replaces the Regular face; text set in another face keeps it inside b tags.
        const FontFace face = bold > 0 && base == FontFace::Regular ? FontFace::Bold : base;
        out.push_back({cps[i], colors.back(), face, sizes.back(), underline > 0 || (link > 0 && style.linkColor.w > 0)});
    }
    return out;
}

}  // namespace

// Tags that Parse does not recognise stay in the result as literal text.
std::string StripRichText(const std::string& text) {
    TextStyle s;
    std::string out;
    for (const Span& sp : Parse(text, s)) {
        char32_t c = sp.ch;
        if (c < 0x80) out.push_back(static_cast<char>(c));
        else if (c < 0x800) {
            // For example U+00E9 becomes c3 a9: the top bits go in the lead byte and the low six
            // in the continuation byte.
            out.push_back(static_cast<char>(0xc0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        } else if (c < 0x10000) {
            out.push_back(static_cast<char>(0xe0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        } else {
            out.push_back(static_cast<char>(0xf0 | (c >> 18)));
            out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        }
    }
    return out;
}

// Positions are relative to the box's top left, with y growing downwards. A box width of zero or
// less turns wrapping off, and result.size is the text's own extent, not the box's. Empty text
// gives an empty result, while text made only of tags still measures one line high.
TextLayoutResult LayoutText(GlyphAtlas& atlas, const std::string& text, const TextStyle& style, glm::vec2 box) {
    TextLayoutResult result;
    if (text.empty()) return result;
    const std::vector<Span> spans = Parse(text, style);
    // The atlas takes whole-pixel outlines, so a thin visible one is raised to 1 (0.3 gives 1)
    // rather than lost; 0 means no outline.
    const int outline = style.outlinePx > 0.0f && style.outlineColor.w > 0.0f
                            ? std::max(1, static_cast<int>(std::lround(style.outlinePx)))
                            : 0;

    // Break into lines: explicit newlines, and word wrap at spaces when a word would cross
    // the box's right edge (a single word longer than the box breaks where it must).
    struct Line {
        // Half-open range: the newline or space a line breaks at belongs to neither line.
        std::size_t begin, end;  // spans
        float width;
        float height;  // tallest size on the line
        float ascent;
    };
    std::vector<Line> lines;
    const bool wrap = style.wrap && box.x > 0.0f;
    std::size_t lineStart = 0;
    float x = 0.0f;
    std::size_t lastSpace = std::string::npos;
    float widthAtSpace = 0.0f;
    char32_t prev = 0;
    // Closes the line from lineStart up to end. It reads lineStart by reference, so call it before
    // moving lineStart on.
    auto finish = [&](std::size_t end, float width) {
        Line l{lineStart, end, width, 0.0f, 0.0f};
        // Looks at one span at least, so a blank line takes its height from its own newline
        // character and keeps the size set by a surrounding tag.
        for (std::size_t k = lineStart; k < std::max(end, lineStart + 1) && k < spans.size(); ++k) {
            const FontMetrics m = atlas.Metrics(spans[k].face, spans[k].px);
            l.height = std::max(l.height, m.lineSkip);
            l.ascent = std::max(l.ascent, m.ascent);
        }
        // No span was left to measure, as after a final newline or in text of tags only: use the
        // style's own metrics.
        if (l.height == 0.0f) {
            const FontMetrics m = atlas.Metrics(style.face, static_cast<int>(std::lround(style.px)));
            l.height = m.lineSkip;
            l.ascent = m.ascent;
        }
        lines.push_back(l);
    };
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Span& s = spans[i];
        if (s.ch == U'\n') {
            finish(i, x);
            lineStart = i + 1;
            x = 0.0f;
            lastSpace = std::string::npos;
            prev = 0;
            continue;
        }
        const Glyph& g = atlas.Get(s.face, s.px, 0, s.ch);
        const float adv = g.advance + atlas.Kerning(s.face, s.px, prev, s.ch);
        if (s.ch == U' ') {
            lastSpace = i;
            // Taken before the space is added, so a line broken here does not count that space in
            // its width.
            widthAtSpace = x;
        }
        // Half a pixel of slack absorbs rounding: in a box of 100, a character ending at 100.4
        // stays and one ending at 101 wraps. Requiring i > lineStart leaves at least one character
        // on each line, even in a box narrower than a glyph. Spaces never start a wrap; they may
        // hang past the edge.
        if (wrap && x + adv > box.x + 0.5f && i > lineStart && s.ch != U' ') {
            // A space at the very start of the line is no use as a break, since it would leave an
            // empty line; the word is split instead.
            if (lastSpace != std::string::npos && lastSpace > lineStart) {
                finish(lastSpace, widthAtSpace);
                lineStart = lastSpace + 1;
                // Re-measure the carried-over part of the word.
                x = 0.0f;
                prev = 0;
                for (std::size_t k = lineStart; k < i; ++k) {
                    const Glyph& gk = atlas.Get(spans[k].face, spans[k].px, 0, spans[k].ch);
                    x += gk.advance + atlas.Kerning(spans[k].face, spans[k].px, prev, spans[k].ch);
                    prev = spans[k].ch;
                }
            } else {
                finish(i, x);
                lineStart = i;
                x = 0.0f;
                prev = 0;
            }
            // The remembered space now lies before the new line and must not be used again.
            lastSpace = std::string::npos;
        }
        // Kerning is looked up again instead of reusing adv, because a wrap may have just reset
        // prev and the first character of a line has no left neighbour.
        x += (prev ? atlas.Kerning(s.face, s.px, prev, s.ch) : 0.0f) + g.advance;
        prev = s.ch;
    }
    // Runs even when nothing is left, so there is at least one line and a trailing newline adds a
    // blank one.
    finish(spans.size(), x);

    float total = 0.0f;
    for (std::size_t li = 0; li < lines.size(); ++li)
        total += li + 1 < lines.size() ? lines[li].height * style.lineSpacing : lines[li].height;
    float width = 0.0f;
    for (const Line& l : lines) width = std::max(width, l.width);
    result.size = glm::vec2(width, total);

    float y = 0.0f;
    // Goes negative when the text is taller than the box, so it overflows equally at both ends:
    // box 100 and text 140 start at -20.
    if (style.vAlign == TextVAlign::Middle) y = (box.y - total) * 0.5f;
    if (style.vAlign == TextVAlign::Bottom) y = box.y - total;
    for (const Line& l : lines) {
        // Trailing spaces do not count towards alignment.
        float lx = 0.0f;
        // Without a box width, lines align against the widest line.
        const float areaW = box.x > 0.0f ? box.x : width;
        if (style.hAlign == TextHAlign::Center) lx = (areaW - l.width) * 0.5f;
        if (style.hAlign == TextHAlign::Right) lx = areaW - l.width;
        float penX = lx;
        char32_t p = 0;
        for (std::size_t i = l.begin; i < l.end && i < spans.size(); ++i) {
            const Span& s = spans[i];
            penX += p ? atlas.Kerning(s.face, s.px, p, s.ch) : 0.0f;
            const FontMetrics m = atlas.Metrics(s.face, s.px);
            // With a line ascent of 30, a character whose ascent is 18 starts 12 lower.
            const float top = y + (l.ascent - m.ascent);  // common baseline for mixed sizes
            const Glyph& g = atlas.Get(s.face, s.px, 0, s.ch);
            // Invisible glyphs such as spaces add no quad but still move the pen and can be
            // underlined.
            if (g.visible) {
                if (style.shadowColor.w > 0.0f)
                    result.glyphs.push_back({glm::vec2(penX, top) + g.offset + style.shadowOffset, g.size, g.uv,
                                             glm::vec4(glm::vec3(style.shadowColor), style.shadowColor.w * s.color.w), 0});
                if (outline > 0) {
                    const Glyph& o = atlas.Get(s.face, s.px, outline, s.ch);
                    if (o.visible)
                        result.glyphs.push_back({glm::vec2(penX, top) + o.offset, o.size, o.uv,
                                                 glm::vec4(glm::vec3(style.outlineColor), style.outlineColor.w * s.color.w), 1});
                }
                result.glyphs.push_back({glm::vec2(penX, top) + g.offset, g.size, g.uv, s.color, 2});
            }
            if (s.underline) {
                // A fourteenth of the size, at least one pixel: 42 gives 3, 10 gives 1. Each
                // character adds its own bar of x, y, width and height, and underlineColors holds
                // its colour at the same index.
                const float thick = std::max(1.0f, static_cast<float>(s.px) / 14.0f);
                result.underlines.push_back(glm::vec4(penX, top + m.ascent + thick * 1.5f, g.advance, thick));
                result.underlineColors.push_back(s.color);
            }
            penX += g.advance;
            p = s.ch;
        }
        y += l.height * style.lineSpacing;
    }
    // Shadows first, then outlines, then fills, so neighbours never cover each other's fill.
    std::stable_sort(result.glyphs.begin(), result.glyphs.end(),
                     [](const LaidGlyph& a, const LaidGlyph& b) { return a.layer < b.layer; });
    return result;
}

}  // namespace engine
