/*
 * Lays text out as one box per glyph and finds the link under a point. LayoutGlyphs() takes the
 * styled runs from parsed(), measures them, breaks them into lines and places those by the
 * alignment; FindLinkAt() repeats that layout on each call that has links to test. Only the parse
 * is cached.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace engine {

const ParsedRichText& Text::parsed() const {
    // Comparing with the inputs of the last parse spares the setters from invalidating anything.
    // parsedOnce_ forces the first parse even when the text is empty and so equals the initial
    // parsedFrom_.
    if (!parsedOnce_ || parsedFrom_ != text_ || parsedRich_ != richText_) {
        parsed_ = ParseRichText(text_, richText_);
        parsedFrom_ = text_;
        parsedRich_ = richText_;
        parsedOnce_ = true;
    }
    return parsed_;
}

std::vector<GlyphBox> Text::LayoutGlyphs() const {
    const ParsedRichText& p = parsed();
    const RectTransform* rt = rectTransform();
    const Rect area = rt ? rt->rect() : Rect{};
    const TextMetrics& metrics = gameObject().scene().engine().system<UiSystem>().textMetrics();

    struct G {
        std::string_view text;
        float advance;
        float height;
        int link;
    };
    std::vector<G> glyphs;
    glyphs.reserve(static_cast<std::size_t>(p.glyphCount));
    for (const RichRun& run : p.runs) {
        const int size = run.size > 0 ? run.size : fontSize_;
        const bool b = run.bold || bold_;
        // A newline keeps an entry of zero width, so positions in the list go on counting it.
        for (std::string_view g : SplitGlyphs(run.text))
            glyphs.push_back({g, g == "\n" ? 0.0f : metrics.Advance(g, size, b), metrics.LineHeight(size), run.link});
    }

    // Lines as [begin, end) of glyphs, breaking at newlines and, when wrapping, at the last
    // space that keeps the line inside the rectangle.
    struct Line {
        std::size_t begin, end;
        float width, height;
    };
    std::vector<Line> lines;
    std::size_t begin = 0;
    // The <= gives an empty text, or the end of a text after its last newline, a line of its own:
    // "a\n" yields [0,1) and then [2,2).
    while (begin <= glyphs.size()) {
        std::size_t end = begin;
        std::size_t lastSpace = SIZE_MAX;
        float x = 0.0f;
        std::size_t next = glyphs.size() + 1;
        for (; end < glyphs.size(); ++end) {
            const G& g = glyphs[end];
            if (g.text == "\n") {
                next = end + 1;
                break;
            }
            // The first glyph of a line is accepted even when too wide; without end > begin the
            // next line would start at the same glyph forever. With width 100 and advances of 30,
            // the glyph at 3 overflows; a space at 2 makes the line [0,2) and the next one start
            // at 3, dropping the space.
            if (wrap_ && end > begin && x + g.advance > area.width) {
                if (lastSpace != SIZE_MAX) {
                    end = lastSpace;
                    next = lastSpace + 1;
                } else {
                    next = end;
                }
                break;
            }
            if (g.text == " ") lastSpace = end;
            x += g.advance;
        }
        Line line{begin, end, 0.0f, metrics.LineHeight(fontSize_)};
        for (std::size_t i = begin; i < end; ++i) {
            line.width += glyphs[i].advance;
            line.height = std::max(line.height, glyphs[i].height);
        }
        line.height *= lineSpacing_;
        lines.push_back(line);
        if (next > glyphs.size()) break;
        begin = next;
    }

    float total = 0.0f;
    for (const Line& l : lines) total += l.height;
    // Relies on TextAnchor listing three columns per row, top row first: LowerCenter is 7, so row
    // 2, col 1.
    const int a = static_cast<int>(alignment_);
    const int row = a / 3, col = a % 3;  // row 0 upper, 1 middle, 2 lower; col 0 left, 1 centre, 2 right
    // The top edge of the first line, with y up. For y -50, height 100 and total 40 it is 50, 20
    // or -10 for the upper, middle and lower rows.
    float top = row == 0 ? area.y + area.height : (row == 1 ? area.y + (area.height + total) * 0.5f : area.y + total);

    std::vector<GlyphBox> out;
    out.reserve(glyphs.size());
    for (const Line& l : lines) {
        float x =
            col == 0 ? area.x : (col == 1 ? area.x + (area.width - l.width) * 0.5f : area.x + area.width - l.width);
        for (std::size_t i = l.begin; i < l.end; ++i) {
            out.push_back({{x, top - l.height, glyphs[i].advance, l.height}, static_cast<int>(i), glyphs[i].link});
            x += glyphs[i].advance;
        }
        top -= l.height;
    }
    return out;
}

int Text::FindLinkAt(const glm::vec2& canvasPoint) const {
    if (links().empty()) return -1;
    const RectTransform* rt = rectTransform();
    if (!rt) return -1;
    const glm::mat3 m = rt->CanvasMatrix();
    for (const GlyphBox& g : LayoutGlyphs())
        if (g.link >= 0 && ui::InverseContains(m, g.box, canvasPoint)) return g.link;
    return -1;
}

int Text::FindLinkAtScreen(const glm::vec2& pixels) const {
    const Canvas* c = canvas();
    return FindLinkAt(c ? c->ScreenToCanvas(pixels) : pixels);
}

}  // namespace engine
