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
#include "platform/camera/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderRegistry.h"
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
void PlaceInSpace(engine::Transform& child, engine::Transform& under, engine::Transform& space,
                  const glm::mat4& local) {
    const glm::mat4 underInSpace = glm::inverse(space.localToWorldMatrix()) * under.localToWorldMatrix();
    const glm::mat4 m = glm::inverse(underInSpace) * local;
    child.setLocalPosition(glm::vec3(m[3]));
    const glm::mat3 basis(glm::normalize(glm::vec3(m[0])), glm::normalize(glm::vec3(m[1])),
                          glm::normalize(glm::vec3(m[2])));
    child.setLocalRotation(glm::quat_cast(basis));
}

// The longest runway any level lays out: stations are 15 units apart, then the finish.
float LongestRunway() {
    std::size_t stations = 0;
    for (const auto& level : content::InstalledContent().levelsData)
        if (level) stations = std::max(stations, level->items.size());
    return static_cast<float>(stations) * art::kPlatformLength + 16.0f;
}

// Shows each piece of an environment's scenery close or far by its distance from the camera,
// and none past the finish: the scenery is laid out for the longest runway, and what lies
// well beyond this match's stage would only cost triangles behind its backdrop.
class DecorDetail : public engine::Component {
public:
    struct Piece {
        engine::Ref<engine::GameObject> close, far;
        glm::vec3 lo{0.0f}, hi{0.0f};  // bounds in the decor's space
    };
    std::vector<Piece> pieces;

    void LateUpdate() override {
        const engine::Camera* camera = engine::Camera::main();
        if (!camera) return;
        if (!end_) {
            if (engine::GameObject* end = gameObject().scene().Find("endPlatform")) end_ = *end;
        }
        const glm::mat4 toLocal = glm::inverse(transform().localToWorldMatrix());
        const glm::vec3 eye = glm::vec3(toLocal * glm::vec4(camera->transform().position(), 1.0f));
        const float lastZ = end_ ? glm::vec3(toLocal * glm::vec4(end_->transform().position(), 1.0f)).z + kPastFinish : 1e30f;
        for (Piece& p : pieces) {
            const bool shown = p.lo.z < lastZ;
            const bool close = shown && glm::distance(glm::clamp(eye, p.lo, p.hi), eye) < kCloseWithin;
            if (p.close) p.close->SetActive(close);
            if (p.far) p.far->SetActive(shown && !close);
        }
    }

private:
    // Past this distance a prop is a few dozen pixels tall, and its far model looks the same.
    static constexpr float kCloseWithin = 20.0f;
    // Enough scenery past the stage's origin that the world goes on behind the judges.
    static constexpr float kPastFinish = 30.0f;
    engine::Ref<engine::GameObject> end_;
};

// Dresses an environment set-up the first time it is shown (the match shows one of them),
// and on its first frame, when the scene's sun exists, makes that the set-up's light: tinted
// by its sky, with an ambient term by its fog, from above and a little from the front, so
// faces read at the finish show and the runners' backs stay lit on the walk.
class EnvironmentDress : public engine::Component {
public:
    int index = 0;

    void OnEnable() override {
        if (built_) return;
        built_ = true;
        const content::GameContent* installed = content::InstalledContentOrNull();
        if (!installed || static_cast<std::size_t>(index) >= installed->enviroment.enviromentElements.size()) return;
        Build(installed->enviroment.enviromentElements[static_cast<std::size_t>(index)]);
    }

