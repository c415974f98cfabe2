#pragma once
// Lofted surfaces: a stack of elliptic rings joined into one smooth skin. Bodies, sleeves,
// trouser legs, skirts and bodices are all lofts, so a garment follows the body it dresses.
#include <limits>
#include <span>
#include <vector>

#include "art/Color.h"
#include "platform/render/Mesh.h"

namespace art {

struct Ring {
    float y = 0.0f;
    float rx = 0.1f;   // half width (x)
    float rz = 0.1f;   // half depth (z)
    float dz = 0.0f;   // centre shifted forward (+z) by this much
    float dx = 0.0f;   // centre shifted sideways (+x)
    // Rippled rim: radius times (1 + wave * cos(waves * angle)), for pleats, ruffles and curls.
    float wave = 0.0f;
    // Arc of this ring in radians (0: the loft's arc). Mixing full rings with open ones makes
    // openings such as the face in a head of hair.
    float arc = 0.0f;
};

struct LoftOptions {
    int segments = 24;
    int waves = 0;              // ripples around each ring (used with Ring::wave)
    bool capBottom = false;     // flat disc under the first ring
    bool capTop = false;        // flat disc over the last ring
    // Arc of the rings in radians; below 2 pi leaves an opening, used for bangs and capes.
    float arc = 6.2831853f;
    // Open arcs are centred on the front (+z) unless this puts them at the back (-z).
    bool centredAtBack = false;
};

// Rings listed bottom to top (a ring of zero radii closes the surface to a point).
// A ring repeated twice in a row makes a crease.
engine::Mesh Loft(std::span<const Ring> rings, const Color& color, const LoftOptions& options = {});

// Adds an inner, reversed copy of the surface moved `inset` inwards, so open shells (skirts,
// sleeves, hair) look solid from every side whether or not the renderer culls back faces.
// With `below`, only of the triangles that reach below that height: hems and hanging hair
// show their insides, what sits against the body or the scalp never does.
void AddBackfaces(engine::Mesh& mesh, float inset, float darken = 0.7f,
                  float below = std::numeric_limits<float>::infinity());

}  // namespace art
