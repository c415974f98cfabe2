#include "art/Runway.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/Canvas.h"
#include "art/GarmentKit.h"
#include "art/Primitives.h"
#include "art/Props.h"

namespace art {

using kit::Rot;
using kit::Tr;

namespace {

constexpr float kArchHeight = 3.3f;

// A five-pointed star `outer` in radius, y up, its inner points at 0.48 of it.
std::vector<glm::vec2> StarOutline(float outer) {
    std::vector<glm::vec2> points;
    for (const glm::vec2& p : StarPoints(glm::vec2(0.0f), outer, outer * 0.48f, 5)) points.emplace_back(p.x, -p.y);
    return points;
}

}  // namespace

engine::Mesh FlatLight(float radius, const Color& color, bool upright) {
    std::vector<glm::vec2> hexagon;
    for (int i = 0; i < 6; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 3.0f;
        hexagon.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
    }
    engine::Mesh m;
    if (upright)
        m = Polygon(hexagon, color);
    else
        m.Append(Polygon(hexagon, color), Rot(-90.0f, glm::vec3(1, 0, 0)));
    return m;
}

engine::Mesh FlatStar(float outer, const Color& color, bool twoSided) {
    return Polygon(StarOutline(outer), color, twoSided);
}

engine::Mesh EdgeBulb(const Color& color) {
    // Lying a hair above the lip it sits on (the lip's top is just under the bulb's centre).
    engine::Mesh m;
    m.Append(FlatLight(0.06f, color), Tr(glm::vec3(0.0f, -0.005f, 0.0f)));
    return m;
}

engine::Mesh BoxFaces(const glm::vec3& size, const Color& color, unsigned faces) {
    // The box's own faces, keeping those asked for: the same corners and windings as Box.
    const engine::Mesh box = Box(size, color);
    engine::Mesh m;
    for (std::size_t t = 0; t + 2 < box.indices.size(); t += 3) {
        const glm::vec3 n = box.vertices[box.indices[t]].normal;
        const unsigned face = n.y > 0.5f    ? kFaceTop
                              : n.y < -0.5f ? kFaceBottom
                              : n.x < -0.5f ? kFaceLeft
                              : n.x > 0.5f  ? kFaceRight
                              : n.z > 0.5f  ? kFaceFront
                                            : kFaceBack;
        if (!(faces & face)) continue;
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        for (std::size_t k = 0; k < 3; ++k) m.vertices.push_back(box.vertices[box.indices[t + k]]);
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
    }
    return m;
}

void CatwalkDeck(SceneryModel& out, float z0, float length, float width, float top, const RunwayStyle& s,
                 float skirtDepth, bool centreLine, unsigned closedEnds) {
    // Seen from above and from the sides only: the ends meet the next piece, the undersides
    // face the ground, and a few centimetres of rounding are under a pixel from the cameras.
    engine::Mesh& m = out.body;
    const float zc = z0 - length * 0.5f;
    const unsigned ends = closedEnds & (kFaceFront | kFaceBack);
    m.Append(BoxFaces(glm::vec3(width, 0.3f, length), s.deck, kFaceTop | kFaceSides | ends), Tr(glm::vec3(0.0f, top - 0.15f, zc)));
    m.Append(BoxFaces(glm::vec3(width - 0.25f, skirtDepth, length), s.side, kFaceSides | ends),
             Tr(glm::vec3(0.0f, top - 0.3f - skirtDepth * 0.5f, zc)));
    const engine::Mesh bulb = EdgeBulb(s.lights);
    for (float sx : {1.0f, -1.0f}) {
        m.Append(BoxFaces(glm::vec3(0.14f, 0.1f, length), s.trim, kFaceTop | kFaceSides | ends),
                 Tr(glm::vec3(sx * (width * 0.5f - 0.07f), top + 0.03f, zc)));
        m.Append(BoxFaces(glm::vec3(0.04f, 0.3f, length), Darken(s.trim, 0.15f), sx > 0.0f ? kFaceRight : kFaceLeft),
                 Tr(glm::vec3(sx * (width * 0.5f + 0.005f), top - 0.15f, zc)));
        // Bulbs along the lips, one a unit, starting half a unit in so parts tile evenly.
        for (float z = z0 - 0.5f; z > z0 - length; z -= 1.0f) out.glow.Append(bulb, Tr(glm::vec3(sx * (width * 0.5f - 0.07f), top + 0.09f, z)));
    }
    if (centreLine)
        m.Append(BoxFaces(glm::vec3(0.07f, 0.006f, length), Lighten(s.trim, 0.35f), kFaceTop), Tr(glm::vec3(0.0f, top + 0.003f, zc)));
}

glm::vec3 StationSignCentre() { return glm::vec3(0.0f, kArchHeight + 0.62f, -kPlatformLength * 0.5f); }

SceneryModel PlatformPart(const RunwayStyle& s) {
    SceneryModel out;
    engine::Mesh& m = out.body;
    m.name = "platform_part";
    out.glow.name = "platform_part_lights";
    CatwalkDeck(out, 0.0f, kPlatformLength, kRunwayWidth, 0.0f, s);
    // The station arch.
    const float z = -kPlatformLength * 0.5f, px = kRunwayWidth * 0.5f + 0.2f;
    for (float sx : {1.0f, -1.0f}) {
        // Pillars stand on their bases and end in the crown: no caps.
        m.Append(Cylinder(0.16f, 0.13f, kArchHeight, s.trim, 10, false), Tr(glm::vec3(sx * px, 0.0f, z)));
        m.Append(Cylinder(0.26f, 0.26f, 0.18f, s.deck, 10), Tr(glm::vec3(sx * px, 0.0f, z)));
        out.glow.Append(Sphere(0.2f, s.lights, 7, 4), Tr(glm::vec3(sx * px, kArchHeight + 0.05f, z)));
    }
    // The crown: a bar with bulbs, and the ring that holds the slot sign.
    // The crown's ends hide in the pillars' bulbs; its bulbs show both ways, to the runners
    // coming up and to the cameras at the finish looking back.
    m.Append(BoxFaces(glm::vec3(px * 2.0f, 0.22f, 0.22f), s.deck, kFaceTop | kFaceBottom | kFaceFront | kFaceBack),
             Tr(glm::vec3(0.0f, kArchHeight, z)));
    const engine::Mesh bulb = FlatLight(0.055f, s.lights, true);
    for (int i = -5; i <= 5; ++i)
        for (float side : {1.0f, -1.0f})
            out.glow.Append(bulb, Tr(glm::vec3(static_cast<float>(i) * px / 5.5f, kArchHeight, z + side * 0.115f)) *
                                      Rot(side > 0.0f ? 0.0f : 180.0f, glm::vec3(0, 1, 0)));
    const glm::vec3 c = StationSignCentre();
    m.Append(Torus(0.62f, 0.07f, s.trim, 16, 3), Tr(c) * Rot(90.0f, glm::vec3(1, 0, 0)));
    // A glow of a few pixels over the sign: a flat star, both ways.
    out.glow.Append(FlatStar(0.15f, s.lights, true), Tr(c + glm::vec3(0.0f, 0.78f, 0.0f)));
    return out;
}

namespace {

// A round board facing +Z: a white face uv-mapped 0..1 over its square, an edge of `depth`
// in `edge` closed by a back of the same colour, and a flat rim in `rim` round the face
// (`rimWidth` wide, half over the face). Seen a few dozen pixels across at most, 20 sides
// keep it round.
engine::Mesh RoundBoard(float radius, float depth, const Color& edge, const Color& rim, float rimWidth) {
    constexpr int kSides = 20;
    std::vector<glm::vec2> circle;
    for (int i = 0; i < kSides; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(kSides);
        circle.emplace_back(std::cos(a), std::sin(a));
    }
    std::vector<glm::vec2> face;
    for (const glm::vec2& p : circle) face.push_back(p * radius);
    engine::Mesh m;
    m.Append(Polygon(face, palette::White), Tr(glm::vec3(0.0f, 0.0f, depth * 0.5f + 0.001f)));
    m.Append(Polygon(face, edge), Tr(glm::vec3(0.0f, 0.0f, -depth * 0.5f)) * Rot(180.0f, glm::vec3(0, 1, 0)));
    m.Append(Cylinder(radius, radius, depth, edge, kSides, false), Tr(glm::vec3(0.0f, 0.0f, -depth * 0.5f)) * Rot(90.0f, glm::vec3(1, 0, 0)));
    // The rim: a flat ring just in front of the face (its uvs at the picture's centre, so the
    // face alone spans the picture).
    const float inner = radius - rimWidth * 0.5f, outer = radius + rimWidth * 0.5f, z = depth * 0.5f + 0.004f;
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    for (const glm::vec2& p : circle)
        for (float r : {inner, outer})
            m.vertices.push_back({glm::vec3(p * r, z), glm::vec3(0.0f, 0.0f, 1.0f), rim, glm::vec2(0.5f)});
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(kSides); ++i) {
        const std::uint32_t j = (i + 1) % static_cast<std::uint32_t>(kSides);
        const std::uint32_t a0 = base + 2 * i, a1 = a0 + 1, b0 = base + 2 * j, b1 = b0 + 1;
        m.indices.insert(m.indices.end(), {a0, a1, b1, a0, b1, b0});
    }
    return m;
}

}  // namespace

