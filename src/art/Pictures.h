#pragma once
// The game's pictures, drawn procedurally (RGBA, straight alpha, rows from the top) and
// registered in the sprite library by name:
//
//   garment/<level>/<slot>/<option>  selector picture of a garment option (from its look)
//   skin/<id> hat/<id> emoji/<id> pet/<id>   item icons: skins, outfit-change effects,
//                                    finishing moves, pets
//   sky/<id>                         an environment's sky gradient
//   slot/<slot>                      outfit slot sign 0..7 (station arches, selector header)
//   face/smile face/second face/normal face/cry   emoji faces, told apart by eyes and mouth
//   face/line                        white underline (tinted); face/line/<face> coloured ones
//   sign/<n>                         a judge's number badge, n = 0..30
//   particle/<shape>                 white particle shapes (tinted per particle)
//   ui/...                           the interface skin: round, card, pill, bar (white,
//                                    nine-sliced, tinted by the UI), panel, button,
//                                    button_pressed, button_disabled, banner, timebar_back,
//                                    timebar_fill, coin, heart, star, glow, hand, guide,
//                                    close, check, lock, play, replay, home, shop, settings,
//                                    trophy, video
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/Canvas.h"
#include "persistence/content/Looks.h"
#include "platform/camera/RenderSettings.h"

namespace art {

// ---- looks
Image GarmentPicture(const content::GarmentLook& look, int size = 256);
Image SkinIcon(const content::SkinLook& look, int size = 256);
Image EffectIcon(const content::EffectLook& look, int size = 256);
// A finishing move's icon shows its attack (`look.attack`, one of the runner's six).
Image FinishingMoveIcon(const content::EffectLook& look, int size = 256);
Image PetIcon(const content::PetLook& look, int size = 256);
Image SkyPicture(const engine::SkyMaterial& sky, int width = 32, int height = 256);

// ---- fixed pictures
Image SlotIcon(int slot, int size = 160);
enum class Face { Smile, Second, Normal, Cry };
Image EmojiFace(Face face, int size = 160);
Image Underline(const Color& color, int width = 192, int height = 40);
Image NumberBadge(int number, int size = 128);
Image ParticleSprite(std::string_view shape, int size = 64);
// Every "ui/<name>" picture by its name (without the prefix); empty for an unknown name.
Image UiPicture(std::string_view name);
std::span<const std::string_view> UiPictureNames();

// Strokes of a digit 0..9 in a box one unit wide and 1.6 high, y up (for signs in 2D and 3D).
std::vector<std::vector<glm::vec2>> DigitStrokes(int digit);

}  // namespace art