    void Start() override {
        const content::GameContent* installed = content::InstalledContentOrNull();
        engine::Light* sun = engine().system<engine::RenderRegistry>().MainLight();
        if (!sun || !installed || static_cast<std::size_t>(index) >= installed->enviroment.enviromentElements.size())
            return;
        const EnviromentElement& element = installed->enviroment.enviromentElements[static_cast<std::size_t>(index)];
        sun->useTransform = false;
        sun->direction = glm::normalize(glm::vec3(-0.45f, -0.85f, -0.28f));
        sun->color = glm::mix(glm::vec3(1.0f, 0.97f, 0.92f), glm::vec3(element.skyMaterial.horizonColor), 0.3f);
        sun->intensity = 1.05f;
        sun->ambientColor = glm::mix(glm::vec3(0.62f, 0.6f, 0.7f), glm::vec3(element.colorFog), 0.35f);
    }

private:
    void Build(const EnviromentElement& element) {
        engine::GameObject& decor = gameObject().scene().CreateGameObject("decor", &transform());
        const visuals::EnvironmentArt& art = visuals::EnvironmentDecorArt(element.look, element.id, LongestRunway());
        auto& detail = decor.AddComponent<DecorDetail>();
        for (std::size_t i = 0; i < art.pieces.size(); ++i) {
            DecorDetail::Piece piece;
            piece.lo = glm::vec3(1e30f);
            piece.hi = glm::vec3(-1e30f);
            for (const visuals::SceneryHandles* h : {&art.pieces[i], &art.farPieces[i]})
                for (const engine::MeshHandle& m : {h->body, h->glow})
                    if (m) {
                        piece.lo = glm::min(piece.lo, m->boundsMin());
                        piece.hi = glm::max(piece.hi, m->boundsMax());
                    }
            engine::GameObject& stretch = gameObject().scene().CreateGameObject("stretch" + std::to_string(i), &decor.transform());
            piece.close = AddScenery(stretch, "close", art.pieces[i]);
            piece.far = AddScenery(stretch, "far", art.farPieces[i]);
            // Far until the first frame places the camera: the cheap models are the ones up first.
            piece.close->SetActive(false);
            detail.pieces.push_back(piece);
        }
    }

    bool built_ = false;
};

}  // namespace

void DecoratePlatformPart(engine::GameObject& part) {
    visuals::EnsureMatchPictures(part.scene().engine());
    AddScenery(part, "catwalkArt", visuals::PlatformPartArt()).transform().setLocalPosition(visuals::kPartArtOffset);
    engine::Transform* holder = part.transform().Find("station/avatarHolder");
    if (!holder) holder = FindDeep(part.transform(), "avatarHolder");
    if (!holder) {
        engine::Log::Warning("DecoratePlatformPart: \"" + part.name() +
                             "\" has no \"station/avatarHolder\"; its station shows no sign");
        return;
    }
    const glm::mat4 signAt = glm::translate(glm::mat4(1.0f), art::StationSignCentre() + visuals::kPartArtOffset);
    for (int slot = 0; slot < content::kOutfitSlotCount; ++slot) {
        if (slot + 1 >= holder->childCount()) {
            engine::Log::Warning("DecoratePlatformPart: \"avatarHolder\" of \"" + part.name() +
                                 "\" has no sign for outfit slot " + std::to_string(slot));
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
    engine::Transform& end = endPlatform.transform();
    const auto localOf = [&](engine::Transform& t) { return end.InverseTransformPoint(t.position()); };
    // The stage's model goes where the template put the judges' desk.
    float dz = 4.0f;
    if (engine::Transform* desk = FindDeep(end, "judgesDesk")) dz = localOf(*desk).z - visuals::kEndArtDeskZ;
    AddScenery(endPlatform, "stageArt", visuals::EndPlatformArt()).transform().setLocalPosition({0.0f, 0.0f, dz});
    visuals::AddJudges(endPlatform, {0.0f, 0.0f, dz});
    // The stage's own catwalk starts 3.2 before its origin; a plain stretch joins it to the last segment.
    const float gap = visuals::kEndJoinZ - (3.2f + dz);
    if (gap > 0.05f)
        AddScenery(endPlatform, "joinArt", visuals::CatwalkStretchArt(gap))
            .transform()
            .setLocalPosition({0.0f, visuals::kEndDeckY, visuals::kEndJoinZ});
    // The chequered line where the runners stop: at the "Finish" volume when the template
    // has one, otherwise where the stage meets the runway.
    glm::vec3 at(0.0f, visuals::kEndDeckY + 0.012f, 3.2f + dz);
    if (engine::Transform* finish = FindTagged(end, "Finish")) at.z = localOf(*finish).z;
    AddMesh(endPlatform, "finishLine", visuals::FinishLineArt()).transform().setLocalPosition(at);
}

void DecorateEnvironment(engine::GameObject& setup, int index) {
    visuals::EnsureMatchPictures(setup.scene().engine());
    const auto& elements = content::InstalledContent().enviroment.enviromentElements;
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) {
        engine::Log::Warning("DecorateEnvironment: \"" + setup.name() + "\" asks for environment " +
                             std::to_string(index) + " of " + std::to_string(elements.size()) + "; it stays bare");
        return;
    }
    // Built when the set-up is first shown: the match shows one of them.
    setup.AddComponent<EnvironmentDress>().index = index;
}

}  // namespace dressup::gameplay
