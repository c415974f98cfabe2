#pragma once
// A UI text element. With `richText`, tags style runs of it and <link="id">...</link> marks
// links that a click can find (FindLinkAt). Glyph boxes come from the UI system's text
// metrics: the desktop frontend installs its font's; headless, every glyph is
// fontSize * 0.55 wide and lines are fontSize * 1.2 tall, which is enough to hit links.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UiTypes.h"

namespace engine {

struct GlyphBox {
    Rect box;       // in the element's own space (origin at its pivot)
    int glyph = 0;  // index in the visible text
    int link = -1;  // index into links(), -1 outside links
};

class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string text, int fontSize = 40) : text_(std::move(text)), fontSize_(fontSize) {}

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void setFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
    TextAnchor alignment() const { return alignment_; }
    void setAlignment(TextAnchor a) { alignment_ = a; }
    bool bold() const { return bold_; }
    void setBold(bool on) { bold_ = on; }
    bool italic() const { return italic_; }
    void setItalic(bool on) { italic_ = on; }
    bool richText() const { return richText_; }
    void setRichText(bool on) { richText_ = on; }
    // Wraps long lines at spaces inside the rectangle's width (else lines overflow).
    bool wrap() const { return wrap_; }
    void setWrap(bool on) { wrap_ = on; }
    float lineSpacing() const { return lineSpacing_; }
    void setLineSpacing(float s) { lineSpacing_ = s; }

    const ParsedRichText& parsed() const;
    // The text as shown: tags removed.
    const std::string& visibleText() const { return parsed().visible; }
    const std::vector<TextLinkInfo>& links() const { return parsed().links; }

    std::vector<GlyphBox> LayoutGlyphs() const;
    // The index of the link under a canvas point or a screen pixel, -1 when none.
    int FindLinkAt(const glm::vec2& canvasPoint) const;
    int FindLinkAtScreen(const glm::vec2& pixels) const;

private:
    std::string text_;
    int fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool bold_ = false;
    bool italic_ = false;
    bool richText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1.0f;

    mutable ParsedRichText parsed_;
    mutable std::string parsedFrom_;
    mutable bool parsedRich_ = true;
    mutable bool parsedOnce_ = false;
};

}  // namespace engine
