#pragma once
// Draws the screen-space UI canvases over the scene, in their sorting order: images from
// the sprite atlas (sliced, filled horizontally, vertically or radially, rounded by a soft
// edge), texts through the glyph atlas, with the pressed and disabled looks of buttons.
#include <string>

namespace engine {

struct RenderContext;

class UiRenderer {
public:
    bool Init(std::string* error);
    void Draw(RenderContext& ctx);
    int elementsDrawn() const { return elements_; }

private:
    int elements_ = 0;
};

}  // namespace engine
