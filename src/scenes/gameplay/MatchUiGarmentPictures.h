#pragma once
// Selector pictures of the garments of the level being played, drawn from their looks: the
// slot's silhouette in the garment's colours. A picture the art already registered under
// the same name is kept.
namespace engine {
class SpriteLibrary;
}

namespace dressup::matchui {

// Every option picture of the current level (by the stored level index) that is missing.
void RegisterLevelGarmentPictures(engine::SpriteLibrary& library);

}  // namespace dressup::matchui
