// The runners' looks: a posed body per skin model with its base garments, the garments of the
// outfit rules and the attack props riding on its bones.
#include "scenes/gameplay/MatchVisuals.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "art/RigPoser.h"
#include "persistence/content/GameContent.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/gameplay/MatchVisualsArt.h"

namespace dressup::gameplay {

namespace {

using visuals::AddMesh;

// "skin<i>" gives i; anything else -1.
int SkinIndex(std::string_view name) {
    constexpr std::string_view prefix = "skin";
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return -1;
    int value = -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && end == last && value >= 0 ? value : -1;
}

// A base garment of a skin: the object the outfit rules show and hide (by its name). Its
// parts are renderers on the skin's bone objects, so they move with the rig at no cost; this
// switches them with the garment object.
class GarmentSwitch : public engine::Component {
public:
    // Which of the skin's base garments: its part list in the rig.
    const art::PartList art::BaseGarments::*parts = nullptr;

    // Puts the parts on the bones (once the skin has them).
    void Mount(const art::BaseGarments& base, const art::BoneObjects& bones) {
        if (!parts || !renderers_.empty()) return;
        for (const art::BoundMesh& part : base.*parts) {
            engine::GameObject* bone = bones[static_cast<std::size_t>(art::Index(part.bone))].get();
            if (!bone) continue;
            auto& r = bone->AddComponent<engine::MeshRenderer>(part.mesh);
            r.castShadow = true;
            r.setEnabled(gameObject().activeInHierarchy());
            renderers_.emplace_back(r);
        }
    }
    void OnEnable() override { Switch(true); }
    void OnDisable() override { Switch(false); }

private:
    void Switch(bool on) {
        for (const engine::Ref<engine::MeshRenderer>& r : renderers_)
            if (r) r->setEnabled(on);
    }
    std::vector<engine::Ref<engine::MeshRenderer>> renderers_;
};

// A runner skin's poser. On its first frame (the whole runner exists by then) it takes the
// attack props of the runner into the fists.
class RunnerPoser : public art::RigPoser {
public:
    engine::Ref<engine::GameObject> runner;

    void Start() override {
        if (!runner) return;
        const struct {
            const char* name;
            art::Bone bone;
        } props[] = {{"boxingLeft", art::Bone::HandL},
                     {"boxingRight", art::Bone::HandR},
                     {"hammer", art::Bone::HandR},
                     {"gunBoxing", art::Bone::HandR}};
        for (const auto& p : props)
            if (engine::Transform* t = runner->transform().Find(std::string("props/") + p.name))
                Attach(t->gameObject(), p.bone);
    }
};

// Gives a skin model its rig the first time it is shown, body and base garments made then: a
// runner shows one or two of the catalogue's skins in a match, so the others never cost a
// bone or a mesh. The base garment objects are made at once, though, because the outfit
// rules collect them when the runner is made.
class SkinDresser : public engine::Component {
public:
    // Set once the dresser is added (and the animator and runner with it): an enable before
    // that, as the component is added, dresses nothing.
    std::optional<content::SkinLook> look;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> runner;

    void OnEnable() override {
        if (dressed_ || !look) return;
        dressed_ = true;
        const visuals::RigAsset& rig = visuals::RigFor(*look);
        engine::GameObject& skin = gameObject();
        const art::BoneObjects bones = art::BuildBoneObjects(skin, rig.skeleton);
        for (const art::BoundMesh& part : rig.body)
            bones[static_cast<std::size_t>(art::Index(part.bone))]
                ->AddComponent<engine::MeshRenderer>(part.mesh)
                .castShadow = true;
        for (GarmentSwitch* g : skin.GetComponentsInChildren<GarmentSwitch>(true)) g->Mount(rig.base, bones);
        auto& poser = skin.AddComponent<RunnerPoser>();
        poser.animator = animator;
        poser.runner = runner;
        poser.skeleton = rig.skeleton;
        poser.bones = bones;
        poser.Apply();  // the first frame shows the pose, not the rest stance
    }

private:
    bool dressed_ = false;
};

void AddBaseGarments(engine::GameObject& skin) {
    const struct {
        const char* name;
        const art::PartList art::BaseGarments::*parts;
    } base[] = {{"baseTop", &art::BaseGarments::top},
                {"baseBottom", &art::BaseGarments::bottom},
                {"baseHair", &art::BaseGarments::hair},
                {"baseShoes", &art::BaseGarments::shoes}};
    for (const auto& b : base)
        skin.scene().CreateGameObject(b.name, &skin.transform()).AddComponent<GarmentSwitch>().parts = b.parts;
}

}  // namespace

void DressRunnerModel(engine::GameObject& model, bool isPlayer) {
    const auto& skins = content::InstalledContent().dataShopSkinScriptable.skinItems;
    engine::Animator* animator = model.GetComponentInChildren<engine::Animator>(true);
    if (!animator)
        engine::Log::Warning(std::string("DressRunnerModel: the ") + (isPlayer ? "player's" : "opponent's") +
                             " model \"" + model.name() + "\" has no Animator; its skins stand in the idle pose");
    engine::GameObject& runner = model.transform().parent() ? model.transform().parent()->gameObject() : model;
    int dressed = 0;
    // A copy: dressing adds children under the skins, never under the model itself.
    const std::vector<engine::Transform*> children = model.transform().children();
    for (engine::Transform* child : children) {
        engine::GameObject& skin = child->gameObject();
        const int index = SkinIndex(skin.name());
        if (index < 0) continue;
        if (static_cast<std::size_t>(index) >= skins.size() || !skins[static_cast<std::size_t>(index)]) {
            engine::Log::Warning("DressRunnerModel: \"" + skin.name() + "\" of \"" + model.name() +
                                 "\" has no skin in the catalogue (" + std::to_string(skins.size()) +
                                 " skins); it stays empty");
            continue;
        }
        AddBaseGarments(skin);
        auto& dresser = skin.AddComponent<SkinDresser>();  // dresses at once when the skin is shown
        dresser.animator = engine::Ref<engine::Animator>(animator);
        dresser.runner = engine::Ref<engine::GameObject>(runner);
        dresser.look = skins[static_cast<std::size_t>(index)]->look;
        ++dressed;
    }
    if (dressed == 0)
        engine::Log::Warning("DressRunnerModel: \"" + model.name() + "\" has no \"skin<i>\" children to dress");
    // One soft shadow for the whole figure, whatever skin it shows.
    if (!model.GetComponent<engine::BlobShadow>()) model.AddComponent<engine::BlobShadow>().radius = 0.42f;
}

void DressAttackProps(engine::GameObject& props) {
    // Drawn a size up from the fist they are modelled on: cartoon props read at phone size.
    const struct {
        const char* name;
        engine::MeshHandle mesh;
        float scale;
    } meshes[] = {{"boxingLeft", visuals::BoxingGloveArt(true), 1.5f},
                  {"boxingRight", visuals::BoxingGloveArt(false), 1.5f},
                  {"hammer", visuals::HammerArt(), 1.35f},
                  {"gunBoxing", visuals::GunArt(), 1.35f}};
    for (const auto& m : meshes) {
        engine::Transform* t = props.transform().Find(m.name);
        if (!t) {
            engine::Log::Warning("DressAttackProps: \"" + props.name() + "\" has no \"" + m.name +
                                 "\"; it gets no mesh");
            continue;
        }
        AddMesh(t->gameObject(), std::string(m.name) + "Mesh", m.mesh, true)
            .transform()
            .setLocalScale(glm::vec3(m.scale));
    }
}

}  // namespace dressup::gameplay
