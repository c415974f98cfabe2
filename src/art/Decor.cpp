/*
 * Builds the meshes of an environment's scenery and scatters them along the runway. DecorModel
 * picks one builder by kind name; the builder appends primitives to the model's body, and shining
 * surfaces such as windows, bulbs and lenses to its glow mesh. Builders vary their shapes by
 * passing Var the variant and a number that differs per feature. LayoutDecor never touches meshes:
 * it gives out kinds, colours, variants and positions, drawing from one seeded dice. A new kind
 * needs a branch in DecorModel, and one in LayoutDecor unless the fallback band suits it.
 */
#include "art/Decor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Canvas.h"
#include "art/DecorKit.h"
#include "art/GarmentKit.h"
#include "art/Primitives.h"
#include "art/Props.h"

namespace art {

using kit::Rot;
using kit::Scale;
using kit::Tr;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using decorkit::Dice;
using decorkit::kBright;
using decorkit::Var;

// The lean grows with t squared, so the trunk leaves the ground upright and bends higher up: at
// half height it has moved only a quarter of the full lean.
void PalmTree(SceneryModel& out, const Color& c, int v) {
    const float h = 3.2f + 1.4f * Var(v, 1);
    const float lean = 0.5f + 0.5f * Var(v, 2);
    std::vector<glm::vec3> trunk;
    std::vector<float> radii;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        trunk.emplace_back(lean * t * t, h * t, 0.0f);
        radii.push_back(0.2f - 0.08f * t);
    }
    out.body.Append(Tube(trunk, radii, palette::Wood, 7));
    // Rings at trunk points 2 and 5, each with the trunk's radius at that point so it follows the
    // taper.
    for (int i = 2; i < 8; i += 3)
        out.body.Append(Torus(radii[static_cast<std::size_t>(i)], 0.03f, Darken(palette::Wood, 0.2f), 6, 3), Tr(trunk[static_cast<std::size_t>(i)]));
    const glm::vec3 top = trunk.back();
    for (int i = 0; i < 7; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 7.0f + Var(v, 3);
        std::vector<glm::vec3> frond;
        std::vector<float> fr;
        for (int k = 0; k <= 4; ++k) {
            const float t = static_cast<float>(k) / 4.0f;
            // A frond rises slightly and then droops: relative to the crown it is at +0.025 for t
            // = 0.25 and -0.65 at the tip, before the squash below.
            frond.push_back(top + glm::vec3(std::cos(a) * 1.5f * t, 0.35f * t - 1.0f * t * t, std::sin(a) * 1.5f * t));
            // The min stops the sine at pi, so the tip ends at radius 0.02. Without it t = 1 would
            // reach 1.18 pi, where the sine is negative and the radius would drop below zero.
            fr.push_back(0.16f * std::sin(kPi * std::min(1.0f, t * 1.1f + 0.08f)) + 0.02f);
        }
        engine::Mesh leaf = Tube(frond, fr, i % 2 ? c : Lighten(c, 0.15f), 4);
        // Squashing heights towards the crown flattens the frond's section and also lessens its
        // droop, from 0.65 to 0.52 at the tip.
        for (auto& vert : leaf.vertices) vert.position.y = top.y + (vert.position.y - top.y) * 0.8f;
        out.body.Append(leaf);
    }
    for (int i = 0; i < 3; ++i)
        out.body.Append(Sphere(0.12f, Rgb(0x7a4a22), 5, 3), Tr(top + glm::vec3(std::cos(i * 2.1f) * 0.15f, -0.15f, std::sin(i * 2.1f) * 0.15f)));
}

void Spotlight(SceneryModel& out, const Color& c, int v) {
    out.body.Append(Cylinder(0.35f, 0.3f, 0.2f, palette::Ink, 12));
    out.body.Append(Box(glm::vec3(0.08f, 0.6f, 0.5f), palette::Steel), Tr(glm::vec3(-0.3f, 0.45f, 0.0f)));
    out.body.Append(Box(glm::vec3(0.08f, 0.6f, 0.5f), palette::Steel), Tr(glm::vec3(0.3f, 0.45f, 0.0f)));
    const float tilt = -25.0f - 20.0f * Var(v, 1);
    // Read from right to left: the can drops by half its 0.7 length, tilts about X, then rises to
    // its pivot at 0.7. The lens reuses this matrix, so it stays on the can's end at any tilt.
    const glm::mat4 can = Tr(glm::vec3(0.0f, 0.7f, 0.0f)) * Rot(tilt, glm::vec3(1, 0, 0)) * Tr(glm::vec3(0.0f, -0.35f, 0.0f));
    out.body.Append(Cylinder(0.22f, 0.3f, 0.7f, Rgb(0x2b2b3a), 12), can);
    out.glow.Append(Cylinder(0.27f, 0.27f, 0.02f, Lighten(c, 0.3f), 12), can * Tr(glm::vec3(0.0f, 0.7f, 0.0f)));
}

