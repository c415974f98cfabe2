// Shoes (outfit slot 1): one shoe per foot bone (boots add a shaft on the lower leg).
// The foot bone's origin is the ankle; the sole rests on the ground `ankle` below it.
#include <cmath>

#include "art/GarmentSlots.h"

namespace art::slots {

using namespace kit;

namespace {

struct ShoeFrame {
    float ground;  // sole height in foot space
    float heelZ = -0.045f;
    float toeZ = 0.12f;
    float width = 0.086f;
};

// Soles and uppers are ovals seen from above, lofted up a few rings: a shoe is a couple of
// dozen pixels long, where an oval reads as well as a rounded box at a fraction of its triangles.
constexpr int kShoeRound = 28;  // eight or so around at a shoe's detail

Mesh Sole(const ShoeFrame& f, float height, const Color& c, float extra = 0.006f) {
    const float rx = (f.width + extra) * 0.5f, rz = (f.toeZ - f.heelZ + extra) * 0.5f, dz = (f.toeZ + f.heelZ) * 0.5f;
    const Ring rings[] = {{f.ground, rx, rz, dz}, {f.ground + height, rx, rz, dz}};
    return Loft(rings, c, {.segments = kShoeRound, .capBottom = true, .capTop = true});
}

Mesh Upper(const ShoeFrame& f, float bottom, float height, const Color& c, float roundness = 0.03f) {
    const float rx = f.width * 0.5f, rz = (f.toeZ - f.heelZ) * 0.5f, dz = (f.toeZ + f.heelZ) * 0.5f;
    const float in = std::min(roundness, rx * 0.8f);
    const Ring rings[] = {{bottom, rx, rz, dz},
                          {bottom + height * 0.6f, rx * 0.98f, rz * 0.98f, dz},
                          {bottom + height, rx - in * 0.6f, rz - in * 0.6f, dz - in * 0.2f}};
    return Loft(rings, c, {.segments = kShoeRound, .capTop = true});
}

// A strap across the foot at depth z (a flattened half ring over the instep).
Mesh Strap(const ShoeFrame& f, float z, float top, float width, const Color& c) {
    std::vector<glm::vec3> path;
    for (int i = 0; i <= 8; ++i) {
        const float a = 3.14159265f * static_cast<float>(i) / 8.0f;
        path.emplace_back(std::cos(a) * f.width * 0.52f, f.ground + 0.008f + std::sin(a) * (top - f.ground), z);
    }
    const float r[] = {width};
    return Tube(path, r, c, 4);
}

Mesh ShoeFor(std::string_view shape, const Paint& p, const BodyMetrics& m, float side) {
    ShoeFrame f{-m.ankle};
    const float g = f.ground;
    // Patterns go on the shoe's upper only; soles and trims stay plain.
    auto painted = [&](Mesh u) {
        p.Apply(u, 0.05f);
        return u;
    };
    Mesh shoe;
    if (shape == "heels") {
        // A pointed pump on a stiletto: low at the sides, the toe drawn to a point.
        shoe = painted(Upper(f, g + 0.006f, 0.045f, p.main, 0.022f));
        shoe.Append(Cone(0.04f, 0.07f, p.main, 16), Tr(glm::vec3(0.0f, g + 0.028f, f.toeZ - 0.02f)) * Rot(90.0f, glm::vec3(1, 0, 0)) * Scale(glm::vec3(1.0f, 1.0f, 0.55f)));
        shoe.Append(Sole(f, 0.008f, p.trim, 0.0f));
        shoe.Append(Cylinder(0.008f, 0.014f, 0.075f, p.trim, 6), Tr(glm::vec3(0.0f, g - 0.035f, f.heelZ + 0.01f)));
        shoe.Append(Gem(0.022f, p.accent), Tr(glm::vec3(0.0f, g + 0.05f, f.toeZ - 0.035f)));
    } else if (shape == "sandals") {
        shoe = Sole(f, 0.018f, p.trim, 0.008f);
        for (float z : {0.075f, 0.025f}) shoe.Append(Strap(f, z, g + 0.05f, 0.009f, p.main));
        shoe.Append(Torus(0.04f, 0.008f, p.main, 10, 4), Tr(glm::vec3(0.0f, -0.012f, -0.004f)));
        shoe.Append(Flower(0.03f, p.accent, palette::Gold), Tr(glm::vec3(0.0f, g + 0.056f, 0.07f)) * Rot(-60.0f, glm::vec3(1, 0, 0)));
    } else if (shape == "boots") {
        shoe = painted(Upper(f, g + 0.012f, 0.07f, p.main, 0.03f));
        shoe.Append(Sole(f, 0.016f, Darken(p.main, 0.45f)));
        shoe.Append(Box(glm::vec3(0.06f, 0.03f, 0.05f), Darken(p.main, 0.45f)), Tr(glm::vec3(0.0f, g - 0.006f, f.heelZ + 0.03f)));
    } else if (shape == "flats") {
        shoe = painted(Upper(f, g + 0.006f, 0.04f, p.main, 0.02f));
        shoe.Append(Sole(f, 0.008f, p.trim, 0.002f));
        shoe.Append(Bow(0.045f, p.trim), Tr(glm::vec3(0.0f, g + 0.045f, f.toeZ - 0.04f)) * Rot(-50.0f, glm::vec3(1, 0, 0)));
    } else if (shape == "platforms") {
        shoe = Sole(f, 0.05f, p.trim, 0.012f);
        shoe.Append(Upper(f, g + 0.04f, 0.04f, p.main, 0.02f));
        shoe.Append(Band(-0.012f, 0.04f, 0.04f, 0.018f, 0.006f, p.main));
        for (float y : {g + 0.017f, g + 0.033f})  // stacked sole stripes
            shoe.Append(Band(y, (f.width + 0.012f) * 0.5f, (f.toeZ - f.heelZ + 0.012f) * 0.5f, 0.005f, 0.004f, p.accent, 0.035f));
    } else if (shape == "flip_flops") {
        shoe = Sole(f, 0.012f, p.trim, 0.012f);
        const std::vector<glm::vec3> strap{{f.width * 0.5f, g + 0.012f, 0.0f}, {0.0f, g + 0.045f, 0.07f}, {-f.width * 0.5f, g + 0.012f, 0.0f}};
        const float r[] = {0.008f};
        shoe.Append(Tube(strap, r, p.main, 4));
        const std::vector<glm::vec3> post{{0.0f, g + 0.012f, 0.095f}, {0.0f, g + 0.045f, 0.07f}};
        shoe.Append(Tube(post, r, p.main, 4));
        shoe.Append(Flower(0.03f, p.accent, palette::White), Tr(glm::vec3(0.0f, g + 0.05f, 0.072f)) * Rot(-55.0f, glm::vec3(1, 0, 0)));
    } else if (shape == "loafers") {
        shoe = painted(Upper(f, g + 0.01f, 0.05f, p.main, 0.026f));
        shoe.Append(Sole(f, 0.012f, Darken(p.main, 0.4f)));
        shoe.Append(Box(glm::vec3(f.width + 0.006f, 0.012f, 0.028f), p.trim), Tr(glm::vec3(0.0f, g + 0.058f, 0.05f)));
        shoe.Append(Sphere(0.009f, p.accent, 5, 3), Tr(glm::vec3(0.0f, g + 0.066f, 0.05f)));
        shoe.Append(Box(glm::vec3(0.055f, 0.02f, 0.04f), Darken(p.main, 0.4f)), Tr(glm::vec3(0.0f, g - 0.004f, f.heelZ + 0.022f)));
    } else {  // sneakers
        shoe = painted(Upper(f, g + 0.016f, 0.06f, p.main, 0.03f));
        shoe.Append(Sole(f, 0.024f, palette::White, 0.01f));
        shoe.Append(Ellipsoid(glm::vec3(0.045f, 0.026f, 0.04f), p.trim, 8, 5), Tr(glm::vec3(0.0f, g + 0.035f, f.toeZ - 0.02f)));
        for (int i = 0; i < 3; ++i) {
            const float z = 0.07f - 0.025f * static_cast<float>(i);
            const std::vector<glm::vec3> lace{{-0.022f, g + 0.074f + 0.004f * i, z}, {0.022f, g + 0.074f + 0.004f * i, z}};
            const float r[] = {0.006f};
            shoe.Append(Tube(lace, r, p.trim, 4));
        }
        std::vector<glm::vec3> swoosh;
        for (int i = 0; i <= 6; ++i) {
            const float t = static_cast<float>(i) / 6.0f;
            swoosh.emplace_back(side * (f.width * 0.5f + 0.002f), g + 0.03f + 0.025f * t * t, 0.07f - 0.1f * t);
        }
        const float sr[] = {0.007f};
        shoe.Append(Tube(swoosh, sr, p.accent, 4));
        shoe.Append(Torus(0.038f, 0.01f, p.trim, 10, 4), Tr(glm::vec3(0.0f, -0.01f, -0.005f)));
    }
    shoe.name = "shoe";
    return shoe;
}

}  // namespace

PartList Shoes(std::string_view shape, const Paint& p, const BodyMetrics& m) {
    // A shoe is a dozen or two pixels long even when the runner stands at the finish: half
    // the round counts of the rest of the outfit (and of less where the whole runner is less).
    const DetailScope detail(Detail() * 0.5f);
    PartList parts;
    for (int side = 0; side < 2; ++side) {
        const float sx = side == 0 ? 1.0f : -1.0f;
        Mesh shoe = ShoeFor(shape, p, m, sx);
        parts.push_back({side == 0 ? Bone::FootL : Bone::FootR, Share(std::move(shoe))});
        if (shape == "boots") {
            const float top = 0.03f, bottom = -m.legLower + 0.005f;
            Mesh shaft = Shell(LimbTube(top, bottom, m.calf + 0.018f, m.calf * 0.62f + 0.02f, p.main, 12), p, 0.08f);
            shaft.Append(Band(top - 0.01f, m.calf + 0.02f, m.calf + 0.02f, 0.03f, 0.008f, p.trim));
            parts.push_back({side == 0 ? Bone::LowerLegL : Bone::LowerLegR, Share(std::move(shaft))});
        }
    }
    return parts;
}

}  // namespace art::slots
