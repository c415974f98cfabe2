#pragma once
// Draws the screen-space UI canvases over the scene, bottom first as the UI system lays
// them out: images from the sprite atlas (simple, sliced, or filled horizontally,
// vertically or radially; rounded and shadowed when their sprite asks), texts glyph by
// glyph where the UI's own text layout put them (so what is drawn is what is hit), the
// pressed look of buttons (their tint and a slight squeeze) and the disabled look (tint).
// Clipping by RectMask2D uses the scissor box.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/ui/UiSystem.h"

namespace engine {

struct RenderContext;
class GlyphAtlas;
class Image;
class Text;
class Selectable;

class UiRenderer {
public:
    bool Init(std::string* error);
    void Draw(RenderContext& ctx);
    int elementsDrawn() const { return elements_; }

    // Glyph advances and line heights of the bundled fonts, for the UI system's layout and
    // link hit-testing (in canvas units: a font size is its pixel size at scale 1).
    static TextMetrics MakeTextMetrics(GlyphAtlas& glyphs);

private:
    struct Frame;
    void DrawImage(Frame& f, const UiDrawItem& item, const Image& image, const glm::vec4& tint, float squeeze);
    void DrawText(Frame& f, const UiDrawItem& item, const Text& text, const glm::vec4& tint, float squeeze);

    std::vector<UiDrawItem> items_;
    int elements_ = 0;
};

}  // namespace engine
