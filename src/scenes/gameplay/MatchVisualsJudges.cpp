// The three judges behind the desk of the finish stage (the art's judge looks in the seated
// clip), facing the runners, nodding and looking about while they wait. The rules never
// address them, so each is baked in one pose, with only the head moving.
#include <algorithm>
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
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/gameplay/MatchVisualsArt.h"

namespace dressup::gameplay::visuals {

namespace {

constexpr int kJudges = 3;
constexpr float kJudgeDetail = 0.5f;

// A judge baked in the seated pose: everything below the neck in one mesh, the head (with
// its hair) in another, modelled in the head bone's space so it can nod.
struct JudgeAsset {
    engine::MeshHandle body;
    engine::MeshHandle head;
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
    }
    return *slot;
}

// The judges nod and look about at their own pace while they wait.
class JudgesBob : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> heads;
    std::vector<glm::quat> rest;

    void Update() override {
        using art::posekit::Wave;
        for (std::size_t i = 0; i < heads.size(); ++i) {
            if (!heads[i]) continue;
            const float t = engine::Time::time() * 0.4f + 0.37f * static_cast<float>(i);
            const float sway = Wave(t), nod = Wave(t, 2.0f, 0.3f);
            heads[i]->transform().setLocalRotation(
                rest[i] * engine::QuatFromEuler(glm::vec3(4.0f * nod, 12.0f * sway, -4.0f * sway)));
        }
    }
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
        judge.AddComponent<engine::MeshRenderer>(art.body);
        engine::GameObject& head = scene.CreateGameObject("head", &judge.transform());
        head.transform().setLocalPosition(art.headAt);
        head.transform().setLocalRotation(art.headRest);
        head.AddComponent<engine::MeshRenderer>(art.head);
        bob.heads.emplace_back(head);
        bob.rest.push_back(art.headRest);
    }
}

}  // namespace dressup::gameplay::visuals