void Skyline(SceneryModel& out, const Color& c, int v) {
    const float w = 2.0f + 2.0f * Var(v, 1), d = 2.0f + 1.5f * Var(v, 2), h = 6.0f + 12.0f * Var(v, 3);
    out.body.Append(Box(glm::vec3(w, h, d), c), Tr(glm::vec3(0.0f, h * 0.5f, 0.0f)));
    out.body.Append(Box(glm::vec3(w * 0.6f, 0.8f, d * 0.6f), Darken(c, 0.2f)), Tr(glm::vec3(0.0f, h + 0.4f, 0.0f)));
    const Color lit = Var(v, 4) > 0.5f ? palette::Lemon : Rgb(0x9ff3ff);
    // Flat panes a hair off the wall: a box per window cost six times the triangles for sides no one sees.
    const engine::Mesh window = Quad(glm::vec2(0.3f, 0.4f), lit);
    // The limits keep panes off the edges and the roof. A block 2 wide and 6 high gets columns at
    // x = -0.55 and 0.15 and five rows, from y = 1.0 to 4.6.
    for (float y = 1.0f; y < h - 0.6f; y += 0.9f)
        for (float x = -w * 0.5f + 0.45f; x < w * 0.5f - 0.3f; x += 0.7f) {
            // The roll depends on the variant and the pane's position in tenths, so the same rooms
            // stay dark on every build. It is made before the side loop, so front and back match.
            if (Var(v * 131 + static_cast<int>(x * 10.0f), static_cast<int>(y * 10.0f)) < 0.35f) continue;  // some rooms dark
            // The back pane is turned half round to face outwards, and the 0.02 gap keeps both
            // panes from flickering against the wall.
            for (float side : {1.0f, -1.0f})
                out.glow.Append(window, Tr(glm::vec3(x, y, side * (d * 0.5f + 0.02f))) * Rot(side > 0.0f ? 0.0f : 180.0f, glm::vec3(0, 1, 0)));
        }
}

void DiscoBall(SceneryModel& out, const Color& c, int /*v*/) {
    // Mirror tiles: a low sphere with every facet its own shade, split so the facets stay flat.
    engine::Mesh ball = Sphere(0.6f, c, 14, 8);
    engine::Mesh faceted;
    for (std::size_t t = 0; t + 2 < ball.indices.size(); t += 3) {
        const auto& a = ball.vertices[ball.indices[t]];
        const auto& b = ball.vertices[ball.indices[t + 1]];
        const auto& d = ball.vertices[ball.indices[t + 2]];
        // The ball is centred on the origin, so the direction of the summed corners points
        // outwards. It needs no cross product and does not depend on the triangle's winding.
        const glm::vec3 n = glm::normalize(a.position + b.position + d.position);
        const float shade = 0.7f + 0.5f * Var(static_cast<int>(t), 9);
        for (const auto* p : {&a, &b, &d}) {
            // Each facet gets its own copies of its corners, since a shared vertex could hold only
            // one normal and one shade.
            engine::Vertex q = *p;
            q.normal = n;
            // Shades above 1 could push a bright channel past white, so it is capped: 0.9 at shade
            // 1.15 would give 1.035 and becomes 1.
            q.color = Color(glm::min(glm::vec3(c) * shade, glm::vec3(1.0f)), 1.0f);
            faceted.vertices.push_back(q);
        }
        const auto base = static_cast<std::uint32_t>(faceted.vertices.size() - 3);
        faceted.indices.insert(faceted.indices.end(), {base, base + 1, base + 2});
    }
    out.body.Append(faceted);
    out.body.Append(Cylinder(0.02f, 0.02f, 3.0f, palette::Steel, 6), Tr(glm::vec3(0.0f, 0.55f, 0.0f)));
    out.body.Append(Cylinder(0.1f, 0.1f, 0.12f, palette::Steel, 8), Tr(glm::vec3(0.0f, 0.52f, 0.0f)));
}

