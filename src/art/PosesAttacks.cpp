// The six finishing attacks, each built from key poses. The runner has turned towards the
// opponent, so every attack goes along its own forward axis. Impact moments are listed with
// the clips (Poses.cpp) and match the keys marked "impact" here.
#include "art/PoseKit.h"

namespace art::posekit {

namespace {

// The first frame of the idle loop. Attacks start from it, and Preview eases back to it, so a
// repeated preview joins without a jump.
Pose Stand() { return Idle(0.0f); }

// Fists up at the face, feet staggered.
Build Guard() {
    // A base to copy and then override. Setting a bone again replaces its whole rotation instead
    // of adding to it, so a copy needs only the bones that differ.
    Build b;
    b.Pair(Bone::UpperArmL, Bone::UpperArmR, -58.0f, 0.0f, 18.0f);
    b.Pair(Bone::LowerArmL, Bone::LowerArmR, -112.0f, 0.0f, -10.0f);
    b(Bone::Spine, 7.0f);
    b(Bone::Head, -4.0f);
    // The thighs are set one by one because Pair would give both the same X angle; here the left
    // goes 16 degrees forward and the right 10 back, with Z mirrored by hand.
    b(Bone::UpperLegL, -16.0f, 0.0f, 3.0f);
    b(Bone::UpperLegR, 10.0f, 0.0f, -3.0f);
    b.Pair(Bone::LowerLegL, Bone::LowerLegR, 12.0f);
    b.Root(0.0f, -0.02f, 0.0f);
    return b;
}

}  // namespace

Pose HopeAttack(float t) {
    Build crouch;
    crouch.Pair(Bone::UpperLegL, Bone::UpperLegR, -45.0f, 0.0f, 6.0f);
    crouch.Pair(Bone::LowerLegL, Bone::LowerLegR, 80.0f);
    crouch.Pair(Bone::FootL, Bone::FootR, -30.0f);
    crouch(Bone::Spine, 22.0f);
    crouch.Pair(Bone::UpperArmL, Bone::UpperArmR, 45.0f, 0.0f, 15.0f);
    crouch.Pair(Bone::LowerArmL, Bone::LowerArmR, -20.0f);
    crouch.Root(0.0f, -0.16f, 0.0f);
    Build air;
    air.Pair(Bone::UpperLegL, Bone::UpperLegR, -70.0f, 0.0f, 8.0f);
    air.Pair(Bone::LowerLegL, Bone::LowerLegR, 95.0f);
    air(Bone::Spine, -10.0f);
    air(Bone::Head, -12.0f);
    air.Pair(Bone::UpperArmL, Bone::UpperArmR, -160.0f, 0.0f, 20.0f);
    air.Pair(Bone::LowerArmL, Bone::LowerArmR, -20.0f);
    air.Root(0.0f, 0.5f, 0.3f);
    Build slam;  // impact: landing on both feet with a stomp, arms flung down
    slam.Pair(Bone::UpperLegL, Bone::UpperLegR, -35.0f, 0.0f, 16.0f);
    slam.Pair(Bone::LowerLegL, Bone::LowerLegR, 55.0f);
    slam.Pair(Bone::FootL, Bone::FootR, -18.0f);
    slam(Bone::Spine, 30.0f);
    slam(Bone::Head, -15.0f);
    slam.Pair(Bone::UpperArmL, Bone::UpperArmR, -40.0f, 0.0f, 45.0f);
    slam.Pair(Bone::LowerArmL, Bone::LowerArmR, -10.0f);
    slam.Root(0.0f, -0.1f, 0.55f);
    // Differs from the landing only in the head and a root 0.02 higher, so the legs and arms stay
    // still while the body settles.
    Build hold = slam;
    hold(Bone::Head, -20.0f);
    hold.Root(0.0f, -0.08f, 0.55f);
    // Root replaces the whole offset, including the small sway that idle puts there. The clip
    // therefore ends in the idle stance 0.2 forward of where it began.
    Build back = Build{Stand()};
    back.Root(0.0f, 0.0f, 0.2f);
    return Sample({{0.0f, Stand()}, {0.2f, crouch}, {0.4f, air}, {0.55f, slam}, {0.75f, hold}, {1.0f, back}}, t);
}

// The folded-leg pose serves twice, before the kick and on the way back. Between 0.25 and 0.45 the
// right knee opens from 105 to 4 degrees, which takes 0.24 s of the 1.2 s clip.
Pose KickAttack(float t) {
    Build chamber;
    chamber(Bone::UpperLegR, -85.0f, 0.0f, -4.0f);
    chamber(Bone::LowerLegR, 105.0f);
    chamber(Bone::LowerLegL, 12.0f);
    chamber(Bone::Spine, -8.0f);
    chamber.Pair(Bone::UpperArmL, Bone::UpperArmR, -40.0f, 0.0f, 30.0f);
    chamber.Pair(Bone::LowerArmL, Bone::LowerArmR, -90.0f);
    chamber.Root(0.0f, -0.02f, 0.0f);
    Build kick;  // impact: the leg snapped straight out at the opponent
    kick(Bone::UpperLegR, -100.0f, 0.0f, -3.0f);
    kick(Bone::LowerLegR, 4.0f);
    kick(Bone::FootR, -25.0f);
    kick(Bone::UpperLegL, 8.0f);
    kick(Bone::LowerLegL, 12.0f);
    kick(Bone::Spine, -22.0f);
    kick(Bone::Head, 12.0f);
    kick.Pair(Bone::UpperArmL, Bone::UpperArmR, 10.0f, 0.0f, 75.0f);
    kick.Pair(Bone::LowerArmL, Bone::LowerArmR, -20.0f);
    kick.Root(0.0f, -0.03f, -0.08f);
    // Listing one pose at two times holds it, since Sample then blends it with itself: the kick
    // stays out from 0.45 to 0.62.
    return Sample({{0.0f, Stand()}, {0.25f, chamber}, {0.45f, kick}, {0.62f, kick}, {0.8f, chamber}, {1.0f, Stand()}}, t);
}

Pose MagicAttack(float t) {
    Build raise;
    raise.Pair(Bone::UpperArmL, Bone::UpperArmR, -10.0f, 0.0f, 160.0f);
    raise.Pair(Bone::LowerArmL, Bone::LowerArmR, 0.0f, 0.0f, 15.0f);
    raise(Bone::Spine, -8.0f);
    raise(Bone::Head, -12.0f);
    raise.Root(0.0f, 0.02f, 0.0f);
    Build gather;
    gather.Pair(Bone::UpperArmL, Bone::UpperArmR, -55.0f, 0.0f, 35.0f);
    gather.Pair(Bone::LowerArmL, Bone::LowerArmR, -105.0f, 0.0f, -20.0f);
    gather(Bone::Spine, -4.0f);
    gather.Pair(Bone::LowerLegL, Bone::LowerLegR, 15.0f);
    gather.Root(0.0f, -0.03f, 0.0f);
    Build cast;  // impact: both palms thrust forward, a step in
    cast.Pair(Bone::UpperArmL, Bone::UpperArmR, -88.0f, 0.0f, 8.0f);
    cast.Pair(Bone::LowerArmL, Bone::LowerArmR, -4.0f);
    cast.Pair(Bone::HandL, Bone::HandR, 0.0f, 0.0f, 40.0f);
    cast(Bone::Spine, 14.0f);
    cast(Bone::Head, -10.0f);
    cast(Bone::UpperLegL, -28.0f);
    cast(Bone::LowerLegL, 22.0f);
    cast(Bone::UpperLegR, 16.0f);
    cast(Bone::LowerLegR, 8.0f);
    cast.Root(0.0f, -0.05f, 0.12f);
    return Sample({{0.0f, Stand()}, {0.3f, raise}, {0.45f, gather}, {0.6f, cast}, {0.85f, cast}, {1.0f, Stand()}}, t);
}

// Both punches are copies of the guard, so the arm that is not punching stays up at the face
// without being set again.
Pose PunchBoxingAttack(float t) {
    const Build guard = Guard();
    Build jab = guard;
    jab(Bone::UpperArmL, -92.0f, 0.0f, 4.0f);
    jab(Bone::LowerArmL, -4.0f);
    jab(Bone::Spine, 8.0f, 14.0f, 0.0f);
    Build cross = guard;  // impact: the right cross, hips and shoulders turned into it
    cross(Bone::UpperArmR, -94.0f, 0.0f, -2.0f);
    cross(Bone::LowerArmR, -3.0f);
    cross(Bone::Spine, 10.0f, -26.0f, 0.0f);
    cross(Bone::Hips, 0.0f, -12.0f, 0.0f);
    // The omitted Y and Z default to zero, so this also drops the guard's -3 degree spread of the
    // right thigh.
    cross(Bone::UpperLegR, 18.0f);
    cross(Bone::LowerLegR, 20.0f);
    cross.Root(0.0f, -0.03f, 0.1f);
    // Ends in the guard rather than the stance; a caller that wants idle afterwards has to blend
    // to it, as Preview does.
    return Sample({{0.0f, Stand()}, {0.12f, guard}, {0.28f, jab}, {0.4f, guard}, {0.55f, cross}, {0.72f, cross}, {0.88f, guard},
                   {1.0f, guard}},
                  t);
}

// The raised pose holds from 0.32 to 0.42, then the arms drop from -165 to -52 degrees by 0.5. At
// 1.6 s that is a 0.16 s pause and a 0.13 s swing.
Pose HammerAttack(float t) {
    Build raise;
    raise.Pair(Bone::UpperArmL, Bone::UpperArmR, -165.0f, 0.0f, 8.0f);
    raise.Pair(Bone::LowerArmL, Bone::LowerArmR, -40.0f);
    raise(Bone::Spine, -16.0f);
    raise(Bone::Head, -10.0f);
    raise(Bone::UpperLegL, -12.0f);
    raise.Root(0.0f, 0.01f, -0.05f);
    Build slam;  // impact: the hammer brought down in front
    slam.Pair(Bone::UpperArmL, Bone::UpperArmR, -52.0f, 0.0f, 6.0f);
    slam.Pair(Bone::LowerArmL, Bone::LowerArmR, -8.0f);
    slam(Bone::Spine, 32.0f);
    slam(Bone::Head, -22.0f);
    slam(Bone::UpperLegL, -30.0f, 0.0f, 5.0f);
    slam(Bone::LowerLegL, 35.0f);
    slam(Bone::UpperLegR, 12.0f, 0.0f, -5.0f);
    slam(Bone::LowerLegR, 25.0f);
    slam.Root(0.0f, -0.1f, 0.1f);
    return Sample({{0.0f, Stand()}, {0.32f, raise}, {0.42f, raise}, {0.5f, slam}, {0.72f, slam}, {1.0f, Stand()}}, t);
}

Pose ShootAttack(float t) {
    Build aim;
    aim(Bone::UpperArmR, -90.0f, 0.0f, -6.0f);
    aim(Bone::LowerArmR, -2.0f);
    // A negative Z on the left arm draws it inwards across the body, towards the right arm, so the
    // arms cannot be set with Pair.
    aim(Bone::UpperArmL, -78.0f, 0.0f, -28.0f);
    aim(Bone::LowerArmL, -30.0f, 0.0f, -20.0f);
    aim(Bone::Spine, -2.0f, -8.0f, 0.0f);
    aim(Bone::Head, 4.0f, 6.0f, 0.0f);
    aim(Bone::UpperLegL, -14.0f);
    aim(Bone::UpperLegR, 10.0f);
    aim.Pair(Bone::LowerLegL, Bone::LowerLegR, 8.0f);
    // Both upper arms rise by 22 degrees (-90 to -112 and -78 to -100) while the elbows keep their
    // aim angles, so the two arms move as one.
    Build recoil = aim;  // impact: the shot kicks the arms up
    recoil(Bone::UpperArmR, -112.0f, 0.0f, -6.0f);
    recoil(Bone::UpperArmL, -100.0f, 0.0f, -28.0f);
    recoil(Bone::Spine, -10.0f, -8.0f, 0.0f);
    recoil(Bone::Head, -6.0f, 6.0f, 0.0f);
    recoil.Root(0.0f, 0.0f, -0.05f);
    // Two shots, at 0.4 and 0.6, with the aim restored between them. The clip table's single
    // impact time marks the first, and the clip ends still aiming.
    return Sample({{0.0f, Stand()}, {0.3f, aim}, {0.4f, recoil}, {0.5f, aim}, {0.6f, recoil}, {0.7f, aim}, {1.0f, aim}}, t);
}

}  // namespace art::posekit
