// The three judges behind the desk of the finish stage: dressed figures on the stage's
// chairs, facing the runners, nodding and looking about while they wait (the rules never
// address them, so they are baked in one pose with a moving head).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "art/Garments.h"
#include "art/PoseKit.h"
#include "art/Runway.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/gameplay/MatchVisualsArt.h"

namespace dressup::gameplay::visuals {

namespace {

// Top of the chairs' seats above a judge's seat point (the finish stage's model).
constexpr float kSeatTop = 0.55f;

struct JudgeLook {
    content::SkinLook skin;
    std::vector<content::GarmentLook> wears;
};

content::GarmentLook Wear(int slot, const char* shape, std::initializer_list<std::uint32_t> colours) {
    content::GarmentLook g;
    g.slot = slot;
    g.shape = shape;
    for (std::uint32_t c : colours) g.colors.push_back(art::Rgb(c));
    g.pattern = "solid";
    g.label = std::string("judge ") + shape;
    return g;
}

content::SkinLook Skin(const char* label, std::uint32_t tone, const char* hair, std::uint32_t hairColour,
                       std::uint32_t eyes, const char* build) {
    content::SkinLook s;
    s.label = label;
    s.skinTone = art::Rgb(tone);
    s.hairStyle = hair;
    s.hairColor = art::Rgb(hairColour);
    s.eyeColor = art::Rgb(eyes);
    s.baseTopColor = s.baseBottomColor = s.baseShoesColor = art::palette::White;
    s.build = build;
    return s;
}

const std::vector<JudgeLook>& JudgeLooks() {
    static const std::vector<JudgeLook> looks = {
        {Skin("Judge Mira", 0xf1c7a3, "bun", 0x2b1b17, 0x4a7bd0, "slim"),
         {Wear(0, "blazer", {0x34407a, 0xffc93c, 0xffffff}), Wear(5, "cat_eye", {0xff3d8b, 0xffffff}),
          Wear(3, "bun", {0x2b1b17, 0x4a3328, 0xff7eb6})}},
        {Skin("Judge Dee", 0x9a6440, "afro", 0x1b1212, 0x5a3a22, "average"),
         {Wear(0, "blouse", {0xffffff, 0xb79cff, 0xffc93c}), Wear(6, "pearls", {0xfdf7ff, 0xd9dde8}),
          Wear(3, "afro", {0x1b1212, 0x3a2620, 0xffc93c})}},
        {Skin("Judge Lou", 0xffe0c8, "side_part", 0xe8c07b, 0x3fa66b, "average"),
         {Wear(0, "blazer", {0xff3d8b, 0xffffff, 0xffe066}), Wear(5, "heart", {0xff6b6b, 0xffffff}),
          Wear(3, "side_part", {0xe8c07b, 0xf5d9a0, 0xff7eb6})}},
    };
    return looks;
}

// A judge baked in the seated pose: everything below the neck in one mesh, the head (with
// its hair and glasses) in another, modelled in the head bone's space so it can nod.
struct JudgeAsset {
    engine::MeshHandle body;
    engine::MeshHandle head;
    glm::vec3 headAt{0.0f};
    glm::quat headRest{1.0f, 0.0f, 0.0f, 0.0f};
};

// Seated at the desk, forearms on it, sitting up tall on a cushion so the desk hides only
// the legs.
art::Pose SeatedPose(const art::Skeleton& skeleton) {
    using namespace art::posekit;
    Build b;
    b.Pair(art::Bone::UpperLegL, art::Bone::UpperLegR, -88.0f, 0.0f, 3.0f);
    b.Pair(art::Bone::LowerLegL, art::Bone::LowerLegR, 86.0f);
    b.Pair(art::Bone::UpperArmL, art::Bone::UpperArmR, -42.0f, 0.0f, 10.0f);
    b.Pair(art::Bone::LowerArmL, art::Bone::LowerArmR, -62.0f, 0.0f, -12.0f);
    b(art::Bone::Spine, 6.0f);
    b(art::Bone::Neck, -2.0f);
    const float hips = skeleton.restOffset[static_cast<std::size_t>(art::Index(art::Bone::Hips))].y;
    b.Root(0.0f, kSeatTop + 0.3f - hips, 0.0f);
    return b;
}

const JudgeAsset& JudgeArt(int index) {
    static std::vector<std::unique_ptr<JudgeAsset>> cache(JudgeLooks().size());
    auto& slot = cache[static_cast<std::size_t>(index)];
    if (!slot) {
        const JudgeLook& look = JudgeLooks()[static_cast<std::size_t>(index)];
        const art::BodyMetrics metrics = art::MetricsForBuild(look.skin.build);
        const art::Skeleton skeleton = art::MakeSkeleton(metrics);
        art::PartList parts = art::BuildBody(look.skin, metrics);
        for (const content::GarmentLook& g : look.wears)
            for (art::BoundMesh& p : art::BuildGarment(g, metrics)) parts.push_back(std::move(p));
        const auto bones = art::BoneMatrices(skeleton, SeatedPose(skeleton));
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
    for (int i = 0; i < static_cast<int>(JudgeLooks().size()); ++i) {
        const JudgeAsset& art = JudgeArt(i);
        engine::GameObject& judge = scene.CreateGameObject("judge" + std::to_string(i), &row.transform());
        // On the chair, which stands a little behind the seat point; facing the runway.
        judge.transform().setLocalPosition(art::JudgeSeat(i) + artOffset + glm::vec3(0.0f, 0.0f, -0.12f));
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
