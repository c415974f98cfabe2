#pragma once
// Trigger checks, once per frame at the trigger phase (after the previous frame's movement,
// before Update). A pair of colliders on different objects, at least one a trigger, that
// starts to overlap sends `OnTriggerEnter(other)` to every active component of both objects,
// once per entry: the pair must separate (or one side be disabled) before it enters again.
// New pairs are delivered in creation order of their colliders.
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/physics/Collider.h"

namespace engine {

class PhysicsSystem : public EngineSystem {
public:
    explicit PhysicsSystem(Engine& engine);

    void OnPhase(Phase phase) override;
    // Finds new overlaps and delivers their enters now (the trigger phase calls it).
    void Step();

    // Called by every collider when it awakes.
    void Register(Collider& collider);

    bool AreTouching(const Collider& a, const Collider& b) const;
    std::size_t touchingPairCount() const { return touching_.size(); }
    // Live colliders overlapping a world box, in creation order (triggers included).
    std::vector<Collider*> OverlapBounds(const Bounds& box) const;

private:
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // creation indices, low first
    static PairKey Key(const Collider& a, const Collider& b);
    void Deliver(Collider& to, Collider& other);

    Engine& engine_;
    std::vector<Ref<Collider>> colliders_;  // kept in creation order
    std::set<PairKey> touching_;
};

}  // namespace engine
