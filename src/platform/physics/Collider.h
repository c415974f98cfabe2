#pragma once
// Colliders: the volumes that trigger checks work on. A collider marked `isTrigger` is a
// trigger volume (a station, the finish line, a reward slot); the physics system tells both
// objects' components when a collider enters another and at least one of them is a trigger.
#include <cstdint>

#include "platform/Component.h"
#include "platform/physics/Bounds.h"

namespace engine {

class Collider : public Component {
public:
    Collider();
    ~Collider() override = default;

    bool isTrigger = false;

    // World-space axis-aligned bounds, also while the collider is disabled (the ranking
    // ladder measures blocks whose colliders it never uses for triggers).
    virtual Bounds bounds() const = 0;
    // Exact overlap test against another collider (boxes are tested by their bounds).
    virtual bool Overlaps(const Collider& other) const;

    // Creation order: the order in which trigger enters are delivered.
    std::uint64_t creationIndex() const { return creationIndex_; }

    void Awake() override;

private:
    std::uint64_t creationIndex_;
};

}  // namespace engine