void StringLights(SceneryModel& out, const Color& c, int v) {
    // Across the runway: from x = -4 to 4 at 4.2 high, sagging in the middle.
    std::vector<glm::vec3> wire;
    const float sag = 0.6f + 0.4f * Var(v, 1);
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so `sag` is the full drop
        // there: a sag of 0.8 puts the lowest point at 3.4.
        wire.emplace_back(-4.0f + 8.0f * t, 4.2f - sag * 4.0f * t * (1.0f - t), 0.0f);
    }
    const float r[] = {0.015f};
    out.body.Append(Tube(wire, r, palette::Ink, 3));
    // Wire points 0 and 16 get no bulb, as the poles stand there.
    for (int i = 1; i < 16; ++i) {
        const Color bulb = i % 3 == 0 ? c : kBright[(i + v) % 6];
        out.glow.Append(Sphere(0.08f, bulb, 6, 2), Tr(wire[static_cast<std::size_t>(i)] + glm::vec3(0.0f, -0.1f, 0.0f)));
    }
    for (float sx : {-4.0f, 4.0f}) out.body.Append(Cylinder(0.06f, 0.05f, 4.3f, palette::Steel, 6, false), Tr(glm::vec3(sx, 0.0f, 0.0f)));
}

void Column(SceneryModel& out, const Color& c, int v) {
    const float h = 3.5f + 0.8f * Var(v, 1);
    out.body.Append(Box(glm::vec3(0.8f, 0.3f, 0.8f), c), Tr(glm::vec3(0.0f, 0.15f, 0.0f)));
    // The 24 segments give each of the 12 flutes two, enough for one ridge and one groove. The
    // shaft runs from the top of the plinth at 0.3 to 0.3 below the full height.
    engine::Mesh shaft = Loft(std::vector<Ring>{{0.3f, 0.28f, 0.28f, 0.0f, 0.0f, 0.05f}, {h - 0.3f, 0.24f, 0.24f, 0.0f, 0.0f, 0.05f}}, c,
                              {.segments = 24, .waves = 12});
    out.body.Append(shaft);
    out.body.Append(Torus(0.3f, 0.06f, c, 8, 3), Tr(glm::vec3(0.0f, h - 0.3f, 0.0f)));
    out.body.Append(Box(glm::vec3(0.8f, 0.25f, 0.8f), c), Tr(glm::vec3(0.0f, h - 0.12f, 0.0f)));
    if (Var(v, 2) > 0.5f) out.body.Append(Sphere(0.25f, Lighten(c, 0.2f), 7, 5), Tr(glm::vec3(0.0f, h + 0.25f, 0.0f)));
}

// A flower painted flat on a hedge's side, facing +Z: five round petals and a gold heart.
// A few pixels across from the runway, so an outline does what petals in the round did.
engine::Mesh FlatFlower(float size, const Color& petals) {
    std::vector<glm::vec2> outline, heart;
    for (int i = 0; i < 20; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 20.0f;
        // Four points per petal: 5a moves in quarter turns, so the radius runs 0.5, 0.32, 0.14,
        // 0.32 times the size. The heart's 0.14 reaches just to the notches between petals.
        const float r = size * (0.32f + 0.18f * std::cos(5.0f * a));
        outline.emplace_back(r * std::sin(a), r * std::cos(a));
    }
    for (int i = 0; i < 6; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 6.0f;
        heart.emplace_back(size * 0.14f * std::cos(a), size * 0.14f * std::sin(a));
    }
    engine::Mesh f = Polygon(outline, petals);
    // Lifted slightly, because two faces in the same plane would flicker.
    f.Append(Polygon(heart, palette::Gold), Tr(glm::vec3(0.0f, 0.0f, 0.004f)));
    return f;
}

