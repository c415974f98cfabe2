#pragma once
// Lays text out into positioned glyphs: word wrap inside a box, horizontal and vertical
// alignment, line spacing, and the rich-text tags the game's texts use (<color=#hex>, <b>,
// <size=N>, <link="id">, <u>); an unknown tag stays visible as written.
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/desktop/GlyphAtlas.h"

namespace engine {

enum class TextHAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
    FontFace face = FontFace::Bold;
    float px = 32.0f;                  // font size in screen pixels
    float sizeScale = 1.0f;            // screen pixels per unit of a <size=N> tag
    glm::vec4 color{1.0f};
    glm::vec4 outlineColor{0.0f};      // alpha 0: no outline
    float outlinePx = 0.0f;
    glm::vec4 shadowColor{0.0f};       // alpha 0: no drop shadow
    glm::vec2 shadowOffset{0.0f, 2.0f};
    TextHAlign hAlign = TextHAlign::Center;
    TextVAlign vAlign = TextVAlign::Middle;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1.0f;
    glm::vec4 linkColor{0.0f};         // alpha 0: links keep the text's colour
};

struct LaidGlyph {
    glm::vec2 position{0.0f};  // top left in pixels from the box's top left, y down
    glm::vec2 size{0.0f};
    glm::vec4 uv{0.0f};
    glm::vec4 color{1.0f};
    int layer = 2;             // 0 shadow, 1 outline, 2 fill: drawn in that order
};

struct TextLayoutResult {
    std::vector<LaidGlyph> glyphs;
    std::vector<glm::vec4> underlines;  // x, y, width, thickness (pixels), colour in `underlineColors`
    std::vector<glm::vec4> underlineColors;
    glm::vec2 size{0.0f};               // extent of the laid text
};

// `box` is the width and height in pixels to wrap and align within (width 0: no wrapping).
TextLayoutResult LayoutText(GlyphAtlas& atlas, const std::string& text, const TextStyle& style, glm::vec2 box);

// The text without its rich-text tags (what a reader sees).
std::string StripRichText(const std::string& text);

}  // namespace engine
