#include "platform/physics/Collider.h"

#include "platform/Engine.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/SphereCollider.h"

namespace engine {

namespace {
std::uint64_t g_nextColliderIndex = 0;  // only ever compared, so it needs no reset per engine
}

Collider::Collider() : creationIndex_(++g_nextColliderIndex) {}

void Collider::Awake() { engine().system<PhysicsSystem>().Register(*this); }

bool Collider::Overlaps(const Collider& other) const {
    // A sphere knows how to test itself against a box; two boxes compare their bounds.
    if (const auto* s = dynamic_cast<const SphereCollider*>(&other)) return s->Overlaps(*this);
    return bounds().Intersects(other.bounds());
}

}  // namespace engine
