/*
 * Builds a plain catwalk, the start pad and the ground afresh on each call, sharing no state. The
 * catwalk and the pad's straight part come from CatwalkDeck, which fills body and glow together;
 * the pad then adds its round end, star and balloons. The ground is written vertex by vertex into
 * one mesh.
 */
#include "art/RunwayArt.h"

#include <cmath>
#include <numbers>

#include "art/GarmentKit.h"
#include "art/Primitives.h"
#include "art/Props.h"

namespace art {

using kit::Rot;
using kit::Tr;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

SceneryModel CatwalkStretch(float length, const RunwayStyle& style) {
    SceneryModel out;
    out.body.name = "catwalk_stretch";
    out.glow.name = "catwalk_stretch_lights";
    if (length > 0.0f) CatwalkDeck(out, 0.0f, length, kRunwayWidth, 0.0f, style);
    return out;
}

SceneryModel StartPad(float length, const RunwayStyle& s, const Color& balloons) {
    SceneryModel out;
    out.body.name = "start_pad";
    out.glow.name = "start_pad_lights";
    if (length <= 0.0f) return out;
    // The pad ends in a half disc, so the runway seems to grow out of a round stage.
    const float w = kRunwayWidth + 0.8f, straight = std::fmax(length - w * 0.5f, 0.5f);
    // With w at 4.2 the round end takes 2.1 of the length, so a pad of 10 has 7.9 straight. The
    // straight part is at least 0.5, so the pad never reaches less than 2.6.
    CatwalkDeck(out, 0.0f, straight, w, 0.0f, s, 1.1f, false, kFaceFront);  // wider than the runway it meets
    engine::Mesh& m = out.body;
    const float r = w * 0.5f, zc = -straight;
    // The round end: its top and edge (the underside faces the ground), the skirt under it
    // with no caps, and the lip round it.
    std::vector<glm::vec2> disc;
    // Dividing by 19 puts the first and last points at 0 and 180 degrees, so the half disc closes
    // along the deck's end. Turned -90 degrees about x, it lies flat and bulges towards -Z.
    for (int i = 0; i < 20; ++i) {
        const float a = kPi * static_cast<float>(i) / 19.0f;
        disc.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    m.Append(Polygon(disc, s.deck), Tr(glm::vec3(0.0f, 0.0f, zc)) * Rot(-90.0f, glm::vec3(1, 0, 0)));
    m.Append(Cylinder(r, r, 0.3f, s.deck, 20, false), Tr(glm::vec3(0.0f, -0.3f, zc)));
    m.Append(Cylinder(r - 0.12f, r - 0.12f, 1.1f, s.side, 20, false), Tr(glm::vec3(0.0f, -1.4f, zc)));
    m.Append(Torus(r - 0.07f, 0.06f, s.trim, 20, 3), Tr(glm::vec3(0.0f, 0.02f, zc)));
    const engine::Mesh bulb = EdgeBulb(s.lights);
    // Bulbs every 15 degrees, at the straight lips' inset and height. CatwalkDeck places none at
    // its far end, so the outermost two here double nothing.
    for (int i = 0; i <= 12; ++i) {
        const float a = kPi * static_cast<float>(i) / 12.0f;
        out.glow.Append(bulb, Tr(glm::vec3(std::cos(a) * (r - 0.07f), 0.09f, zc - std::sin(a) * (r - 0.07f))));
    }
    // A star painted in the middle of the round end: where the player waits.
    m.Append(FlatStar(0.55f, Lighten(s.trim, 0.25f)), Tr(glm::vec3(0.0f, 0.006f, zc)) * Rot(-90.0f, glm::vec3(1, 0, 0)));

    // Bunches of balloons on strings at the pad's front corners.
    const Color colours[] = {balloons, palette::White, Lighten(balloons, 0.45f), palette::Lemon, palette::Sky};
    for (float sx : {1.0f, -1.0f}) {
        const glm::vec3 anchor(sx * (w * 0.5f - 0.15f), 0.0f, -0.3f);
        m.Append(Cylinder(0.1f, 0.14f, 0.16f, s.trim, 8), Tr(anchor));
        for (int i = 0; i < 5; ++i) {
            const float a = 2.0f * kPi * static_cast<float>(i) / 5.0f + (sx > 0.0f ? 0.4f : 0.0f);
            const glm::vec3 top =
                anchor + glm::vec3(std::cos(a) * 0.28f, 2.2f + 0.22f * static_cast<float>(i % 3), std::sin(a) * 0.28f);
            const std::vector<glm::vec3> string{anchor + glm::vec3(0.0f, 0.16f, 0.0f),
                                                top - glm::vec3(0.0f, 0.26f, 0.0f)};
            const float thin[] = {0.008f};
            m.Append(Tube(string, thin, palette::White, 3));
            // The +x bunch starts two colours further on; five balloons over five colours use each
            // once per bunch.
            const Color c = colours[(i + (sx > 0.0f ? 2 : 0)) % 5];
            m.Append(Ellipsoid(glm::vec3(0.2f, 0.24f, 0.2f), c, 7, 4), Tr(top));
            m.Append(Cone(0.035f, 0.05f, Darken(c, 0.1f), 5), Tr(top - glm::vec3(0.0f, 0.27f, 0.0f)));
        }
    }
    return out;
}

engine::Mesh TiledGround(const Color& color, float halfWidth, float z0, float z1, float tile) {
    engine::Mesh m;
    m.name = "ground";
    // The negated tests also turn away NaN, and the divisions below need a positive tile.
    if (!(tile > 0.0f) || !(halfWidth > 0.0f) || !(z1 > z0)) return m;
    // Only whole tiles are laid, so an uneven span runs past its far edge: halfWidth 9 with tile 4
    // gives 4.5, hence 5 columns from x = -9 to 11.
    const int nx = static_cast<int>(std::ceil(2.0f * halfWidth / tile)),
              nz = static_cast<int>(std::ceil((z1 - z0) / tile));
    const Color tones[2] = {color, Darken(color, 0.07f)};
    for (int iz = 0; iz < nz; ++iz)
        for (int ix = 0; ix < nx; ++ix) {
            const float x0 = -halfWidth + static_cast<float>(ix) * tile, za = z0 + static_cast<float>(iz) * tile;
            const auto base = static_cast<std::uint32_t>(m.vertices.size());
            // Tones alternate like a chessboard. Tiles share no vertices, because neighbours need
            // different colours at the same corner.
            const glm::vec4 c = tones[(ix + iz) % 2];
            for (const glm::vec2& p : {glm::vec2(x0, za), glm::vec2(x0 + tile, za), glm::vec2(x0 + tile, za + tile),
                                       glm::vec2(x0, za + tile)})
                m.vertices.push_back(
                    {glm::vec3(p.x, 0.0f, p.y), glm::vec3(0.0f, 1.0f, 0.0f), c, (p - glm::vec2(x0, za)) / tile});
            // Counter-clockwise seen from above (+Y).
            for (std::uint32_t i : {0u, 3u, 2u, 0u, 2u, 1u}) m.indices.push_back(base + i);
        }
    return m;
}

}  // namespace art
