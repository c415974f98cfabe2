// Necklaces (outfit slot 6): a drape round the neck base on the spine bone, following the
// chest over whatever top is worn; chokers and bow ties sit on the neck bone.
#include <cmath>
#include <numbers>

#include "art/GarmentSlots.h"

namespace art::slots {

using namespace kit;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kClear = 0.034f;  // over the body, so tops and hoodies stay underneath

struct Drape {
    std::vector<glm::vec3> points;
    std::vector<glm::vec3> outward;  // surface normal at each point
};

// Points round the neck: high at the back, dipping `drop` at the front.
Drape MakeDrape(const BodyMetrics& m, float drop, int count) {
    Drape d;
    const float top = m.torso * 0.985f;
    for (int i = 0; i < count; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);  // 0 = front
        const float front = 0.5f * (1.0f + std::cos(a));
        const float y = top - drop * front * front;
        const Ring r = TorsoRing(m, y, kClear);
        const glm::vec2 dir(std::sin(a), std::cos(a));
        // Close round the neck at the sides and back, resting on the chest at the front.
        const float rx = std::min(r.rx, 0.095f + 0.05f * front);
        const float rz = dir.y > 0.0f ? r.rz + r.dz : 0.085f;
        d.points.emplace_back(rx * dir.x, y, rz * dir.y);
        d.outward.push_back(glm::normalize(glm::vec3(dir.x / rx, 0.35f, dir.y / rz)));
    }
    return d;
}

glm::mat4 Facing(const glm::vec3& at, const glm::vec3& normal) {
    const glm::vec3 z = glm::normalize(normal);
    const glm::vec3 x = glm::normalize(glm::cross(glm::vec3(0, 1, 0), z));
    const glm::vec3 y = glm::cross(z, x);
    glm::mat4 f(1.0f);
    f[0] = glm::vec4(x, 0.0f);
    f[1] = glm::vec4(y, 0.0f);
    f[2] = glm::vec4(z, 0.0f);
    f[3] = glm::vec4(at, 1.0f);
    return f;
}

Mesh Chain(const Drape& d, float radius, const Color& c) {
    const float r[] = {radius};
    return Tube(d.points, r, c, 6, true);
}

}  // namespace

PartList Necklace(std::string_view shape, const Paint& p, const BodyMetrics& m) {
    // Beads, pearls and links are a pixel or two each: low round counts read the same.
    const DetailScope small(Detail() * 0.6f);
    PartList parts;
    Mesh n;
    n.name = "necklace";
    if (shape == "choker" || shape == "bow_tie") {
        Mesh neck;
        if (shape == "choker") {
            neck.Append(Band(0.035f, 0.046f, 0.044f, 0.026f, 0.006f, p.main));
            neck.Append(Gem(0.026f, p.accent), Tr(glm::vec3(0.0f, 0.03f, 0.058f)));
        } else {
            neck.Append(Band(0.0f, 0.05f, 0.048f, 0.014f, 0.004f, p.trim));
            neck.Append(Bow(0.15f, p.main), Tr(glm::vec3(0.0f, -0.01f, 0.07f)));
        }
        parts.push_back({Bone::Neck, Share(std::move(neck))});
        return parts;
    }
    if (shape == "pearls") {
        const Drape d = MakeDrape(m, 0.075f, 24);
        const Mesh pearl = Sphere(0.0125f, p.main, 10, 7);
        for (const auto& q : d.points) n.Append(pearl, Tr(q));
    } else if (shape == "chain") {
        const Drape d = MakeDrape(m, 0.09f, 28);
        n.Append(Chain(d, 0.006f, p.main));
        const Mesh link = Torus(0.009f, 0.003f, p.main, 10, 4);
        for (std::size_t i = 0; i < d.points.size(); i += 4) n.Append(link, Facing(d.points[i], d.outward[i]));
    } else if (shape == "pendant") {
        const Drape d = MakeDrape(m, 0.1f, 36);
        n.Append(Chain(d, 0.004f, p.trim));
        const std::vector<glm::vec2> heart = [] {
            std::vector<glm::vec2> h;
            for (int i = 0; i < 32; ++i) {
                const float t = 2.0f * kPi * static_cast<float>(i) / 32.0f;
                const float s = std::sin(t);
                h.emplace_back(16.0f * s * s * s / 16.0f * 0.03f,
                               (13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t)) / 16.0f * 0.03f);
            }
            return h;
        }();
        n.Append(Extrude(heart, 0.014f, p.accent, 0.004f), Facing(d.points[0] + glm::vec3(0.0f, -0.035f, 0.004f), d.outward[0]));
    } else if (shape == "beads") {
        const Drape d = MakeDrape(m, 0.065f, 20);
        const Color colours[] = {p.main, p.trim, p.accent};
        for (std::size_t i = 0; i < d.points.size(); ++i) n.Append(Sphere(0.02f, colours[i % 3], 10, 7), Tr(d.points[i]));
    } else if (shape == "flower_lei") {
        const Drape d = MakeDrape(m, 0.1f, 12);
        for (std::size_t i = 0; i < d.points.size(); ++i)
            n.Append(Flower(0.06f, i % 2 ? p.trim : p.main, p.accent), Facing(d.points[i], d.outward[i]));
    } else {  // medal
        const Drape d = MakeDrape(m, 0.15f, 32);
        // A ribbon of two colours down to a gold medal with a star.
        const float rr[] = {0.012f};
        for (int half = 0; half < 2; ++half) {
            std::vector<glm::vec3> ribbon;
            for (std::size_t i = 0; i <= d.points.size() / 2; ++i)
                ribbon.push_back(d.points[(half == 0 ? i : d.points.size() - i) % d.points.size()]);
            n.Append(Tube(ribbon, rr, half == 0 ? p.main : p.trim, 4));
        }
        const glm::mat4 at = Facing(d.points[0] + glm::vec3(0.0f, -0.035f, 0.006f), d.outward[0]);
        n.Append(Cylinder(0.036f, 0.036f, 0.01f, palette::Gold, 24), at * Rot(90.0f, glm::vec3(1, 0, 0)));
        const auto star = [] {
            std::vector<glm::vec2> s;
            for (int i = 0; i < 10; ++i) {
                const float a = kPi * 0.5f + kPi * static_cast<float>(i) / 5.0f;
                const float r = i % 2 ? 0.011f : 0.025f;
                s.emplace_back(std::cos(a) * r, std::sin(a) * r);
            }
            return s;
        }();
        n.Append(Extrude(star, 0.006f, p.accent), at * Tr(glm::vec3(0.0f, 0.0f, 0.012f)));
    }
    parts.push_back({Bone::Spine, Share(std::move(n))});
    return parts;
}

}  // namespace art::slots