void Hedge(SceneryModel& out, const Color& c, int v) {
    const float len = 2.5f + 1.5f * Var(v, 1);
    // A trimmed hedge: its cross-section (flat sides, a round top) drawn out along its length,
    // the ends rounded off. The bottom stands in the ground, so nothing is spent on it.
    std::vector<glm::vec2> section{{-0.45f, 0.0f}, {0.45f, 0.0f}};
    for (int side : {1, -1})
        for (int k = 0; k <= 4; ++k) {
            // The right arc climbs from (0.45, 0.65) to (0.1, 1.0). The left one takes its angles
            // in reverse, from (-0.1, 1.0) down to (-0.45, 0.65), so the outline runs round once
            // without crossing itself.
            const float a = 0.5f * kPi * static_cast<float>(side > 0 ? k : 4 - k) / 4.0f;
            section.emplace_back(static_cast<float>(side) * (0.1f + 0.35f * std::cos(a)), 0.65f + 0.35f * std::sin(a));
        }
    {
        // The inner braces limit the halved detail to this extrusion; the flowers below use the
        // caller's detail again.
        const DetailScope ends(Detail() * 0.5f);
        out.body.Append(Extrude(section, len, c, 0.2f));
    }
    for (int i = 0; i < 4; ++i) {
        const float z = -len * 0.4f + len * 0.8f * Var(v, 10 + i);
        // The quarter turn points the flower along +X, and 0.455 sets it just outside the hedge's
        // flat side at 0.45.
        out.body.Append(FlatFlower(0.18f, kBright[(i + v) % 6]),
                        Tr(glm::vec3(0.455f, 0.3f + 0.3f * Var(v, 20 + i), z)) * Rot(90.0f, glm::vec3(0, 1, 0)));
    }
}

void Balloons(SceneryModel& out, const Color& c, int v) {
    const int n = 3 + v % 3;
    for (int i = 0; i < n; ++i) {
        // Steps of 2.4 radians, about 137.5 degrees, keep the three to five balloons from lining
        // up above each other.
        const glm::vec3 p(0.45f * std::cos(i * 2.4f), 2.3f + 0.5f * Var(v, i), 0.45f * std::sin(i * 2.4f));
        const Color col = i == 0 ? c : kBright[(i + v) % 6];
        out.body.Append(Ellipsoid(glm::vec3(0.32f, 0.4f, 0.32f), col, 8, 6), Tr(p));
        out.body.Append(Cone(0.06f, 0.08f, col, 5), Tr(p + glm::vec3(0.0f, -0.46f, 0.0f)));
        // The strings gather at 0.6, the height of the weight, so its size and this point must
        // change together.
        const std::vector<glm::vec3> string{p + glm::vec3(0.0f, -0.45f, 0.0f), glm::vec3(0.0f, 0.6f, 0.0f)};
        const float r[] = {0.008f};
        out.body.Append(Tube(string, r, palette::White, 3));
    }
    out.body.Append(Cylinder(0.12f, 0.1f, 0.6f, palette::Steel, 8));
}

void Cloud(SceneryModel& out, const Color& c, int v) {
    const int puffs = 5 + v % 3;
    for (int i = 0; i < puffs; ++i) {
        // Centres the row on x = 0: five puffs sit at -1.8, -0.9, 0, 0.9 and 1.8. The radius then
        // shrinks with distance from the middle, by 0.27 for the outermost of these.
        const float x = (static_cast<float>(i) - static_cast<float>(puffs - 1) * 0.5f) * 0.9f;
        const float r = 0.9f + 0.6f * Var(v, i) - 0.15f * std::abs(x);
        out.body.Append(Sphere(r, c, 8, 5), Tr(glm::vec3(x, r * 0.4f, 0.3f * Var(v, i + 10))));
    }
}

void NeonSign(SceneryModel& out, const Color& c, int v) {
    out.body.Append(RoundedBox(glm::vec3(2.2f, 1.4f, 0.15f), 0.1f, Rgb(0x1b1b2f), 1), Tr(glm::vec3(0.0f, 3.4f, 0.0f)));
    // The posts reach 2.8, overlapping the board's lower edge at 2.7, and stand slightly behind it
    // so the front stays clear for the outline.
    for (float sx : {-0.8f, 0.8f}) out.body.Append(Cylinder(0.06f, 0.06f, 2.8f, palette::Steel, 6, false), Tr(glm::vec3(sx, 0.0f, -0.1f)));
    // A glowing outline: heart, star or a lightning bolt.
    const std::vector<glm::vec3> loop = decorkit::NeonOutline(v, 24);
    const float r[] = {0.045f};
    out.glow.Append(Tube(loop, r, c, 6, true));
}

void Tree(SceneryModel& out, const Color& c, int v) {
    const float h = 1.6f + 0.8f * Var(v, 1);
    out.body.Append(Cylinder(0.16f, 0.11f, h, palette::Wood, 8, false));
    for (int i = 0; i < 4; ++i) {
        const float a = static_cast<float>(i) * 1.3f + Var(v, 2);
        // Radius and height use separate Var numbers, 3 to 6 and 9 to 12, so the two do not follow
        // each other.
        const float r = 0.7f + 0.35f * Var(v, 3 + i);
        out.body.Append(Sphere(r, i % 2 ? c : Lighten(c, 0.12f), 7, 5),
                        Tr(glm::vec3(std::cos(a) * 0.5f, h + 0.4f + 0.5f * Var(v, 9 + i), std::sin(a) * 0.5f)));
    }
}

