#pragma once
// The finishing attacks' props and hit pieces. Hand props are modelled in the hand bone's
// space ("Hand.R" / "Hand.L", the wrist at the origin, the fingers along -Y), so a prop object
// parented to the hand's object at zero offset sits in the fist.
#include "art/Color.h"
#include "platform/render/Mesh.h"

namespace art {

// A big cartoon boxing glove with a white cuff, for either hand.
engine::Mesh BoxingGlove(bool left, const Color& main = Rgb(0xe8322f), const Color& cuff = palette::White);
// A mallet held in the right fist: the handle through the grip, the barrel head out in
// front of the knuckles, so the overhead swing brings it down before the runner.
engine::Mesh Hammer(const Color& head = Rgb(0xe8322f), const Color& handle = palette::Wood);
// A toy blaster in the right fist, the barrel along the forearm (it points where the arm does).
engine::Mesh Gun(const Color& body = Rgb(0x35c6f4), const Color& accent = palette::Lemon);
// A chunky five-pointed star facing +Z, about `size` across: hit effects and sign tops.
engine::Mesh StarMesh(float size, const Color& color, float depth = 0.0f);
// A puffy heart facing +Z, about `size` across.
engine::Mesh HeartMesh(float size, const Color& color, float depth = 0.0f);

}  // namespace art
