// Idle, walking and the show poses of the runner.
#include <algorithm>

#include "art/PoseKit.h"

namespace art::posekit {

namespace {

// Hand on the hip: the arm out, the forearm folded back to the waist.
void HandOnHip(Build& b, bool left) {
    const float s = left ? 1.0f : -1.0f;
    b(left ? Bone::UpperArmL : Bone::UpperArmR, 8.0f, 0.0f, s * 42.0f);
    b(left ? Bone::LowerArmL : Bone::LowerArmR, -10.0f, 0.0f, s * -100.0f);
    b(left ? Bone::HandL : Bone::HandR, 0.0f, 0.0f, s * -15.0f);
}

}  // namespace

Pose Idle(float t) {
    const float breathe = Wave(t);
    const float sway = Wave(t, 1.0f, 0.25f);
    Build b;
    b(Bone::Spine, 1.5f * breathe, 0.0f, 1.0f * sway);
    b(Bone::Hips, 0.0f, 0.0f, -2.0f * sway);
    b(Bone::Neck, -1.0f * breathe);
    b(Bone::Head, 2.0f, 3.0f * sway, -3.0f * sway);
    b.Pair(Bone::UpperArmL, Bone::UpperArmR, -3.0f, 0.0f, 9.0f + 1.5f * breathe);
    b.Pair(Bone::LowerArmL, Bone::LowerArmR, -14.0f, 0.0f, -3.0f);
    b.Pair(Bone::HandL, Bone::HandR, 0.0f, 0.0f, -6.0f);
    b.Pair(Bone::UpperLegL, Bone::UpperLegR, 0.0f, 0.0f, 2.0f);
    b(Bone::UpperLegL, -2.0f, 0.0f, 2.0f + 2.0f * sway);
    b(Bone::UpperLegR, 0.0f, 0.0f, -2.0f + 2.0f * sway);
    b(Bone::LowerLegL, 5.0f);
    b.Root(0.012f * sway, 0.004f * breathe - 0.002f, 0.0f);
    return b;
}

Pose Run(float t, float speed) {
    // A bouncy runway strut: the stride shrinks when the animator slows the cycle down.
    const float a = std::clamp(0.5f + 0.5f * speed / 1.1f, 0.45f, 1.1f);
    const float s = Wave(t), c = Wave(t, 1.0f, 0.25f);
    const float swing = 27.0f * a;
    Build b;
    b(Bone::UpperLegL, -swing * s, 0.0f, 1.0f);
    b(Bone::UpperLegR, swing * s, 0.0f, -1.0f);
    // Knees fold while their leg swings through, straighten to land.
    b(Bone::LowerLegL, 10.0f + 55.0f * a * std::max(0.0f, -c));
    b(Bone::LowerLegR, 10.0f + 55.0f * a * std::max(0.0f, c));
    b(Bone::FootL, -8.0f * s * a);
    b(Bone::FootR, 8.0f * s * a);
    b(Bone::UpperArmL, swing * 0.9f * s, 0.0f, 9.0f);
    b(Bone::UpperArmR, -swing * 0.9f * s, 0.0f, -9.0f);
    b.Pair(Bone::LowerArmL, Bone::LowerArmR, -38.0f * a - 10.0f);
    b.Pair(Bone::HandL, Bone::HandR, 0.0f, 0.0f, -8.0f);
    b(Bone::Hips, 0.0f, 7.0f * s * a, 3.0f * c * a);
    b(Bone::Spine, 5.0f * a, -9.0f * s * a, -2.0f * c * a);
    b(Bone::Head, -3.0f, 3.0f * s * a, 0.0f);
    // Highest as the legs pass each other, lowest with both feet apart.
    const float bob = 1.0f - std::abs(s);
    b.Root(0.0f, (0.03f * bob - 0.045f * std::abs(s)) * a, 0.0f);
    return b;
}

Pose WalkToOpponent(float t) {
    // A determined stomp: short steps, fists clenched, leaning in.
    const float s = Wave(t), c = Wave(t, 1.0f, 0.25f);
    Build b;
    b(Bone::UpperLegL, -22.0f * s);
    b(Bone::UpperLegR, 22.0f * s);
    b(Bone::LowerLegL, 8.0f + 40.0f * std::max(0.0f, -c));
    b(Bone::LowerLegR, 8.0f + 40.0f * std::max(0.0f, c));
    b(Bone::UpperArmL, 30.0f * s, 0.0f, 14.0f);
    b(Bone::UpperArmR, -30.0f * s, 0.0f, -14.0f);
    b.Pair(Bone::LowerArmL, Bone::LowerArmR, -70.0f);
    b(Bone::Spine, 10.0f, -6.0f * s, 0.0f);
    b(Bone::Head, -6.0f, 0.0f, 0.0f);
    b(Bone::Hips, 0.0f, 6.0f * s, 0.0f);
    b.Root(0.0f, 0.025f * (1.0f - std::abs(s)) - 0.03f * std::abs(s), 0.0f);
    return b;
}

Pose Grading(float t) {
    // Presenting the outfit: a hand on the hip, the other waving, the hip popped.
    const float w = Wave(t, 2.0f);
    Build b;
    HandOnHip(b, true);
    b(Bone::UpperArmR, -10.0f, 0.0f, -150.0f);
    b(Bone::LowerArmR, 0.0f, 0.0f, -25.0f + 22.0f * w);
    b(Bone::HandR, 0.0f, 0.0f, 10.0f * w);
    b(Bone::Hips, 0.0f, 0.0f, 6.0f);
    b(Bone::Spine, 0.0f, 0.0f, -7.0f);
    b(Bone::Head, 0.0f, 0.0f, 8.0f + 2.0f * Wave(t));
    b(Bone::UpperLegL, 0.0f, 0.0f, -4.0f);
    b(Bone::UpperLegR, -10.0f, 0.0f, -2.0f);
    b(Bone::LowerLegR, 18.0f);
    b.Root(0.02f, -0.008f, 0.0f);
    return b;
}

Pose PoseOne(float t) {
    // Both hands on the hips, one foot crossed in front, chin up: snapped into and held.
    const Pose rest = Idle(0.0f);
    Build b;
    HandOnHip(b, true);
    HandOnHip(b, false);
    b(Bone::UpperLegR, -6.0f, 0.0f, 9.0f);
    b(Bone::LowerLegR, 12.0f);
    b(Bone::FootR, 0.0f, -15.0f, 0.0f);
    b(Bone::UpperLegL, 0.0f, 0.0f, 3.0f);
    b(Bone::Hips, 0.0f, -8.0f, -5.0f);
    b(Bone::Spine, -3.0f, 10.0f, 4.0f);
    b(Bone::Head, -8.0f, -10.0f, -6.0f);
    Build over = b;
    over(Bone::Spine, -6.0f, 14.0f, 6.0f);
    over(Bone::Head, -12.0f, -14.0f, -9.0f);
    return Sample({{0.0f, rest}, {0.22f, over}, {0.4f, b}, {1.0f, b}}, t);
}

Pose PoseTwo(float t) {
    // A peace sign by the face, the other hand on the hip, one foot kicked up behind.
    const Pose rest = Idle(0.0f);
    Build b;
    HandOnHip(b, true);
    b(Bone::UpperArmR, -55.0f, 0.0f, -62.0f);
    b(Bone::LowerArmR, -120.0f, 20.0f, 0.0f);
    b(Bone::HandR, 0.0f, 0.0f, 15.0f);
    b(Bone::UpperLegL, 6.0f);
    b(Bone::LowerLegL, 75.0f);
    b(Bone::FootL, 20.0f);
    b(Bone::Hips, 0.0f, 6.0f, -5.0f);
    b(Bone::Spine, 2.0f, -6.0f, 5.0f);
    b(Bone::Head, 4.0f, 8.0f, 12.0f);
    b.Root(-0.015f, 0.0f, 0.0f);
    Build over = b;
    over(Bone::Head, 6.0f, 12.0f, 18.0f);
    over(Bone::LowerLegL, 95.0f);
    return Sample({{0.0f, rest}, {0.25f, over}, {0.42f, b}, {1.0f, b}}, t);
}

Pose Cry(float t) {
    // Fists at the eyes, head down, shoulders shaking with sobs.
    const float sob = Wave(t, 4.0f);
    Build b;
    b.Pair(Bone::UpperArmL, Bone::UpperArmR, -105.0f, 0.0f, 22.0f);
    b.Pair(Bone::LowerArmL, Bone::LowerArmR, -118.0f, 0.0f, -18.0f);
    b(Bone::Spine, 14.0f + 2.0f * sob, 0.0f, 2.0f * Wave(t, 2.0f));
    b(Bone::Neck, 8.0f);
    b(Bone::Head, 14.0f + 3.0f * sob, 0.0f, 5.0f * Wave(t, 1.0f));
    b.Pair(Bone::UpperLegL, Bone::UpperLegR, -6.0f, 0.0f, 3.0f);
    b.Pair(Bone::LowerLegL, Bone::LowerLegR, 12.0f);
    b.Root(0.0f, -0.025f + 0.01f * sob, 0.0f);
    return b;
}

Pose NpcWin(float t) {
    // Jumping for joy with fists pumping in a V.
    const float hop = std::abs(Wave(t, 1.0f, 0.0f));
    const float pump = Wave(t, 2.0f);
    Build b;
    b.Pair(Bone::UpperArmL, Bone::UpperArmR, -10.0f, 0.0f, 145.0f + 12.0f * pump);
    b.Pair(Bone::LowerArmL, Bone::LowerArmR, 0.0f, 0.0f, 20.0f - 15.0f * pump);
    b.Pair(Bone::UpperLegL, Bone::UpperLegR, -25.0f * hop, 0.0f, 6.0f);
    b.Pair(Bone::LowerLegL, Bone::LowerLegR, 50.0f * hop);
    b(Bone::Spine, -6.0f * hop);
    b(Bone::Head, -12.0f, 0.0f, 6.0f * pump);
    b.Root(0.0f, 0.22f * hop, 0.0f);
    return b;
}

Pose GetKick(float t, float seconds) {
    // Hit: snapped back, then sent tumbling sideways with arms and legs flailing (the runner
    // itself is knocked off to the side by the game).
    const float flail = Wave(t, 1.0f);
    const float flail2 = Wave(t, 1.0f, 0.3f);
    const float hit = Smooth(seconds / 0.15f);
    Build b;
    b(Bone::Spine, -25.0f * hit, 0.0f, 8.0f * flail);
    b(Bone::Head, -20.0f * hit, 0.0f, 10.0f * flail2);
    b(Bone::UpperArmL, -60.0f + 50.0f * flail, 0.0f, 120.0f + 30.0f * flail2);
    b(Bone::UpperArmR, -60.0f - 50.0f * flail, 0.0f, -120.0f - 30.0f * flail2);
    b.Pair(Bone::LowerArmL, Bone::LowerArmR, -40.0f + 30.0f * flail2);
    b(Bone::UpperLegL, -50.0f + 30.0f * flail, 0.0f, 10.0f);
    b(Bone::UpperLegR, -20.0f - 30.0f * flail, 0.0f, -10.0f);
    b.Pair(Bone::LowerLegL, Bone::LowerLegR, 40.0f + 25.0f * flail2);
    Pose p = b;
    // Spin round the waist while flying: a cartoon tumble.
    const float spin = std::max(0.0f, seconds - 0.15f) * 540.0f;
    const float lift = std::min(1.0f, std::max(0.0f, seconds - 0.1f) / 0.3f);
    p[Bone::Hips] = engine::QuatFromEuler(glm::vec3(-15.0f * hit, 0.0f, -spin));
    p.rootOffset = glm::vec3(0.0f, 0.5f * lift, 0.0f);
    return p;
}

Pose FinalIdle(float t) {
    // Standing proud at the finish: hands on the hips, a little bounce.
    const float bounce = Wave(t, 2.0f);
    Build b;
    HandOnHip(b, true);
    HandOnHip(b, false);
    b(Bone::Spine, -3.0f + 1.0f * bounce);
    b(Bone::Head, -4.0f, 0.0f, 3.0f * Wave(t));
    b.Pair(Bone::UpperLegL, Bone::UpperLegR, 0.0f, 0.0f, 4.0f);
    b.Pair(Bone::LowerLegL, Bone::LowerLegR, 3.0f + 3.0f * bounce);
    b.Root(0.0f, -0.004f + 0.004f * bounce, 0.0f);
    return b;
}

Pose JudgeSit(float t) {
    // On a chair (its seat 0.55 up), thighs level, forearms on the desk, nodding.
    const float nod = Wave(t, 2.0f);
    Build b;
    b.Pair(Bone::UpperLegL, Bone::UpperLegR, -88.0f, 0.0f, 4.0f);
    b.Pair(Bone::LowerLegL, Bone::LowerLegR, 88.0f);
    b.Pair(Bone::UpperArmL, Bone::UpperArmR, -38.0f, 0.0f, 12.0f);
    b.Pair(Bone::LowerArmL, Bone::LowerArmR, -62.0f, 0.0f, -12.0f);
    b(Bone::Spine, 4.0f + 1.0f * Wave(t));
    b(Bone::Head, 3.0f + 5.0f * nod, 6.0f * Wave(t, 1.0f, 0.3f), 0.0f);
    b.Root(0.0f, -0.2f, 0.1f);
    return b;
}

}  // namespace art::posekit