engine::Mesh StationSignBoard(const Color& frame, float radius) {
    engine::Mesh m = RoundBoard(radius, 0.05f, frame, Darken(frame, 0.1f), 0.07f);
    m.name = "station_sign";
    return m;
}

glm::vec3 JudgeSeat(int index) { return glm::vec3((static_cast<float>(index) - 1.0f) * 1.5f, 0.3f, -9.0f); }

SceneryModel EndPlatform(const RunwayStyle& s) {
    SceneryModel out;
    engine::Mesh& m = out.body;
    m.name = "end_platform";
    out.glow.name = "end_platform_lights";
    // Flush with the runway for the first 3.2 units (the platform stands 0.2 higher).
    const float flush = -0.2f;
    CatwalkDeck(out, 3.2f, 9.2f, 5.2f, flush, s, 0.9f, true, kFaceFront);
    // The judges' stage: a raised step the width of the finish.
    const float stage = 0.3f;
    // Its back stands behind the backdrop and its bottom in the ground.
    m.Append(BoxFaces(glm::vec3(5.6f, stage - flush + 1.0f, 6.4f), s.deck, kFaceTop | kFaceSides | kFaceFront),
             Tr(glm::vec3(0.0f, stage - (stage - flush + 1.0f) * 0.5f, -9.2f)));
    m.Append(BoxFaces(glm::vec3(5.6f, 0.08f, 0.16f), s.trim, kFaceTop | kFaceSides | kFaceFront), Tr(glm::vec3(0.0f, stage + 0.02f, -6.0f)));
    // The desk: a long table with a skirt in the trim colour and a gold stripe.
    const float deskZ = -8.0f;
    m.Append(Box(glm::vec3(4.6f, 0.12f, 1.0f), palette::White), Tr(glm::vec3(0.0f, stage + 0.7f, deskZ)));
    m.Append(Box(glm::vec3(4.5f, 0.66f, 0.12f), s.trim), Tr(glm::vec3(0.0f, stage + 0.33f, deskZ + 0.42f)));
    m.Append(BoxFaces(glm::vec3(4.52f, 0.07f, 0.14f), palette::Gold, kFaceTop | kFaceSides | kFaceFront),
             Tr(glm::vec3(0.0f, stage + 0.55f, deskZ + 0.42f)));
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 seat = JudgeSeat(i);
        // A few pixels on the desk's skirt: painted flat.
        m.Append(FlatStar(0.15f, palette::Gold), Tr(glm::vec3(seat.x, stage + 0.3f, deskZ + 0.485f)));
        // Chairs with tall backs behind the desk.
        // Mostly behind the judges: plain boxes (a 5 cm rounding is under a pixel from the runway).
        m.Append(Box(glm::vec3(0.6f, 0.1f, 0.55f), Darken(s.trim, 0.2f)), Tr(seat + glm::vec3(0.0f, 0.5f, -0.1f)));
        m.Append(Box(glm::vec3(0.6f, 1.1f, 0.1f), Darken(s.trim, 0.2f)), Tr(seat + glm::vec3(0.0f, 1.0f, -0.4f)));
        m.Append(Cylinder(0.05f, 0.05f, 0.5f, palette::Steel, 6, false), Tr(seat + glm::vec3(0.0f, 0.0f, -0.1f)));
    }
    // The backdrop: a wall with a big star and a row of bulbs along its top.
    // A few big panels: the wall, and the star standing out of it with square edges.
    m.Append(Box(glm::vec3(6.0f, 3.6f, 0.3f), s.side), Tr(glm::vec3(0.0f, stage + 1.8f, -12.2f)));
    m.Append(Extrude(StarOutline(0.8f), 0.16f, palette::Gold), Tr(glm::vec3(0.0f, stage + 2.5f, -12.0f)));
    const engine::Mesh bulb = FlatLight(0.07f, s.lights, true);
    for (int i = -10; i <= 10; ++i) out.glow.Append(bulb, Tr(glm::vec3(static_cast<float>(i) * 0.28f, stage + 3.55f, -12.04f)));
    return out;
}

