// The decor kinds as seen from down the runway: the same sizes, colours and placing as the
// close models (the same variant numbers), in a few dozen triangles each. From twenty units
// on a tree is a stick and two balls, a hedge a rounded bar.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Canvas.h"
#include "art/Decor.h"
#include "art/DecorKit.h"
#include "art/GarmentKit.h"
#include "art/Primitives.h"

namespace art {

using decorkit::kBright;
using decorkit::Var;
using kit::Rot;
using kit::Tr;

namespace {

// Builds a scenery model from a kind name, a colour and a variant number. `DecorFarModel` picks a
// builder by name, and the builder appends primitives to two meshes: `glow` for bulbs, lamps and
// neon, `body` for the rest. Sizes come from `Var`, which returns the same number for the same
// variant and salt, so a variant has the same shape on every call. Several builders index
// `kBright` with a remainder of the variant, which must not be negative; the entry point sees to
// that before it calls them.
constexpr float kPi = std::numbers::pi_v<float>;

void PalmTree(SceneryModel& out, const Color& c, int v) {
    const float h = 3.2f + 1.4f * Var(v, 1);
    const float lean = 0.5f + 0.5f * Var(v, 2);
    // The middle point has a quarter of the lean at half the height, so the trunk starts upright
    // and bends more towards the top. With a lean of 0.8 it is 0.2 across halfway up and 0.8 at
    // the crown.
    const std::vector<glm::vec3> trunk{{0.0f, 0.0f, 0.0f}, {lean * 0.25f, h * 0.5f, 0.0f}, {lean, h, 0.0f}};
    const float radii[] = {0.2f, 0.16f, 0.12f};
    out.body.Append(Tube(trunk, radii, palette::Wood, 4));
    // The crown is the trunk's last point, so the fronds follow whatever height and lean the
    // variant gave.
    const glm::vec3 top = trunk.back();
    for (int i = 0; i < 5; ++i) {
        // Fronds stand 72 degrees apart; `Var(v, 3)` is added in radians and turns the whole crown
        // by up to about 57 degrees, so palms side by side do not line up.
        const float a = 2.0f * kPi * static_cast<float>(i) / 5.0f + Var(v, 3);
        const std::vector<glm::vec3> frond{top, top + glm::vec3(std::cos(a) * 0.8f, 0.1f, std::sin(a) * 0.8f),
                                           top + glm::vec3(std::cos(a) * 1.5f, -0.55f, std::sin(a) * 1.5f)};
        const float fr[] = {0.05f, 0.16f, 0.03f};
        out.body.Append(Tube(frond, fr, i % 2 ? c : Lighten(c, 0.15f), 3));
    }
}

void Spotlight(SceneryModel& out, const Color& c, int v) {
    out.body.Append(Cylinder(0.35f, 0.3f, 0.2f, palette::Ink, 6));
    out.body.Append(Box(glm::vec3(0.68f, 0.6f, 0.08f), palette::Steel), Tr(glm::vec3(0.0f, 0.45f, 0.0f)));
    const float tilt = -25.0f - 20.0f * Var(v, 1);
    // Read from right to left: the can drops by half its 0.7 length, tilts about its own middle,
    // then rises to the yoke at 0.7. Tilting before the drop would swing it about its end instead.
    const glm::mat4 can = Tr(glm::vec3(0.0f, 0.7f, 0.0f)) * Rot(tilt, glm::vec3(1, 0, 0)) * Tr(glm::vec3(0.0f, -0.35f, 0.0f));
    out.body.Append(Cylinder(0.22f, 0.3f, 0.7f, Rgb(0x2b2b3a), 6, false), can);
    // The lamp reuses the can's matrix, so it stays on the mouth at any tilt; 0.71 puts it just
    // past the can's 0.7 length.
    out.glow.Append(FlatLight(0.28f, Lighten(c, 0.3f)), can * Tr(glm::vec3(0.0f, 0.71f, 0.0f)));
}

void DiscoBall(SceneryModel& out, const Color& c, int /*v*/) {
    out.body.Append(Sphere(0.6f, c, 8, 5));
    // The ball is centred on the model's origin, not standing on the ground. The rod starts at
    // 0.55, inside the 0.6 radius, so no gap shows between them.
    out.body.Append(Cylinder(0.02f, 0.02f, 3.0f, palette::Steel, 3, false), Tr(glm::vec3(0.0f, 0.55f, 0.0f)));
}

void StringLights(SceneryModel& out, const Color& c, int v) {
    std::vector<glm::vec3> wire;
    const float sag = 0.6f + 0.4f * Var(v, 1);
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.0f;
        // A parabola: `4t(1-t)` is 0 at both ends and 1 in the middle, so `sag` is the full drop
        // there. With a sag of 0.8 the wire hangs at 4.2 on the poles, 3.6 a quarter of the way
        // along and 3.4 in the middle.
        wire.emplace_back(-4.0f + 8.0f * t, 4.2f - sag * 4.0f * t * (1.0f - t), 0.0f);
    }
    // The wire in four straight pieces, and every other bulb: specks this far off.
    const std::vector<glm::vec3> coarse{wire[0], wire[4], wire[8], wire[12], wire[16]};
    const float r[] = {0.02f};
    out.body.Append(Tube(coarse, r, palette::Ink, 3));
    for (int i = 1; i < 16; i += 2) {
        // Of the odd bulbs, 3, 9 and 15 take the model's own colour and the others draw from the
        // bright list, so the chosen colour shows in each variant.
        const Color bulb = i % 3 == 0 ? c : kBright[(i + v) % 6];
        out.glow.Append(Sphere(0.1f, bulb, 4, 2), Tr(wire[static_cast<std::size_t>(i)] + glm::vec3(0.0f, -0.1f, 0.0f)));
    }
    for (float sx : {-4.0f, 4.0f}) out.body.Append(Cylinder(0.06f, 0.05f, 4.3f, palette::Steel, 3, false), Tr(glm::vec3(sx, 0.0f, 0.0f)));
}

void Column(SceneryModel& out, const Color& c, int v) {
    const float h = 3.5f + 0.8f * Var(v, 1);
    // The plinth stands on the ground, so its underside is left out.
    out.body.Append(BoxFaces(glm::vec3(0.8f, 0.3f, 0.8f), c, ~kFaceBottom), Tr(glm::vec3(0.0f, 0.15f, 0.0f)));
    out.body.Append(Cylinder(0.28f, 0.24f, h - 0.6f, c, 6, false), Tr(glm::vec3(0.0f, 0.3f, 0.0f)));
    out.body.Append(Box(glm::vec3(0.8f, 0.25f, 0.8f), c), Tr(glm::vec3(0.0f, h - 0.12f, 0.0f)));
    // The ball on top appears only when this number is above one half, so some variants end in the
    // flat slab.
    if (Var(v, 2) > 0.5f) out.body.Append(Sphere(0.25f, Lighten(c, 0.2f), 5, 3), Tr(glm::vec3(0.0f, h + 0.25f, 0.0f)));
}

void Hedge(SceneryModel& out, const Color& c, int v) {
    const float len = 2.5f + 1.5f * Var(v, 1);
    // The close hedge's cross-section with its round top in two steps a side, square ends.
    const std::vector<glm::vec2> section{{-0.45f, 0.0f}, {0.45f, 0.0f}, {0.45f, 0.65f}, {0.35f, 0.9f},
                                         {0.1f, 1.0f},   {-0.1f, 1.0f}, {-0.35f, 0.9f}, {-0.45f, 0.65f}};
    out.body.Append(Extrude(section, len, c));
    for (int i = 0; i < 4; ++i) {
        // Keeps the dots within 40 percent of the length either way from the middle, clear of the
        // square ends: a hedge 3 long has them between -1.2 and 1.2. Salts from 10 and from 20
        // keep the position and the height independent.
        const float z = -len * 0.4f + len * 0.8f * Var(v, 10 + i);
        // The dots go into `body`, so they count as coloured surface and not as light. The quarter
        // turn lays them against the +x side, 0.005 off the face at 0.45 so the two do not
        // flicker.
        out.body.Append(FlatLight(0.07f, kBright[(i + v) % 6], true),
                        Tr(glm::vec3(0.455f, 0.3f + 0.3f * Var(v, 20 + i), z)) * Rot(90.0f, glm::vec3(0, 1, 0)));
    }
}

void Balloons(SceneryModel& out, const Color& c, int v) {
    const int n = 3 + v % 3;
    for (int i = 0; i < n; ++i) {
        // Steps of 2.4 radians, about 137.5 degrees, spread three to five balloons round the
        // circle without two landing at the same angle.
        const glm::vec3 p(0.45f * std::cos(i * 2.4f), 2.3f + 0.5f * Var(v, i), 0.45f * std::sin(i * 2.4f));
        const Color col = i == 0 ? c : kBright[(i + v) % 6];
        out.body.Append(Ellipsoid(glm::vec3(0.32f, 0.4f, 0.32f), col, 5, 3), Tr(p));
    }
    out.body.Append(Cylinder(0.12f, 0.1f, 0.6f, palette::Steel, 4, false));
}

void Cloud(SceneryModel& out, const Color& c, int v) {
    const int puffs = 5 + v % 3;
    // The biggest puffs of the close cloud: its middle ones.
    for (int i = 1; i < puffs - 1; i += 2) {
        // Centres the row on x = 0. Five puffs give balls at -0.9 and 0.9, seven give -1.8, 0 and
        // 1.8.
        const float x = (static_cast<float>(i) - static_cast<float>(puffs - 1) * 0.5f) * 0.9f;
        // Balls shrink away from the middle. The last 0.25 makes up for the skipped puffs: the
        // balls are 1.8 apart along x and would otherwise risk showing gaps.
        const float r = 0.9f + 0.6f * Var(v, i) - 0.15f * std::abs(x) + 0.25f;
        out.body.Append(Sphere(r, c, 6, 4), Tr(glm::vec3(x, r * 0.4f, 0.3f * Var(v, i + 10))));
    }
}

void NeonSign(SceneryModel& out, const Color& c, int v) {
    out.body.Append(Box(glm::vec3(2.2f, 1.4f, 0.15f), Rgb(0x1b1b2f)), Tr(glm::vec3(0.0f, 3.4f, 0.0f)));
    // The posts reach 2.8 and the board starts at 2.7, so they overlap by 0.1, behind the board.
    for (float sx : {-0.8f, 0.8f}) out.body.Append(Cylinder(0.06f, 0.06f, 2.8f, palette::Steel, 3, false), Tr(glm::vec3(sx, 0.0f, -0.1f)));
    // The outline comes already placed at the board's height and in front of its face, so it is
    // appended without a transform. The 12 matters only for the heart.
    const std::vector<glm::vec3> loop = decorkit::NeonOutline(v, 12);
    const float r[] = {0.06f};
    out.glow.Append(Tube(loop, r, c, 3, true));
}

void Tree(SceneryModel& out, const Color& c, int v) {
    const float h = 1.6f + 0.8f * Var(v, 1);
    out.body.Append(Cylinder(0.16f, 0.11f, h, palette::Wood, 4, false));
    // Two balls where the close tree's four crowd together, a little bigger.
    for (int i = 0; i < 2; ++i) {
        // Doubling `i` puts the second ball 2.6 radians, about 149 degrees, round from the first,
        // so the crown spreads to both sides of the trunk.
        const float a = static_cast<float>(i * 2) * 1.3f + Var(v, 2);
        const float r = 0.85f + 0.35f * Var(v, 3 + i * 2);
        out.body.Append(Sphere(r, i % 2 ? c : Lighten(c, 0.12f), 6, 4),
                        Tr(glm::vec3(std::cos(a) * 0.3f, h + 0.5f + 0.5f * Var(v, 9 + i * 2), std::sin(a) * 0.3f)));
    }
}

void Lantern(SceneryModel& out, const Color& c, int v) {
    out.body.Append(Cylinder(0.07f, 0.06f, 3.2f, palette::Ink, 3, false));
    // The arm is a centred box, so moving it by half its 0.8 length makes it start at the pole.
    out.body.Append(Box(glm::vec3(0.8f, 0.06f, 0.06f), palette::Ink), Tr(glm::vec3(0.4f, 3.1f, 0.0f)));
    out.glow.Append(Sphere(0.3f, c, 6, 3), Tr(glm::vec3(0.75f, 2.55f - 0.1f * Var(v, 1), 0.0f)));
}

void Speaker(SceneryModel& out, const Color& c, int v) {
    const int stack = 1 + v % 2;
    for (int i = 0; i < stack; ++i) {
        // Each box is 1.2 high and placed by its middle, so the centres are at 0.6 and 1.8 and the
        // second stands exactly on the first.
        const float y = 0.6f + 1.2f * static_cast<float>(i);
        out.body.Append(BoxFaces(glm::vec3(1.0f, 1.2f, 0.8f), c, ~kFaceBottom), Tr(glm::vec3(0.0f, y, 0.0f)));
        // A large cone low and a small one high, their radii chosen by the sign of `dy`. They sit
        // at 0.41, just off the front face at 0.4.
        for (float dy : {-0.22f, 0.3f})
            out.body.Append(FlatLight(dy < 0.0f ? 0.3f : 0.15f, Darken(palette::Steel, 0.5f), true), Tr(glm::vec3(0.0f, y + dy, 0.41f)));
    }
}

void Flag(SceneryModel& out, const Color& c, int v) {
    const float h = 3.2f + 0.6f * Var(v, 1);
    out.body.Append(Cylinder(0.05f, 0.04f, h, palette::White, 3, false));
    const std::vector<glm::vec2> pennant{{0.0f, 0.0f}, {1.1f, -0.3f}, {0.0f, -0.6f}};
    // Odd variants fly the given colour; even ones take entry 0, 2 or 4 of the bright list.
    out.body.Append(Polygon(pennant, v % 2 ? c : kBright[v % 6], true), Tr(glm::vec3(0.04f, h - 0.1f, 0.0f)));
}

}  // namespace

SceneryModel DecorFarModel(std::string_view kind, const Color& color, int variant) {
    SceneryModel out;
    // Must come before the dispatch: a negative remainder would index `kBright` out of bounds.
    variant = std::abs(variant);
    // A name that matches no branch leaves both meshes empty, though they are still named below.
    if (kind == "palm_tree") PalmTree(out, color, variant);
    else if (kind == "spotlight") Spotlight(out, color, variant);
    else if (kind == "skyline") out = DecorModel(kind, color, variant);  // boxes and flat windows already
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
    // Naming comes after the dispatch so that the skyline, which replaces the whole model with the
    // close one, gets the far names too.
    out.body.name = std::string(kind) + "_far";
    out.glow.name = std::string(kind) + "_far_glow";
    return out;
}

}  // namespace art