void Lantern(SceneryModel& out, const Color& c, int v) {
    out.body.Append(Cylinder(0.07f, 0.06f, 3.2f, palette::Ink, 6, false));
    // Turning by -90 degrees about Z lays the arm along +X, where the paper lantern hangs at 0.75.
    // LayoutDecor's yaw for lanterns relies on this direction.
    out.body.Append(Cylinder(0.03f, 0.03f, 0.8f, palette::Ink, 4), Tr(glm::vec3(0.0f, 3.1f, 0.0f)) * Rot(-90.0f, glm::vec3(0, 0, 1)));
    engine::Mesh paper = Loft(std::vector<Ring>{{-0.35f, 0.12f, 0.12f}, {-0.3f, 0.25f, 0.25f, 0.0f, 0.0f, 0.04f}, {0.0f, 0.32f, 0.32f, 0.0f, 0.0f, 0.04f},
                                                {0.3f, 0.25f, 0.25f, 0.0f, 0.0f, 0.04f}, {0.35f, 0.12f, 0.12f}},
                              c, {.segments = 16, .waves = 8, .capBottom = true, .capTop = true});
    out.glow.Append(paper, Tr(glm::vec3(0.75f, 2.55f - 0.1f * Var(v, 1), 0.0f)));
    out.body.Append(Cylinder(0.13f, 0.13f, 0.06f, palette::Ink, 8), Tr(glm::vec3(0.75f, 2.9f, 0.0f)));
}

void Speaker(SceneryModel& out, const Color& c, int v) {
    const int stack = 1 + v % 2;
    for (int i = 0; i < stack; ++i) {
        const float y = 0.6f + 1.2f * static_cast<float>(i);
        out.body.Append(RoundedBox(glm::vec3(1.0f, 1.2f, 0.8f), 0.06f, c, 1), Tr(glm::vec3(0.0f, y, 0.0f)));
        // The lower driver is the large one. Turning by 90 degrees about X points each ring and
        // cone along +Z, out of the cabinet's front at 0.4.
        for (float dy : {-0.22f, 0.3f}) {
            const float r = dy < 0.0f ? 0.3f : 0.15f;
            out.body.Append(Torus(r, 0.04f, palette::Steel, 10, 3), Tr(glm::vec3(0.0f, y + dy, 0.41f)) * Rot(90.0f, glm::vec3(1, 0, 0)));
            out.body.Append(Cone(r, 0.08f, Darken(palette::Steel, 0.5f), 10), Tr(glm::vec3(0.0f, y + dy, 0.38f)) * Rot(90.0f, glm::vec3(1, 0, 0)));
        }
        out.glow.Append(Sphere(0.04f, palette::Mint, 5, 3), Tr(glm::vec3(0.38f, y + 0.5f, 0.41f)));
    }
}

void Flag(SceneryModel& out, const Color& c, int v) {
    const float h = 3.2f + 0.6f * Var(v, 1);
    out.body.Append(Cylinder(0.05f, 0.04f, h, palette::White, 6, false));
    out.body.Append(Sphere(0.09f, palette::Gold, 6, 4), Tr(glm::vec3(0.0f, h, 0.0f)));
    // A pennant rippling out from the pole.
    const std::vector<glm::vec2> pennant{{0.0f, 0.0f}, {1.1f, -0.3f}, {0.0f, -0.6f}};
    // Odd variants use the entry's colour; even ones take only entries 0, 2 and 4 of kBright.
    engine::Mesh cloth = Extrude(pennant, 0.03f, v % 2 ? c : kBright[v % 6]);
    // The shift is zero at x = 0, so the edge at the pole stays put, while the tip at x = 1.1
    // moves by about -0.056.
    for (auto& vert : cloth.vertices) vert.position.z += 0.08f * std::sin(vert.position.x * 5.0f);
    out.body.Append(cloth, Tr(glm::vec3(0.04f, h - 0.1f, 0.0f)));
}

}  // namespace

