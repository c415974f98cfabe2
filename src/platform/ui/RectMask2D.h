#pragma once
// Clips the drawing and the hit-testing of everything below to this element's rectangle
// (the viewport of a scroll list), as bounds in canvas units.
#include "platform/Component.h"

namespace engine {

class RectMask2D : public Component {};

}  // namespace engine
