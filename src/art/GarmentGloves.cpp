// Gloves (outfit slot 7): a glove over each hand bone, cuffs and long gloves on the forearm
// (opera gloves go on past the elbow).
#include <cmath>

#include "art/GarmentSlots.h"

namespace art::slots {

using namespace kit;

namespace {

// The hand's cover: the body's mitten-like hand grown by `ease`, with its thumb.
Mesh HandCover(float side, float ease, const Color& c, float thumbEase) {
    Mesh h = Ellipsoid(glm::vec3(0.022f + ease, 0.048f + ease, 0.036f + ease), c, 16, 12);
    // Moved before the thumb is added, so the thumb's own offset is measured from the wrist joint
    // and not from the middle of the palm.
    h = Transformed(h, Tr(glm::vec3(0.0f, -0.042f, 0.0f)));
    h.Append(Capsule(0.011f + thumbEase, 0.026f, c, 10, 6),
             Tr(glm::vec3(-side * 0.006f, -0.028f, 0.03f)) * Rot(-35.0f, glm::vec3(1, 0, 0)));
    h.name = "glove";
    return h;
}

}  // namespace

// Returns the left hand's parts, then the right's: hand and forearm for each, and the upper arm
// too for opera gloves. An unknown name gets leather gloves.
PartList Gloves(std::string_view shape, const Paint& p, const BodyMetrics& m) {
    // A hand is a dozen pixels tall on a phone: gloves at a little over half the counts.
    const DetailScope small(Detail() * 0.6f);
    PartList parts;
    for (int side = 0; side < 2; ++side) {
        // Mirrors whatever sits off the middle of the hand: the thumb, pad, stitches and button.
        const float sx = side == 0 ? 1.0f : -1.0f;
        const Bone hand = side == 0 ? Bone::HandL : Bone::HandR;
        const Bone lower = side == 0 ? Bone::LowerArmL : Bone::LowerArmR;
        const Bone upper = side == 0 ? Bone::UpperArmL : Bone::UpperArmR;
        // In forearm space the wrist joint is at `-armLower`; cuffs are placed from a point 0.01
        // above it.
        const float wristY = -m.armLower + 0.01f;
        const float wristR = m.forearm * 0.72f;
        if (shape == "mittens") {
            Mesh h = HandCover(sx, 0.014f, p.main, 0.008f);
            p.Apply(h, 0.05f);
            parts.push_back({hand, Share(std::move(h))});
            // The ripple has the same strength on both rings, so the cuff is fluffy along its
            // whole length. With 36 segments for 9 waves each wave has four, and fewer would
            // flatten it.
            Mesh cuff = Loft(std::vector<Ring>{{wristY - 0.01f, wristR + 0.022f, wristR + 0.022f, 0.0f, 0.0f, 0.12f},
                                               {wristY + 0.045f, wristR + 0.024f, wristR + 0.024f, 0.0f, 0.0f, 0.12f}},
                             p.trim, {.segments = 36, .waves = 9, .capBottom = true, .capTop = true});
            parts.push_back({lower, Share(std::move(cuff))});
            continue;
        }
        if (shape == "opera_gloves") {
            Mesh h = HandCover(sx, 0.004f, p.main, 0.003f);
            parts.push_back({hand, Share(std::move(h))});
            // Starts 0.03 above the elbow and ends 0.005 past the wrist joint, so it overlaps the
            // pieces on the neighbouring bones and no skin shows when the arm bends.
            parts.push_back({lower, Share(Shell(LimbTube(0.03f, wristY - 0.015f, m.forearm + 0.006f, wristR + 0.005f, p.main), p))});
            // Covers the upper arm from 35 percent of the way down to 0.01 past the elbow, where
            // it meets the forearm piece.
            Mesh top = Shell(LimbTube(-m.armUpper * 0.35f, -m.armUpper - 0.01f, m.arm + 0.007f, m.forearm * 1.05f + 0.006f, p.main), p);
            top.Append(Band(-m.armUpper * 0.35f, m.arm + 0.007f, m.arm + 0.007f, 0.02f, 0.005f, p.trim));
            parts.push_back({upper, Share(std::move(top))});
            continue;
        }
        // Wrist gloves: the hand cover and a cuff of their own kind.
        const float ease = shape == "sport_gloves" ? 0.01f : 0.005f;
        Mesh h = HandCover(sx, ease, p.main, ease * 0.6f);
        // Lace puts on its own pattern further down, and applying the paint here too would pattern
        // it twice.
        if (shape != "lace_gloves") p.Apply(h, 0.05f);
        Mesh cuff;
        if (shape == "fingerless") {
            // Cut off over the knuckles: the fingers show in skin below a trim band.
            h = Transformed(h, Tr(glm::vec3(0.0f, 0.012f, 0.0f)) * Scale(glm::vec3(1.02f, 0.7f, 1.02f)));
            // Squashed to 0.7 and raised by 0.012, the cover ends near -0.055 instead of -0.095.
            // The band at -0.058 hides that edge; if the scale changes, this height must follow.
            h.Append(Band(-0.058f, 0.026f, 0.04f, 0.012f, 0.004f, p.trim));
            cuff = Band(wristY + 0.01f, wristR + 0.008f, wristR + 0.008f, 0.03f, 0.006f, p.trim);
        } else if (shape == "lace_gloves") {
            Paint lace = p;
            // The paint is copied so that a plain one can be given dots: lace without a pattern
            // would look like cloth.
            if (lace.pattern == Pattern::Solid) lace.pattern = Pattern::Dots;
            lace.Apply(h, 0.035f);
            // Only the upper ring ripples, so the cuff lies smooth at the wrist and opens into a
            // frill of 12 waves, four segments to each.
            cuff = Loft(std::vector<Ring>{{wristY + 0.04f, wristR + 0.02f, wristR + 0.02f, 0.0f, 0.0f, 0.18f},
                                          {wristY - 0.005f, wristR + 0.005f, wristR + 0.005f, 0.0f, 0.0f, 0.0f}},
                        p.trim, {.segments = 48, .waves = 12});
            AddBackfaces(cuff, 0.002f);
        } else if (shape == "sport_gloves") {
            h.Append(RoundedBox(glm::vec3(0.02f, 0.05f, 0.06f), 0.008f, p.trim, 2), Tr(glm::vec3(sx * 0.026f, -0.06f, 0.0f)));
            cuff = Band(wristY + 0.012f, wristR + 0.012f, wristR + 0.012f, 0.04f, 0.008f, p.accent);
        } else {  // leather_gloves
            for (int k = -1; k <= 1; ++k) {
                // The cover is 0.027 from its middle to its side here, so 0.029 leaves the
                // stitches just proud of the leather. They fan out slightly, from 0.014 apart to
                // 0.016.
                const std::vector<glm::vec3> stitch{{sx * 0.029f, -0.03f, static_cast<float>(k) * 0.014f},
                                                    {sx * 0.029f, -0.07f, static_cast<float>(k) * 0.016f}};
                const float r[] = {0.0025f};
                h.Append(Tube(stitch, r, Lighten(p.main, 0.3f), 4));
            }
            cuff = Band(wristY + 0.012f, wristR + 0.008f, wristR + 0.008f, 0.035f, 0.006f, p.main);
            // The button's 0.014 is the cuff's 0.008 of ease and 0.006 of thickness together,
            // which puts its centre at the cuff's surface with half of it showing.
            cuff.Append(Sphere(0.007f, p.accent, 8, 5), Tr(glm::vec3(sx * (wristR + 0.014f), wristY + 0.012f, 0.0f)));
        }
        parts.push_back({hand, Share(std::move(h))});
        parts.push_back({lower, Share(std::move(cuff))});
    }
    return parts;
}

}  // namespace art::slots
