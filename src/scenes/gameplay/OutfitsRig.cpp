/*
 * Keeps garment parts on the bones of the skin being shown and fills the base garment lists of the
 * outfit controllers. Both jobs walk the runner's object tree by name and step over the outfits
 * object, so garments are not taken for bones or base clothes. The bone search sees active objects
 * only, while the base garment search also enters hidden skins.
 */
#include "scenes/gameplay/OutfitsRig.h"

#include <vector>

#include "outfits/OutfitController.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace dressup::gameplay {

namespace {

engine::GameObject* FindBone(engine::Transform& t, std::string_view name) {
    for (engine::Transform* child : t.children()) {
        engine::GameObject& o = child->gameObject();
        // An inactive object cuts off its whole subtree, so bones of hidden skins are not
        // returned.
        if (!o.activeInHierarchy() || o.name() == kOutfitsObjectName) continue;
        if (o.name() == name) return &o;
        if (engine::GameObject* found = FindBone(*child, name)) return found;
    }
    return nullptr;
}

void CollectNamed(engine::Transform& t, std::string_view name, std::vector<engine::Ref<engine::GameObject>>& out) {
    for (engine::Transform* child : t.children()) {
        engine::GameObject& o = child->gameObject();
        if (o.name() == kOutfitsObjectName) continue;
        if (o.name() == name) out.emplace_back(o);
        CollectNamed(*child, name, out);
    }
}

}  // namespace

void BaseGarmentBinder::Bind() {
    engine::Transform& runner = transform();
    for (OutfitController* outfit : gameObject().GetComponentsInChildren<OutfitController>(true)) {
        const std::pair<const char*, OutfitController::GarmentList*> lists[] = {
            {"baseTop", &outfit->bikinniTop},
            {"baseBottom", &outfit->bikinniBottom},
            {"baseHair", &outfit->hair},
            {"baseShoes", &outfit->shoes},
        };
        // Filled lists are skipped, so the second call from Start adds no duplicates.
        for (const auto& [name, list] : lists)
            if (list->empty()) CollectNamed(runner, name, *list);
    }
}

void GarmentBoneFollow::LateUpdate() {
    if (!runner) return;
    if (!_boneObject || !_boneObject->activeInHierarchy()) {
        _boneObject.reset();
        if (_retryIn > 0) {
            --_retryIn;
            return;
        }
        _boneObject = FindBone(runner->transform(), art::BoneName(bone));
        if (!_boneObject) {
            // The next 30 calls only count down; the 31st searches the tree again.
            _retryIn = 30;
            return;
        }
    }
    transform().setPosition(_boneObject->transform().position());
    transform().setRotation(_boneObject->transform().rotation());
}

}  // namespace dressup::gameplay
