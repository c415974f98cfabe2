#pragma once
// Runway pieces around the catwalk segments (Runway.h), in the same style: the start pad the
// runners line up on, and a plain stretch of catwalk that joins the last segment to the
// finish stage.
#include "art/Runway.h"

namespace art {

// A stretch of catwalk `length` long from its origin towards -Z, deck top at y = 0, with the
// lips, centre line, skirt and edge bulbs of a segment.
SceneryModel CatwalkStretch(float length, const RunwayStyle& style = {});

// The start: a rounded pad `length` long from its origin towards -Z (where the first segment
// begins), a little wider than the runway, with bulbs round it and balloons at its front corners.
SceneryModel StartPad(float length, const RunwayStyle& style = {}, const Color& balloons = palette::Pink);

}  // namespace art
