// The match's pictures: drawn by the sprite library when first shown (the art's painter), so
// building the scene draws none. The level's garment pictures, the costly ones, are drawn a
// few a frame from the start, so they are ready when the first station opens its selector.
#include "art/PicturePainter.h"
#include "art/PictureRegistry.h"
#include "match/LevelManager.h"
#include "persistence/StoredIndex.h"
#include "persistence/content/GameContent.h"
#include "platform/Scene.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/SpriteLibrary.h"
#include "scenes/gameplay/MatchVisualsArt.h"

namespace dressup::gameplay::visuals {

void EnsureMatchPictures(engine::Engine& engine) { art::InstallPicturePainter(engine.system<engine::SpriteLibrary>()); }

void PaintLevelPictures(engine::Scene& scene) {
    EnsureMatchPictures(scene.engine());
    const content::GameContent* installed = content::InstalledContentOrNull();
    if (!installed || installed->levelsData.empty()) return;
    const int level = StoredIndexOrFirst(LevelManager::KeyCurrentLevelIndex,
                                         engine::PlayerPrefs::GetInt(LevelManager::KeyCurrentLevelIndex, 0),
                                         installed->levelsData.size());
    scene.CreateGameObject("picturePainter").AddComponent<art::PicturePainter>().QueueLevel(*installed, level);
}

}  // namespace dressup::gameplay::visuals
