#include "art/CharacterBody.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "art/GarmentKit.h"
#include "art/Loft.h"
#include "art/MeshOps.h"
#include "art/Primitives.h"

namespace art {

glm::vec3 HeadCentre(const BodyMetrics& m) { return glm::vec3(0.0f, m.headRadius * 0.88f, 0.012f); }
glm::vec3 HeadRadii(const BodyMetrics& m) { return glm::vec3(1.0f, 0.95f, 0.92f) * m.headRadius; }

glm::mat4 OnHead(const BodyMetrics& m, float x, float y, float lift) {
    const glm::vec3 r = HeadRadii(m);
    const float q = 1.0f - (x * x) / (r.x * r.x) - (y * y) / (r.y * r.y);
    const glm::vec3 p(x, y, r.z * std::sqrt(std::max(0.0f, q)));
    const glm::vec3 n = glm::normalize(p / (r * r));
    const glm::vec3 ax = glm::normalize(glm::cross(glm::vec3(0, 1, 0), n));
    const glm::vec3 ay = glm::cross(n, ax);
    glm::mat4 f(1.0f);
    f[0] = glm::vec4(ax, 0.0f);
    f[1] = glm::vec4(ay, 0.0f);
    f[2] = glm::vec4(n, 0.0f);
    f[3] = glm::vec4(HeadCentre(m) + p + n * lift, 1.0f);
    return f;
}

namespace {

glm::mat4 Tr(const glm::vec3& t) { return glm::translate(glm::mat4(1.0f), t); }

// A limb segment hanging from its joint: rounded at both ends, tapering from r0 to r1.
Mesh Limb(float length, float r0, float r1, const Color& c, float flatten = 1.0f) {
    // The joints are inside the next segment or a sleeve: one ring of rounding at each end.
    const Ring rings[] = {
        {r0 * 0.8f, 0.0f, 0.0f},
        {0.0f, r0, r0 * flatten},
        {-length * 0.45f, (r0 + r1) * 0.52f, (r0 + r1) * 0.52f * flatten},
        {-length, r1, r1 * flatten},
        {-length - r1 * 0.8f, 0.0f, 0.0f},
    };
    return Loft(rings, c, {.segments = 10});
}

Mesh Head(const BodyMetrics& m, const content::SkinLook& look) {
    const Color skin = look.skinTone;
    // The head shows biggest of all (faces fill the judging close-up): round enough there, no more.
    Mesh head = Ellipsoid(HeadRadii(m), skin, 16, 10);
    // Features are a few pixels each except in the close-ups.
    const DetailScope features(Detail() * 0.4f);
    head = Transformed(head, Tr(HeadCentre(m)));
    const glm::vec3 r = HeadRadii(m);
    const float s = m.headRadius / 0.235f;  // features scale with the head
    auto feature = [&](const Mesh& part, float x, float y, float lift) { head.Append(part, OnHead(m, x * s, y * s, lift * s)); };

    // Ears.
    for (float sx : {1.0f, -1.0f})
        head.Append(Ellipsoid(glm::vec3(0.026f, 0.042f, 0.032f) * s, Darken(skin, 0.04f), 6, 4),
                    Tr(HeadCentre(m) + glm::vec3(sx * r.x * 0.97f, -0.01f * s, -0.01f * s)));
    // Eyes: a dark oval, the coloured iris, a pupil and two glints.
    const Color ink = palette::Ink;
    for (float sx : {1.0f, -1.0f}) {
        const float ex = sx * 0.084f, ey = -0.018f;
        // Flat lenses on the face: the back half of each is inside the head, so few rings do.
        feature(Ellipsoid(glm::vec3(0.041f, 0.053f, 0.016f) * s, ink, 12, 4), ex, ey, 0.0f);
        feature(Ellipsoid(glm::vec3(0.032f, 0.042f, 0.014f) * s, look.eyeColor, 10, 4), ex, ey - 0.006f, 0.004f);
        feature(Ellipsoid(glm::vec3(0.017f, 0.024f, 0.01f) * s, Darken(look.eyeColor, 0.65f), 7, 3), ex, ey - 0.008f,
                0.009f);
        feature(Sphere(0.012f * s, palette::White, 5, 2), ex + 0.012f, ey + 0.014f, 0.013f);
        feature(Sphere(0.006f * s, palette::White, 4, 2), ex - 0.012f, ey - 0.02f, 0.012f);
        // Lashes: a little flick at the outer corner.
        const std::vector<glm::vec3> lash{{0.0f, 0.0f, 0.0f}, {sx * 0.012f * s, 0.006f * s, 0.0f}, {sx * 0.02f * s, 0.016f * s, 0.0f}};
        const float lr[] = {0.006f * s, 0.005f * s, 0.003f * s};
        const glm::mat4 at = OnHead(m, (ex + sx * 0.034f) * s, (ey + 0.036f) * s, 0.004f * s);
        head.Append(Tube(lash, lr, ink, 3), at);
    }
    // Brows in a darker shade of the hair.
    const Color brow = Darken(look.hairColor, 0.35f);
    for (float sx : {1.0f, -1.0f}) {
        std::vector<glm::vec3> path;
        for (int i = 0; i <= 4; ++i) {
            const float t = static_cast<float>(i) / 4.0f - 0.5f;
            path.emplace_back(t * 0.05f * s, (0.006f - 40.0f * t * t * 0.0015f) * s, 0.0f);
        }
        const float br[] = {0.0075f * s};
        head.Append(Tube(path, br, brow, 3), OnHead(m, sx * 0.086f * s, 0.06f * s, 0.004f * s));
    }
    // Nose, blush and a small smile.
    feature(Ellipsoid(glm::vec3(0.014f, 0.011f, 0.01f), Darken(skin, 0.08f), 6, 3), 0.0f, -0.062f, 0.0f);
    for (float sx : {1.0f, -1.0f})
        feature(Ellipsoid(glm::vec3(0.034f, 0.02f, 0.006f), palette::Cheek, 8, 2), sx * 0.128f, -0.072f, 0.0f);
    std::vector<glm::vec3> smile;
    for (int i = 0; i <= 6; ++i) {
        const float a = glm::radians(-150.0f + 120.0f * static_cast<float>(i) / 6.0f);
        smile.emplace_back(0.026f * s * std::cos(a), 0.018f * s * std::sin(a), 0.0f);
    }
    const float mr[] = {0.0075f * s};
    head.Append(Tube(smile, mr, Rgb(0xc2415e), 3), OnHead(m, 0.0f, -0.088f * s, 0.003f * s));
    head.name = "head";
    return head;
}

Mesh Torso(const BodyMetrics& m, const Color& c) {
    std::vector<Ring> rings;
    for (float y : {-0.07f, 0.0f, 0.08f, 0.15f, 0.22f, 0.27f, 0.3f, 0.33f, 0.35f})
        rings.push_back(kit::TorsoRing(m, y * m.torso / 0.36f, 0.0f));
    rings.push_back({m.torso * 1.04f, 0.0f, 0.0f});
    Mesh torso = Loft(rings, c, {.segments = 16});
    torso.name = "torso";
    return torso;
}

Mesh Pelvis(const BodyMetrics& m, const Color& c) {
    std::vector<Ring> rings{{-0.2f, 0.0f, 0.0f}};
    for (float y : {-0.19f, -0.16f, -0.13f, -0.05f, 0.05f, 0.12f}) rings.push_back(kit::PelvisRing(m, y, 0.0f));
    rings.push_back({0.14f, 0.0f, 0.0f});
    Mesh pelvis = Loft(rings, c, {.segments = 16});
    pelvis.name = "pelvis";
    return pelvis;
}

Mesh Hand(float side, const Color& skin) {
    Mesh hand = Ellipsoid(glm::vec3(0.022f, 0.048f, 0.036f), skin, 8, 5);
    hand = Transformed(hand, Tr(glm::vec3(0.0f, -0.042f, 0.0f)));
    Mesh thumb = Capsule(0.011f, 0.026f, skin, 5, 2);
    const glm::mat4 at = Tr(glm::vec3(-side * 0.006f, -0.028f, 0.03f)) *
                         glm::rotate(glm::mat4(1.0f), glm::radians(-35.0f), glm::vec3(1, 0, 0));
    hand.Append(thumb, at);
    hand.name = "hand";
    return hand;
}

Mesh Foot(const BodyMetrics& m, const Color& skin) {
    // Mostly inside a shoe: a low ellipsoid for the foot and one for the ankle do.
    Mesh foot = Ellipsoid(glm::vec3(0.037f, 0.029f, 0.078f), skin, 10, 6);
    foot = Transformed(foot, Tr(glm::vec3(0.0f, -m.ankle + 0.028f, 0.035f)));
    foot.Append(Sphere(0.034f, skin, 6, 4), Tr(glm::vec3(0.0f, -0.01f, -0.005f)));
    foot.name = "foot";
    return foot;
}

}  // namespace

PartList BuildBody(const content::SkinLook& look, const BodyMetrics& m) {
    PartList parts;
    const Color skin = look.skinTone;
    // The undersuit shows wherever a pick hides a base garment without covering the body.
    const Color suit = Mix(look.baseTopColor, palette::White, 0.55f);
    parts.push_back({Bone::Head, Share(Head(m, look))});
    // The rest is under clothes, thin or small on screen: lower round counts.
    const DetailScope rest(Detail() * 0.55f);
    Mesh neck = Cylinder(0.042f, 0.04f, 0.12f, skin, 10, false);
    neck = Transformed(neck, Tr(glm::vec3(0.0f, -0.04f, 0.0f)));
    parts.push_back({Bone::Neck, Share(std::move(neck))});
    parts.push_back({Bone::Spine, Share(Torso(m, suit))});
    parts.push_back({Bone::Hips, Share(Pelvis(m, suit))});
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.0f : -1.0f;
        const bool left = side == 0;
        parts.push_back({left ? Bone::UpperArmL : Bone::UpperArmR, Share(Limb(m.armUpper, m.arm, m.forearm * 1.05f, skin))});
        parts.push_back({left ? Bone::LowerArmL : Bone::LowerArmR, Share(Limb(m.armLower, m.forearm, m.forearm * 0.72f, skin))});
        parts.push_back({left ? Bone::HandL : Bone::HandR, Share(Hand(sx, skin))});
        parts.push_back({left ? Bone::UpperLegL : Bone::UpperLegR, Share(Limb(m.legUpper, m.thigh, m.calf * 1.1f, skin))});
        parts.push_back({left ? Bone::LowerLegL : Bone::LowerLegR, Share(Limb(m.legLower, m.calf, m.calf * 0.62f, skin))});
        parts.push_back({left ? Bone::FootL : Bone::FootR, Share(Foot(m, skin))});
    }
    return parts;
}

}  // namespace art
