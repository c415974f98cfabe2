#pragma once
// Garment parts ride on the runner's bones: each part of a shown garment follows the scene
// object of its bone (named as art::BoneName says) in the runner's skin that is shown, and
// stays at the standing pose when the runner has no such object.
#include <string>

#include "art/CharacterRig.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace dressup::gameplay {

class GarmentBoneFollow : public engine::Component {
public:
    art::Bone bone = art::Bone::Root;
    engine::Ref<engine::GameObject> runner;  // the runner's root, searched for the bone

    void LateUpdate() override;

private:
    engine::Ref<engine::GameObject> _boneObject;
    int _retryIn = 0;  // frames before looking again when the runner has no such bone
};

// Hands the base garments that the runner's skins wear (objects named "baseTop",
// "baseBottom", "baseHair" and "baseShoes" anywhere under the runner, one of each per skin
// model) to every OutfitController of the runner: at creation, and again on the first
// frame for lists still empty (a runner made from a template may get its skins after this).
class BaseGarmentBinder : public engine::Component {
public:
    void Awake() override { Bind(); }
    void Start() override { Bind(); }
    void Bind();
};

// The name of the object holding a runner's outfit objects; bone searches skip it.
inline constexpr const char* kOutfitsObjectName = "outfits";

}  // namespace dressup::gameplay
