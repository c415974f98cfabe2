#pragma once
// Runway pieces around the catwalk segments (Runway.h), in the same style: the start pad the
// runners line up on, a plain stretch of catwalk that joins the last segment to the finish
// stage, and the ground around it all.
#include "art/Runway.h"

namespace art {

// A stretch of catwalk `length` long from its origin towards -Z, deck top at y = 0, with the
// lips, centre line, skirt and edge bulbs of a segment.
SceneryModel CatwalkStretch(float length, const RunwayStyle& style = {});

// The start: a rounded pad `length` long from its origin towards -Z (where the first segment
// begins), a little wider than the runway, with bulbs round it and balloons at its front corners.
SceneryModel StartPad(float length, const RunwayStyle& style = {}, const Color& balloons = palette::Pink);

// The ground around the runway: a wide plane at y = 0 in big soft tiles of two tones of
// `color` (they stream past the walking runners), from x = -halfWidth to +halfWidth and
// z = z0 to z1.
engine::Mesh TiledGround(const Color& color, float halfWidth, float z0, float z1, float tile = 4.0f);

}  // namespace art
