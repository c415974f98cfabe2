// The runners' looks: a posed body per skin model, and the attack props in the fists.
#include "scenes/gameplay/MatchVisuals.h"

#include <charconv>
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

void DressSkin(engine::GameObject& skin, const content::SkinLook& look, engine::Animator* animator) {
    const visuals::RigAsset& rig = visuals::RigFor(look);
    art::BoneObjects bones = art::BuildBoneObjects(skin, rig.skeleton);
    for (const art::BoundMesh& part : rig.body) {
        engine::GameObject* bone = bones[static_cast<std::size_t>(art::Index(part.bone))].get();
        AddMesh(*bone, part.mesh->name.empty() ? "body" : part.mesh->name, part.mesh, true);
    }
    auto& poser = skin.AddComponent<art::RigPoser>();
    poser.animator = engine::Ref<engine::Animator>(animator);
    poser.skeleton = rig.skeleton;
    poser.bones = bones;
    poser.Apply();  // the first frame shows the pose, not the rest stance
}

// Mounts the attack props on the fists of whichever skin the runner shows. The posers of
// the runner's skins exist once the whole runner is built, so the mount looks for them on
// the first frame, from the props upwards: the nearest ancestor with posers is the runner.
class PropMount : public engine::Component {
public:
    void Start() override {
        for (engine::Transform* t = transform().parent(); t; t = t->parent()) {
            const std::vector<art::RigPoser*> posers = t->gameObject().GetComponentsInChildren<art::RigPoser>(true);
            if (posers.empty()) continue;
            for (art::RigPoser* poser : posers) Mount(*poser);
            return;
        }
        engine::Log::Warning("DressAttackProps: no posed runner above \"" + gameObject().name() +
                             "\"; the attack props stay where the runner template put them");
    }

private:
    void Mount(art::RigPoser& poser) {
        const struct {
            const char* name;
            art::Bone bone;
        } props[] = {{"boxingLeft", art::Bone::HandL}, {"boxingRight", art::Bone::HandR},
                     {"hammer", art::Bone::HandR},     {"gunBoxing", art::Bone::HandR}};
        for (const auto& p : props)
            if (engine::Transform* t = transform().Find(p.name)) poser.Attach(t->gameObject(), p.bone);
    }
};

}  // namespace

void DressRunnerModel(engine::GameObject& model, bool isPlayer) {
    const auto& skins = content::InstalledContent().dataShopSkinScriptable.skinItems;
    engine::Animator* animator = model.GetComponentInChildren<engine::Animator>(true);
    if (!animator)
        engine::Log::Warning(std::string("DressRunnerModel: the ") + (isPlayer ? "player's" : "opponent's") +
                             " model \"" + model.name() + "\" has no Animator; its skins stand in the idle pose");
    int dressed = 0;
    // A copy: dressing adds children under the skins, never under the model itself.
    const std::vector<engine::Transform*> children = model.transform().children();
    for (engine::Transform* child : children) {
        const int index = SkinIndex(child->gameObject().name());
        if (index < 0) continue;
        if (static_cast<std::size_t>(index) >= skins.size() || !skins[static_cast<std::size_t>(index)]) {
            engine::Log::Warning("DressRunnerModel: \"" + child->gameObject().name() + "\" of \"" + model.name() +
                                 "\" has no skin in the catalogue (" + std::to_string(skins.size()) +
                                 " skins); it stays empty");
            continue;
        }
        DressSkin(child->gameObject(), skins[static_cast<std::size_t>(index)]->look, animator);
        ++dressed;
    }
    if (dressed == 0)
        engine::Log::Warning("DressRunnerModel: \"" + model.name() + "\" has no \"skin<i>\" children to dress");
    // One soft shadow for the whole figure, whatever skin it shows.
    if (!model.GetComponent<engine::BlobShadow>()) model.AddComponent<engine::BlobShadow>().radius = 0.42f;
}

void DressAttackProps(engine::GameObject& props) {
    const struct {
        const char* name;
        engine::MeshHandle mesh;
    } meshes[] = {{"boxingLeft", visuals::BoxingGloveArt(true)},
                  {"boxingRight", visuals::BoxingGloveArt(false)},
                  {"hammer", visuals::HammerArt()},
                  {"gunBoxing", visuals::GunArt()}};
    for (const auto& m : meshes) {
        engine::Transform* t = props.transform().Find(m.name);
        if (!t) {
            engine::Log::Warning("DressAttackProps: \"" + props.name() + "\" has no \"" + m.name + "\"; it gets no mesh");
            continue;
        }
        AddMesh(t->gameObject(), std::string(m.name) + "Mesh", m.mesh, true);
    }
    props.AddComponent<PropMount>();
}

}  // namespace dressup::gameplay
