// The runway's looks: catwalk segments with their station arches and slot signs, the finish
// stage, and each environment's scenery along the runway.
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "art/Decor.h"
#include "art/Runway.h"
#include "persistence/content/GameContent.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "scenes/gameplay/MatchVisuals.h"
#include "scenes/gameplay/MatchVisualsArt.h"

namespace dressup::gameplay {

namespace {

using visuals::AddMesh;
using visuals::AddScenery;

engine::Transform* FindDeep(engine::Transform& from, std::string_view name) {
    for (engine::Transform* c : from.children()) {
        if (c->gameObject().name() == name) return c;
        if (engine::Transform* t = FindDeep(*c, name)) return t;
    }
    return nullptr;
}

engine::Transform* FindTagged(engine::Transform& from, std::string_view tag) {
    for (engine::Transform* c : from.children()) {
        if (c->gameObject().CompareTag(tag)) return c;
        if (engine::Transform* t = FindTagged(*c, tag)) return t;
    }
    return nullptr;
}

// Places `child` (just created under `under`) so that it sits at `local` of `space`, an
// ancestor of `under`, with `space`'s orientation: the template's own offsets of the holder
// objects do not matter, only the art's positions in the part's space.
void PlaceInSpace(engine::Transform& child, engine::Transform& under, engine::Transform& space, const glm::mat4& local) {
    const glm::mat4 underInSpace = glm::inverse(space.localToWorldMatrix()) * under.localToWorldMatrix();
    const glm::mat4 m = glm::inverse(underInSpace) * local;
    child.setLocalPosition(glm::vec3(m[3]));
    const glm::mat3 basis(glm::normalize(glm::vec3(m[0])), glm::normalize(glm::vec3(m[1])), glm::normalize(glm::vec3(m[2])));
    child.setLocalRotation(glm::quat_cast(basis));
}

// The longest runway any level lays out: stations are 15 units apart, then the finish.
float LongestRunway() {
    std::size_t stations = 0;
    for (const auto& level : content::InstalledContent().levelsData)
        if (level) stations = std::max(stations, level->items.size());
    return static_cast<float>(stations) * art::kPlatformLength + 16.0f;
}

}  // namespace

void DecoratePlatformPart(engine::GameObject& part) {
    AddScenery(part, "catwalkArt", visuals::PlatformPartArt());
    engine::Transform* holder = part.transform().Find("station/avatarHolder");
    if (!holder) holder = FindDeep(part.transform(), "avatarHolder");
    if (!holder) {
        engine::Log::Warning("DecoratePlatformPart: \"" + part.name() + "\" has no \"station/avatarHolder\"; its station shows no sign");
        return;
    }
    const glm::mat4 signAt = glm::translate(glm::mat4(1.0f), art::StationSignCentre());
    for (int slot = 0; slot < content::kOutfitSlotCount; ++slot) {
        if (slot + 1 >= holder->childCount()) {
            engine::Log::Warning("DecoratePlatformPart: \"avatarHolder\" of \"" + part.name() + "\" has no sign for outfit slot " +
                                 std::to_string(slot));
            break;
        }
        engine::Transform& sign = *holder->GetChild(slot + 1);
        engine::GameObject& board = AddMesh(sign.gameObject(), "signBoard", visuals::StationSignArt(slot));
        PlaceInSpace(board.transform(), sign, part.transform(), signAt);
        // The slot's icon on the board's face, a hair in front of it.
        engine::GameObject& icon = part.scene().CreateGameObject("signIcon", &board.transform());
        icon.transform().setLocalPosition(glm::vec3(0.0f, 0.0f, 0.035f));
        auto& sprite = icon.AddComponent<engine::SpriteRenderer>("slot/" + std::to_string(slot), glm::vec2(0.92f));
        sprite.sortingOrder = 1;
    }
}

void DecorateEndPlatform(engine::GameObject& endPlatform) {
    AddScenery(endPlatform, "stageArt", visuals::EndPlatformArt());
    // The chequered line where the runners stop: at the "Finish" volume when the template
    // has one, otherwise where the stage meets the runway.
    glm::vec3 at(0.0f, -0.2f + 0.012f, 0.0f);
    if (engine::Transform* finish = FindTagged(endPlatform.transform(), "Finish")) {
        const glm::vec3 p = endPlatform.transform().InverseTransformPoint(finish->position());
        at.z = std::clamp(p.z, -5.5f, 3.0f);
    }
    AddMesh(endPlatform, "finishLine", visuals::FinishLineArt()).transform().setLocalPosition(at);
}

void DecorateEnvironment(engine::GameObject& setup, int index) {
    const auto& elements = content::InstalledContent().enviroment.enviromentElements;
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) {
        engine::Log::Warning("DecorateEnvironment: \"" + setup.name() + "\" asks for environment " + std::to_string(index) +
                             " of " + std::to_string(elements.size()) + "; it stays bare");
        return;
    }
    const EnviromentElement& element = elements[static_cast<std::size_t>(index)];
    engine::GameObject& decor = setup.scene().CreateGameObject("decor", &setup.transform());
    const auto placements = art::LayoutDecor(element.look, LongestRunway(), static_cast<std::uint32_t>(element.id) + 1u);
    for (const art::DecorPlacement& p : placements) {
        // Three variants per kind keep the scenery varied while the meshes stay shared.
        const visuals::SceneryHandles& model = visuals::DecorArt(p.kind, p.color, p.variant % 3);
        if (!model.body && !model.glow) continue;
        engine::GameObject& o = AddScenery(decor, p.kind, model);
        o.transform().setLocalPosition(p.position);
        o.transform().setLocalEulerAngles(glm::vec3(0.0f, p.yawDegrees, 0.0f));
        o.transform().setLocalScale(glm::vec3(p.scale));
    }
}

}  // namespace dressup::gameplay
