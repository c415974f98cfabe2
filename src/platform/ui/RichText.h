#pragma once
// The rich-text tags of UI texts: <b>, <i>, <u>, <s>, <color=#RRGGBB[AA]> (or a colour
// name), <size=N> and <link="id"> (or <link=id>), each closed by </name>. Anything else in
// angle brackets is plain text. Glyphs are UTF-8 code points.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"

namespace engine {

// A run of glyphs with one style.
struct RichRun {
    std::string text;
    std::optional<Color> color;  // none: the element's colour
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int size = 0;        // 0: the element's font size
    int link = -1;       // index into the links, -1 outside any link
    int firstGlyph = 0;  // index of the run's first glyph in the visible text
};

struct TextLinkInfo {
    std::string id;
    std::string text;  // the link's visible text
    int firstGlyph = 0;
    int glyphCount = 0;
};

struct ParsedRichText {
    std::string visible;  // the text without tags
    std::vector<RichRun> runs;
    std::vector<TextLinkInfo> links;
    int glyphCount = 0;
};

// With `richText` off every character is plain text (one run).
ParsedRichText ParseRichText(std::string_view source, bool richText = true);
int CountGlyphs(std::string_view source, bool richText = true);
// The first `glyphs` visible glyphs of `source`, every tag before them kept whole and the
// tags still open closed after them (typing a text out letter by letter).
std::string RevealRichText(std::string_view source, int glyphs, bool richText = true);
// Splits UTF-8 text into code points (each a string view into `text`).
std::vector<std::string_view> SplitGlyphs(std::string_view text);

}  // namespace engine