SceneryModel DecorModel(std::string_view kind, const Color& color, int variant) {
    SceneryModel out;
    // Builders index kBright with a remainder of the variant, and a negative remainder would fall
    // outside the array.
    variant = std::abs(variant);
    // Kinds that float high or stand back from the catwalk are never close to a camera:
    // rounder than a few dozen pixels asks is wasted on every frame.
    const bool standsBack = kind == "cloud" || kind == "balloon";
    // Scales the detail already in force instead of replacing it, and lasts until the function
    // returns, so it covers whichever builder runs.
    const DetailScope far(Detail() * (standsBack ? 0.65f : 1.0f));
    if (kind == "palm_tree") PalmTree(out, color, variant);
    else if (kind == "spotlight") Spotlight(out, color, variant);
    else if (kind == "skyline") Skyline(out, color, variant);
    else if (kind == "disco_ball") DiscoBall(out, color, variant);
    else if (kind == "string_lights") StringLights(out, color, variant);
    else if (kind == "column") Column(out, color, variant);
    else if (kind == "hedge") Hedge(out, color, variant);
    else if (kind == "balloon") Balloons(out, color, variant);
    else if (kind == "cloud") Cloud(out, color, variant);
    else if (kind == "neon_sign") NeonSign(out, color, variant);
    else if (kind == "tree") Tree(out, color, variant);
    else if (kind == "lantern") Lantern(out, color, variant);
    else if (kind == "speaker") Speaker(out, color, variant);
    else if (kind == "flag") Flag(out, color, variant);
    // Names are set even for an unknown kind, so an empty model still carries them.
    out.body.name = std::string(kind);
    out.glow.name = std::string(kind) + "_glow";
    return out;
}

std::vector<DecorPlacement> LayoutDecor(const content::EnvironmentLook& look, float runwayLength, std::uint32_t seed) {
    std::vector<DecorPlacement> out;
    // The unsigned product wraps, which is well defined. All entries share this dice, so adding or
    // removing a roll shifts every placement after it.
    Dice dice{seed * 2654435761u + 12345u};
    const float start = -12.0f, end = runwayLength + 22.0f;
    for (std::size_t e = 0; e < look.decor.size(); ++e) {
        const content::DecorLook& d = look.decor[e];
        // A negative count places nothing. The cap of 64 also keeps variants unique, since each
        // entry owns a block of 64: item 5 of entry 2 gets 133.
        const int count = std::clamp(d.count, 0, 64);
        for (int i = 0; i < count; ++i) {
            DecorPlacement p;
            p.kind = d.kind;
            p.color = d.color;
            p.variant = static_cast<int>(e) * 64 + i;
            const float side = i % 2 ? 1.0f : -1.0f;
            // Spread evenly along the runway with a little jitter, alternating sides.
            const float t = (static_cast<float>(i) + 0.5f + dice.Range(-0.3f, 0.3f)) / static_cast<float>(std::max(count, 1));
            float z = start + (end - start) * t;
            float x = 0.0f, y = 0.0f, yaw = side > 0.0f ? -90.0f : 90.0f;  // face the runway
            const std::string_view k = d.kind;
            // Commas run the rolls from left to right, so their order is fixed. Clouds and disco
            // balls are modelled around the origin and get their height here; string lights
            // already span the runway and stay centred.
            if (k == "skyline") x = side * dice.Range(14.0f, 26.0f), z += dice.Range(-4.0f, 4.0f), yaw = 0.0f;
            else if (k == "cloud") x = side * dice.Range(10.0f, 24.0f), y = dice.Range(9.0f, 16.0f), yaw = dice.Range(0.0f, 360.0f);
            else if (k == "disco_ball") x = dice.Range(-1.0f, 1.0f), y = dice.Range(5.0f, 6.5f);
            else if (k == "string_lights") x = 0.0f, yaw = 0.0f;
            else if (k == "spotlight" || k == "column" || k == "flag" || k == "lantern") x = side * dice.Range(2.6f, 3.2f);
            else if (k == "hedge" || k == "speaker") x = side * dice.Range(3.2f, 4.2f);
            else if (k == "balloon") x = side * dice.Range(3.0f, 5.0f);
            else x = side * dice.Range(4.0f, 7.5f);  // trees, palms, neon signs
            if (k == "lantern") yaw = side > 0.0f ? 180.0f : 0.0f;  // the arm reaches over the runway
            p.position = glm::vec3(x, y, z);
            p.yawDegrees = yaw;
            // Skylines and clouds keep their size and make no roll here.
            p.scale = k == "skyline" || k == "cloud" ? 1.0f : dice.Range(0.9f, 1.1f);
            out.push_back(p);
        }
    }
    return out;
}

}  // namespace art