content::SkinLook JudgeLook(int index) {
    struct Judge {
        const char* label;
        std::uint32_t skin, hair, eyes, top, bottom;
        const char* hairStyle;
        const char* build;
    };
    static constexpr Judge kJudges[] = {
        {"Judge Coco", 0xf6c9a8, 0xd94f8a, 0x3d7bd9, 0x2b2d42, 0x2b2d42, "updo", "average"},
        {"Judge Remy", 0x8d5a3b, 0x1e1e1e, 0x5a3a22, 0xffc93c, 0x34407a, "afro", "athletic"},
        {"Judge Lulu", 0xffe0c7, 0xf5e6b8, 0x6a4bc4, 0x6ee7c8, 0xffffff, "bob", "petite"},
    };
    const Judge& j = kJudges[static_cast<std::size_t>(std::clamp(index, 0, 2))];
    content::SkinLook s;
    s.label = j.label;
    s.skinTone = Rgb(j.skin);
    s.hairStyle = j.hairStyle;
    s.hairColor = Rgb(j.hair);
    s.eyeColor = Rgb(j.eyes);
    s.baseTopColor = Rgb(j.top);
    s.baseBottomColor = Rgb(j.bottom);
    s.baseShoesColor = palette::Ink;
    s.build = j.build;
    return s;
}

engine::Mesh JudgeSignPaddle(const Color& rim, float radius) {
    engine::Mesh m = RoundBoard(radius, 0.04f, palette::White, rim, 0.06f);
    m.name = "judge_sign";
    m.Append(Cylinder(0.025f, 0.03f, 0.5f, palette::Wood, 6), Tr(glm::vec3(0.0f, -radius - 0.48f, -0.01f)));
    return m;
}

}  // namespace art
