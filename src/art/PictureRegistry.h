#pragma once
// Puts the game's pictures into the sprite library (names: see Pictures.h). The fixed set
// (slots, faces, underlines, signs, particles, the UI skin) is cheap; item icons and the
// skies come from the catalogue and environments; garment pictures are rendered from their
// 3D models and cost the most. A match installs the painter (InstallPicturePainter) and the
// library draws each picture the first time it is shown.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/content/GameContent.h"
#include "platform/render/SpriteLibrary.h"

namespace art {

// The UI skin's nine-slice borders and other options of a fixed picture name.
engine::SpriteOptions PictureOptions(std::string_view name);

// The fixed set's names (UI skin, slot signs, faces, underlines, badges 0..30, particles).
std::vector<std::string> CommonPictureNames();
void RegisterCommonPictures(engine::SpriteLibrary& library);
// Skins, outfit-change effects, finishing moves, pets and skies of the content.
void RegisterCatalogPictures(engine::SpriteLibrary& library, const content::GameContent& content);

// The picture of one name (any of the schemes in Pictures.h; looks from `content`, which may
// be null), or nothing for a name that stands for no picture. Fixed and garment pictures are
// drawn once per process and shared (art/PictureCache.h).
std::optional<engine::PaintedSprite> DrawPicture(std::string_view name, const content::GameContent* content);
// Draws and registers the picture of one name if it is not registered yet; false for a name
// that stands for no picture.
bool EnsurePicture(engine::SpriteLibrary& library, std::string_view name, const content::GameContent* content);
// Lets the library draw any of these names when first asked for, from the content installed
// at that moment; a library that has a painter already keeps it.
void InstallPicturePainter(engine::SpriteLibrary& library);

}  // namespace art
