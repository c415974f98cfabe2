#include "art/Runway.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/GarmentKit.h"
#include "art/Primitives.h"
#include "art/Props.h"

namespace art {

using kit::Rot;
using kit::Tr;

namespace {

constexpr float kArchHeight = 3.3f;

}  // namespace

engine::Mesh EdgeBulb(const Color& color) {
    // A six-sided dome: its lower half sits in the lip, and unlit it shows only its outline.
    constexpr float r = 0.055f;
    const glm::vec2 profile[] = {{r * 0.94f, -r * 0.35f}, {r * 0.72f, r * 0.68f}, {0.0f, r}};
    return Lathe(profile, color, 6);
}

namespace {

// Deck, lips, centre line, skirt and edge lights over `length` units from z0 towards -Z.
void Catwalk(SceneryModel& out, float z0, float length, float width, float top, const RunwayStyle& s, float skirtDepth = 1.1f) {
    engine::Mesh& m = out.body;
    const float zc = z0 - length * 0.5f;
    m.Append(RoundedBox(glm::vec3(width, 0.3f, length), 0.05f, s.deck, 1), Tr(glm::vec3(0.0f, top - 0.15f, zc)));
    m.Append(Box(glm::vec3(width - 0.25f, skirtDepth, length), s.side), Tr(glm::vec3(0.0f, top - 0.3f - skirtDepth * 0.5f, zc)));
    for (float sx : {1.0f, -1.0f}) {
        m.Append(RoundedBox(glm::vec3(0.14f, 0.1f, length), 0.03f, s.trim, 1), Tr(glm::vec3(sx * (width * 0.5f - 0.07f), top + 0.03f, zc)));
        m.Append(Box(glm::vec3(0.04f, 0.3f, length), Darken(s.trim, 0.15f)), Tr(glm::vec3(sx * (width * 0.5f + 0.005f), top - 0.15f, zc)));
        // Bulbs along the lips, one a unit, starting half a unit in so parts tile evenly.
        const engine::Mesh bulb = EdgeBulb(s.lights);
        for (float z = z0 - 0.5f; z > z0 - length; z -= 1.0f) out.glow.Append(bulb, Tr(glm::vec3(sx * (width * 0.5f - 0.07f), top + 0.09f, z)));
    }
    m.Append(Box(glm::vec3(0.07f, 0.006f, length), Lighten(s.trim, 0.35f)), Tr(glm::vec3(0.0f, top + 0.003f, zc)));
}

}  // namespace

glm::vec3 StationSignCentre() { return glm::vec3(0.0f, kArchHeight + 0.62f, -kPlatformLength * 0.5f); }

SceneryModel PlatformPart(const RunwayStyle& s) {
    SceneryModel out;
    engine::Mesh& m = out.body;
    m.name = "platform_part";
    out.glow.name = "platform_part_lights";
    Catwalk(out, 0.0f, kPlatformLength, kRunwayWidth, 0.0f, s);
    // The station arch.
    const float z = -kPlatformLength * 0.5f, px = kRunwayWidth * 0.5f + 0.2f;
    for (float sx : {1.0f, -1.0f}) {
        // Pillars stand on their bases and end in the crown: no caps.
        m.Append(Cylinder(0.16f, 0.13f, kArchHeight, s.trim, 12, false), Tr(glm::vec3(sx * px, 0.0f, z)));
        m.Append(Cylinder(0.26f, 0.26f, 0.18f, s.deck, 12), Tr(glm::vec3(sx * px, 0.0f, z)));
        out.glow.Append(Sphere(0.2f, s.lights, 8, 5), Tr(glm::vec3(sx * px, kArchHeight + 0.05f, z)));
    }
    // The crown: a bar with bulbs, and the ring that holds the slot sign.
    m.Append(RoundedBox(glm::vec3(px * 2.0f, 0.22f, 0.22f), 0.08f, s.deck, 1), Tr(glm::vec3(0.0f, kArchHeight, z)));
    const engine::Mesh bulb = Sphere(0.05f, s.lights, 6, 3);
    for (int i = -5; i <= 5; ++i)
        out.glow.Append(bulb, Tr(glm::vec3(static_cast<float>(i) * px / 5.5f, kArchHeight, z + 0.12f)));
    const glm::vec3 c = StationSignCentre();
    m.Append(Torus(0.62f, 0.07f, s.trim, 20, 3), Tr(c) * Rot(90.0f, glm::vec3(1, 0, 0)));
    {
        const DetailScope small(Detail() * 0.5f);  // a glow of a few pixels over the sign
        out.glow.Append(StarMesh(0.3f, s.lights), Tr(c + glm::vec3(0.0f, 0.78f, 0.0f)));
    }
    return out;
}

engine::Mesh StationSignBoard(const Color& frame, float radius) {
    engine::Mesh m;
    m.name = "station_sign";
    std::vector<glm::vec2> circle;
    for (int i = 0; i < 24; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 24.0f;
        circle.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
    }
    engine::Mesh face = Polygon(circle, palette::White);  // uvs span 0..1 over the disc's square
    m.Append(face, Tr(glm::vec3(0.0f, 0.0f, 0.026f)));
    m.Append(Cylinder(radius, radius, 0.05f, frame, 24), Tr(glm::vec3(0.0f, 0.0f, -0.025f)) * Rot(90.0f, glm::vec3(1, 0, 0)));
    m.Append(Torus(radius, 0.035f, Darken(frame, 0.1f), 24, 3), Rot(90.0f, glm::vec3(1, 0, 0)));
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
    Catwalk(out, 3.2f, 9.2f, 5.2f, flush, s, 0.9f);
    // The judges' stage: a raised step the width of the finish.
    const float stage = 0.3f;
    m.Append(RoundedBox(glm::vec3(5.6f, stage - flush + 1.0f, 6.4f), 0.08f, s.deck, 1),
             Tr(glm::vec3(0.0f, stage - (stage - flush + 1.0f) * 0.5f, -9.2f)));
    m.Append(RoundedBox(glm::vec3(5.6f, 0.08f, 0.16f), 0.03f, s.trim, 1), Tr(glm::vec3(0.0f, stage + 0.02f, -6.0f)));
    // The desk: a long table with a skirt in the trim colour and a gold stripe.
    const float deskZ = -8.0f;
    m.Append(RoundedBox(glm::vec3(4.6f, 0.12f, 1.0f), 0.04f, palette::White, 1), Tr(glm::vec3(0.0f, stage + 0.7f, deskZ)));
    m.Append(RoundedBox(glm::vec3(4.5f, 0.66f, 0.12f), 0.04f, s.trim, 1), Tr(glm::vec3(0.0f, stage + 0.33f, deskZ + 0.42f)));
    m.Append(Box(glm::vec3(4.52f, 0.07f, 0.14f), palette::Gold), Tr(glm::vec3(0.0f, stage + 0.55f, deskZ + 0.42f)));
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 seat = JudgeSeat(i);
        {
            const DetailScope small(0.5f);  // a few pixels on the desk's skirt
            m.Append(StarMesh(0.3f, palette::Gold, 0.06f), Tr(glm::vec3(seat.x, stage + 0.3f, deskZ + 0.5f)));
        }
        // Chairs with tall backs behind the desk.
        // Mostly behind the judges: plain boxes (a 5 cm rounding is under a pixel from the runway).
        m.Append(Box(glm::vec3(0.6f, 0.1f, 0.55f), Darken(s.trim, 0.2f)), Tr(seat + glm::vec3(0.0f, 0.5f, -0.1f)));
        m.Append(Box(glm::vec3(0.6f, 1.1f, 0.1f), Darken(s.trim, 0.2f)), Tr(seat + glm::vec3(0.0f, 1.0f, -0.4f)));
        m.Append(Cylinder(0.05f, 0.05f, 0.5f, palette::Steel, 6, false), Tr(seat + glm::vec3(0.0f, 0.0f, -0.1f)));
    }
    // The backdrop: a wall with a big star and a row of bulbs along its top.
    m.Append(RoundedBox(glm::vec3(6.0f, 3.6f, 0.3f), 0.1f, s.side, 1), Tr(glm::vec3(0.0f, stage + 1.8f, -12.2f)));
    m.Append(StarMesh(1.6f, palette::Gold, 0.16f), Tr(glm::vec3(0.0f, stage + 2.5f, -12.0f)));
    const engine::Mesh bulb = Sphere(0.07f, s.lights, 6, 2);
    for (int i = -10; i <= 10; ++i) out.glow.Append(bulb, Tr(glm::vec3(static_cast<float>(i) * 0.28f, stage + 3.55f, -12.02f)));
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
    engine::Mesh m;
    m.name = "judge_sign";
    std::vector<glm::vec2> circle;
    for (int i = 0; i < 24; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 24.0f;
        circle.emplace_back(std::cos(a) * radius, std::sin(a) * radius);
    }
    m.Append(Polygon(circle, palette::White), Tr(glm::vec3(0.0f, 0.0f, 0.021f)));
    m.Append(Cylinder(radius, radius, 0.04f, palette::White, 24), Tr(glm::vec3(0.0f, 0.0f, -0.02f)) * Rot(90.0f, glm::vec3(1, 0, 0)));
    m.Append(Torus(radius, 0.03f, rim, 24, 5), Rot(90.0f, glm::vec3(1, 0, 0)));
    m.Append(Cylinder(0.025f, 0.03f, 0.5f, palette::Wood, 6), Tr(glm::vec3(0.0f, -radius - 0.48f, -0.01f)));
    return m;
}

}  // namespace art
