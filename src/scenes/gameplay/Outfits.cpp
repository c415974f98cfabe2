// A runner's outfit objects: one object per level with its OutfitController and concept
// outfit set, the garment models of the level being played (built from the content's look
// descriptors), and the keeper of picks and scores. The scene is built afresh for every
// match, so only the current level's garments get models; the other levels' objects exist
// (one per level, as the keepers expect) with empty sets.
#include "scenes/gameplay/Outfits.h"

#include <map>
#include <string>

#include "art/Garments.h"
#include "match/LevelManager.h"
#include "outfits/CharacterOutfitManager.h"
#include "outfits/NpcOutfitController.h"
#include "outfits/OutfitFeedbackControllers.h"
#include "persistence/content/GameContent.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/gameplay/OutfitsRig.h"

namespace dressup {

namespace {

using gameplay::GarmentBoneFollow;

// Garment models depend only on their look: made once per process and shared.
const art::PartList& GarmentParts(const content::GarmentLook& look, const art::BodyMetrics& metrics) {
    static std::map<std::string, art::PartList> cache;
    std::string key = std::to_string(look.slot) + "|" + look.shape + "|" + look.pattern;
    for (const auto& c : look.colors)
        key += "|" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," +
               std::to_string(c.a);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, art::BuildGarment(look, metrics)).first;
    return it->second;
}

void BuildGarment(engine::Scene& scene, engine::GameObject& runner, engine::GameObject& level, const Cards& card,
                  int slot, int option, const art::Skeleton& skeleton,
                  const std::array<glm::mat4, art::kBoneCount>& rest, LevelConceptsController::GarmentList& into) {
    engine::GameObject& garment =
        scene.CreateGameObject("garment" + std::to_string(slot) + "_" + std::to_string(option), &level.transform());
    if (const content::GarmentLook* look = card.look(slot, option)) {
        const art::PartList& parts = GarmentParts(*look, skeleton.metrics);
        for (std::size_t i = 0; i < parts.size(); ++i) {
            engine::GameObject& part = scene.CreateGameObject("part" + std::to_string(i), &garment.transform());
            const glm::mat4& m = rest[static_cast<std::size_t>(art::Index(parts[i].bone))];
            part.transform().setLocalPosition(glm::vec3(m[3]));
            part.transform().setLocalRotation(glm::quat_cast(glm::mat3(m)));
            part.AddComponent<engine::MeshRenderer>(parts[i].mesh).castShadow = true;
            auto& follow = part.AddComponent<GarmentBoneFollow>();
            follow.bone = parts[i].bone;
            follow.runner = runner;
        }
    }
    garment.SetActive(false);  // nothing is worn until it is picked
    into.emplace_back(garment);
}

}  // namespace

void BuildRunnerOutfits(engine::GameObject& runnerRoot, bool isPlayer) {
    engine::Scene& scene = runnerRoot.scene();
    const content::GameContent* installed = content::InstalledContentOrNull();
    const std::size_t count = installed ? installed->levelsData.size() : 0;
    const int current = StoredLevelIndex(count);
    const art::Skeleton skeleton = art::MakeSkeleton(art::MetricsForBuild("average"));
    const auto rest = art::BoneMatrices(skeleton, art::Pose());

    engine::GameObject& outfits = scene.CreateGameObject(gameplay::kOutfitsObjectName, &runnerRoot.transform());
    std::vector<engine::Ref<OutfitController>> perLevel;
    for (std::size_t l = 0; l < std::max<std::size_t>(count, 1); ++l) {
        engine::GameObject& level = scene.CreateGameObject("outfitLevel" + std::to_string(l), &outfits.transform());
        auto& set = level.AddComponent<LevelConceptsController>();
        perLevel.emplace_back(level.AddComponent<OutfitController>());
        if (static_cast<int>(l) != current || !installed || l >= count) continue;
        const Cards& card = *installed->levelsData[l];
        for (int slot = 0; slot < content::kOutfitSlotCount; ++slot) {
            LevelConceptsController::GarmentList* list = set.listForSlot(slot);  // none for necklaces
            const auto* points = card.points(slot);
            if (!list || !points) continue;
            for (std::size_t option = 0; option < points->size(); ++option)
                BuildGarment(scene, runnerRoot, level, card, slot, static_cast<int>(option), skeleton, rest, *list);
        }
    }

    if (isPlayer) {
        runnerRoot.AddComponent<CharacterOutfitManager>().outfitController = perLevel;
        runnerRoot.AddComponent<PlayerOutfitFeedbackController>();
    } else {
        runnerRoot.AddComponent<NpcOutfitController>().outfitController = perLevel;
        runnerRoot.AddComponent<NpcOutfitFeedbackController>();
    }
    runnerRoot.AddComponent<gameplay::BaseGarmentBinder>();
}

}  // namespace dressup
