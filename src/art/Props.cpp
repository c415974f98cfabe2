/*
 * Builds prop meshes by joining simple primitives. The glove, hammer and gun append each part with
 * a matrix that places it in the hand's space, so their offsets all count from the wrist. The star
 * and heart extrude a single outline instead. Each function names its mesh and returns it by
 * value, keeping no state between calls.
 */
#include "art/Props.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "art/Canvas.h"
#include "art/GarmentKit.h"
#include "art/Primitives.h"

namespace art {

using kit::Rot;
using kit::Scale;
using kit::Tr;

engine::Mesh BoxingGlove(bool left, const Color& main, const Color& cuff) {
    // Mirrors only the thumb: it sits at x = -0.03 on the left glove and +0.03 on the right.
    const float side = left ? 1.0f : -1.0f;
    engine::Mesh g = Ellipsoid(glm::vec3(0.068f, 0.085f, 0.078f), main, 22, 16);
    g = Transformed(g, Tr(glm::vec3(0.0f, -0.075f, 0.012f)));
    // Thumb lying along the front, a highlight ridge over the knuckles.
    g.Append(Ellipsoid(glm::vec3(0.028f, 0.05f, 0.03f), Darken(main, 0.06f), 12, 8),
             Tr(glm::vec3(-side * 0.03f, -0.055f, 0.07f)) * Rot(-20.0f, glm::vec3(1, 0, 0)));
    g.Append(Ellipsoid(glm::vec3(0.05f, 0.03f, 0.05f), Lighten(main, 0.2f), 12, 8), Tr(glm::vec3(0.0f, -0.135f, 0.015f)));
    g.Append(Cylinder(0.05f, 0.056f, 0.06f, cuff, 20), Tr(glm::vec3(0.0f, -0.02f, 0.0f)));
    // The cuff runs from y = -0.02 to 0.04, so this ring, with the cuff's top radius, rims its
    // open end.
    g.Append(Torus(0.056f, 0.008f, Darken(cuff, 0.1f), 20, 6), Tr(glm::vec3(0.0f, 0.038f, 0.0f)));
    g.name = "boxing_glove";
    return g;
}

engine::Mesh Hammer(const Color& head, const Color& handle) {
    const glm::vec3 grip(0.0f, -0.045f, 0.0f);
    const glm::vec3 dir = glm::normalize(glm::vec3(0.0f, -0.6f, 0.8f));
    engine::Mesh h;
    h.name = "hammer";
    const std::vector<glm::vec3> stick{grip - dir * 0.07f, grip + dir * 0.34f};
    const float r[] = {0.018f};
    h.Append(Tube(stick, r, handle, 10));
    // The barrel lies across the handle's end, its axis along the hand's X.
    const glm::vec3 end = grip + dir * 0.38f;
    glm::mat4 at(1.0f);  // a proper rotation: Y along the hand's X, Z along the handle
    // X cross dir gives (0, -0.8, -0.6), which makes the three columns right-handed; the opposite
    // order would mirror the barrel and turn its triangles inside out.
    at[0] = glm::vec4(glm::cross(glm::vec3(1, 0, 0), dir), 0.0f);
    at[1] = glm::vec4(glm::vec3(1, 0, 0), 0.0f);
    at[2] = glm::vec4(dir, 0.0f);
    at[3] = glm::vec4(end, 1.0f);
    engine::Mesh barrel = Cylinder(0.075f, 0.075f, 0.22f, head, 24);
    // Cylinder starts at y = 0, so half its 0.22 length is taken off to centre it on the handle.
    h.Append(barrel, at * Tr(glm::vec3(0.0f, -0.11f, 0.0f)));
    for (float y : {-0.1f, 0.1f}) h.Append(Torus(0.076f, 0.012f, palette::Gold, 24, 6), at * Tr(glm::vec3(0.0f, y, 0.0f)));
    h.Append(Sphere(0.022f, palette::Gold, 10, 6), Tr(grip - dir * 0.075f));
    return h;
}

engine::Mesh Gun(const Color& body, const Color& accent) {
    engine::Mesh g;
    g.name = "gun";
    const glm::vec3 grip(0.0f, -0.045f, 0.0f);
    // Body along -Y above the fist (the hand's +Z is up when the arm points forward).
    g.Append(RoundedBox(glm::vec3(0.05f, 0.16f, 0.07f), 0.022f, body, 3), Tr(grip + glm::vec3(0.0f, -0.06f, 0.05f)));
    // The half turn makes the barrel run down -Y, from 0.13 to 0.25 past the grip, where the
    // accent ring sits. Its start is sunk 0.01 into the body.
    g.Append(Cylinder(0.022f, 0.022f, 0.12f, Darken(body, 0.15f), 16), Tr(grip + glm::vec3(0.0f, -0.13f, 0.06f)) * Rot(180.0f, glm::vec3(1, 0, 0)));
    g.Append(Torus(0.024f, 0.01f, accent, 16, 6), Tr(grip + glm::vec3(0.0f, -0.25f, 0.06f)));
    g.Append(Sphere(0.03f, accent, 14, 8), Tr(grip + glm::vec3(0.0f, 0.0f, 0.1f)));  // the tank on top
    g.Append(RoundedBox(glm::vec3(0.04f, 0.04f, 0.08f), 0.012f, Darken(body, 0.25f), 2), Tr(grip + glm::vec3(0.0f, 0.0f, -0.02f)));
    return g;
}

engine::Mesh StarMesh(float size, const Color& color, float depth) {
    std::vector<glm::vec2> pts;
    // Negating y flips the outline and its winding, which Extrude accepts either way.
    for (const glm::vec2& p : StarPoints(glm::vec2(0.0f), size * 0.5f, size * 0.24f, 5)) pts.emplace_back(p.x, -p.y);
    engine::Mesh s = Extrude(pts, depth > 0.0f ? depth : size * 0.18f, color, size * 0.05f);
    s.name = "star";
    return s;
}

engine::Mesh HeartMesh(float size, const Color& color, float depth) {
    std::vector<glm::vec2> pts;
    for (const glm::vec2& p : HeartPoints(glm::vec2(0.0f), size, 40)) pts.emplace_back(p.x, -p.y);
    // A depth of zero or less means a quarter of the size.
    engine::Mesh h = Extrude(pts, depth > 0.0f ? depth : size * 0.25f, color);
    h.name = "heart";
    return h;
}

}  // namespace art
