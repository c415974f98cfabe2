// The three judges behind the desk of the finish stage (the art's judge looks in the seated
// clip), facing the runners, nodding and looking about while they wait. The rules never
// address them, so each is baked in one pose, with only the head moving.
#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/Garments.h"
#include "art/PoseKit.h"
#include "art/Poses.h"
#include "art/Primitives.h"
#include "art/Runway.h"
#include "platform/Scene.h"
#include "platform/camera/Camera.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/gameplay/MatchVisualsArt.h"

namespace dressup::gameplay::visuals {

namespace {

constexpr int kJudges = 3;
constexpr float kJudgeDetail = 0.3f;

// A judge baked in the seated pose: everything below the neck in one mesh, the head (with
// its hair) in another, modelled in the head bone's space so it can nod.
struct JudgeAsset {
    engine::MeshHandle body;
    engine::MeshHandle head;
    engine::MeshHandle far;  // the whole judge as seen from down the runway
    glm::vec3 headAt{0.0f};
    glm::quat headRest{1.0f, 0.0f, 0.0f, 0.0f};
};

bool HiddenBehindDesk(art::Bone bone) {
    using art::Bone;
    for (Bone b : {Bone::Hips, Bone::UpperLegL, Bone::UpperLegR, Bone::LowerLegL, Bone::LowerLegR, Bone::FootL, Bone::FootR})
        if (bone == b) return true;
    return false;
}

const JudgeAsset& JudgeArt(int index) {
    static std::unique_ptr<JudgeAsset> cache[kJudges];
    auto& slot = cache[index];
    if (!slot) {
        const content::SkinLook look = art::JudgeLook(index);
        const art::BodyMetrics metrics = art::MetricsForBuild(look.build);
        const art::Skeleton skeleton = art::MakeSkeleton(metrics);
        // Behind the desk at the far end of the stage a judge's head is a dozen or two pixels
        // across even at the finish: half the round counts of a runner look the same there.
        const art::DetailScope detail(kJudgeDetail);
        art::PartList parts = art::BuildBody(look, metrics);
        art::BaseGarments base = art::BuildBaseGarments(look, metrics);
        // Seated behind the desk, a judge shows from the chest up: the hips, legs and shoes
        // under it are never seen and are left out.
        for (art::PartList* list : {&base.top, &base.hair})
            for (art::BoundMesh& p : *list) parts.push_back(std::move(p));
        std::erase_if(parts, [](const art::BoundMesh& p) { return HiddenBehindDesk(p.bone); });
        const auto bones = art::BoneMatrices(skeleton, art::PoseFor("judge_sit", 0.0f, 0.0f));
        engine::Mesh body, head;
        body.name = "judge_body";
        head.name = "judge_head";
        for (const art::BoundMesh& p : parts) {
            if (p.bone == art::Bone::Head)
                head.Append(*p.mesh);
            else
                body.Append(*p.mesh, bones[static_cast<std::size_t>(art::Index(p.bone))]);
        }
        slot = std::make_unique<JudgeAsset>();
        slot->body = art::Share(std::move(body));
        slot->head = art::Share(std::move(head));
        const glm::mat4& h = bones[static_cast<std::size_t>(art::Index(art::Bone::Head))];
        slot->headAt = glm::vec3(h[3]);
        slot->headRest = glm::quat_cast(glm::mat3(h));
        // From down the runway a judge is a dozen pixels tall: a head of hair with a face in
        // front, on a body in the top's colour, each the size of the close model's.
        const glm::vec3 headLo = slot->head->boundsMin(), headHi = slot->head->boundsMax();
        const glm::vec3 bodyLo = slot->body->boundsMin(), bodyHi = slot->body->boundsMax();
        engine::Mesh far;
        far.name = "judge_far";
        const glm::vec3 headSize = headHi - headLo, headMid = (headLo + headHi) * 0.5f;
        far.Append(art::Ellipsoid(headSize * 0.5f, look.hairColor, 6, 4), h * glm::translate(glm::mat4(1.0f), headMid));
        far.Append(art::Ellipsoid(glm::vec3(0.36f, 0.4f, 0.3f) * headSize.x, look.skinTone, 6, 4),
                   h * glm::translate(glm::mat4(1.0f), headMid + glm::vec3(0.0f, -0.05f * headSize.y, 0.3f * headSize.z)));
        const glm::vec3 bodySize = bodyHi - bodyLo;
        far.Append(art::Box(glm::vec3(bodySize.x * 0.6f, bodySize.y * 0.8f, bodySize.z * 0.6f), look.baseTopColor),
                   glm::translate(glm::mat4(1.0f), (bodyLo + bodyHi) * 0.5f));
        slot->far = art::Share(std::move(far));
    }
    return *slot;
}

// The judges nod and look about at their own pace while they wait; from down the runway they
// are their far figures, still.
class JudgesBob : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> heads;
    std::vector<glm::quat> rest;
    std::vector<engine::Ref<engine::GameObject>> close, far;

    void Update() override {
        if (const engine::Camera* camera = engine::Camera::main()) {
            const bool near = glm::distance(camera->transform().position(), transform().position()) < kCloseWithin;
            for (auto& c : close)
                if (c) c->SetActive(near);
            for (auto& f : far)
                if (f) f->SetActive(!near);
            if (!near) return;
        }
        using art::posekit::Wave;
        for (std::size_t i = 0; i < heads.size(); ++i) {
            if (!heads[i]) continue;
            const float t = engine::Time::time() * 0.4f + 0.37f * static_cast<float>(i);
            const float sway = Wave(t), nod = Wave(t, 2.0f, 0.3f);
            heads[i]->transform().setLocalRotation(
                rest[i] * engine::QuatFromEuler(glm::vec3(4.0f * nod, 12.0f * sway, -4.0f * sway)));
        }
    }

private:
    // Nearer than this, at the finish, the judges' faces and hair read.
    static constexpr float kCloseWithin = 30.0f;
};

}  // namespace

void AddJudges(engine::GameObject& endPlatform, const glm::vec3& artOffset) {
    engine::Scene& scene = endPlatform.scene();
    engine::GameObject& row = scene.CreateGameObject("judges", &endPlatform.transform());
    auto& bob = row.AddComponent<JudgesBob>();
    for (int i = 0; i < kJudges; ++i) {
        const JudgeAsset& art = JudgeArt(i);
        engine::GameObject& judge = scene.CreateGameObject("judge" + std::to_string(i), &row.transform());
        // On the chair at the seat point (the seated clip sits down onto it), facing the runway.
        judge.transform().setLocalPosition(art::JudgeSeat(i) + artOffset);
        engine::GameObject& close = scene.CreateGameObject("close", &judge.transform());
        close.AddComponent<engine::MeshRenderer>(art.body);
        engine::GameObject& far = scene.CreateGameObject("far", &judge.transform());
        far.AddComponent<engine::MeshRenderer>(art.far);
        bob.close.emplace_back(close);
        bob.far.emplace_back(far);
        engine::GameObject& head = scene.CreateGameObject("head", &close.transform());
        head.transform().setLocalPosition(art.headAt);
        head.transform().setLocalRotation(art.headRest);
        head.AddComponent<engine::MeshRenderer>(art.head);
        bob.heads.emplace_back(head);
        bob.rest.push_back(art.headRest);
    }
}

}  // namespace dressup::gameplay::visuals
