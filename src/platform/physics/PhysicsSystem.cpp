/*
 * Turns the registered colliders into enter events. At the trigger phase Step drops dead
 * references, sweeps the active boxes along x for overlapping pairs and compares these with the
 * pairs of the previous step; only pairs that were not touching before are delivered. The set of
 * touching pairs is the state carried from one step to the next, and it is replaced before the
 * first handler runs, so a handler that calls AreTouching sees the current step.
 */
#include "platform/physics/PhysicsSystem.h"

#include <algorithm>

namespace engine {

PhysicsSystem::PhysicsSystem(Engine& engine) : engine_(engine) {}

void PhysicsSystem::OnPhase(Phase phase) {
    if (phase == Phase::Triggers) Step();
}

// Registering the same collider twice changes nothing. Otherwise its creation index decides the
// place: with live colliders 1, 4 and 7 in the list, index 5 goes in before 7.
void PhysicsSystem::Register(Collider& collider) {
    for (const auto& c : colliders_)
        if (c.get() == &collider) return;
    // Sorted insert: colliders created inactive register later than they were made.
    auto at = std::upper_bound(colliders_.begin(), colliders_.end(), collider.creationIndex(),
                               [](std::uint64_t index, const Ref<Collider>& c) {
                                   return c && index < c->creationIndex();
                               });
    colliders_.insert(at, Ref<Collider>(collider));
}

PhysicsSystem::PairKey PhysicsSystem::Key(const Collider& a, const Collider& b) {
    // Both argument orders give one key: colliders 7 and 3 make (3, 7) either way. std::minmax
    // returns references to the two temporary indices, so the result must be copied into a PairKey
    // within this statement.
    return std::minmax(a.creationIndex(), b.creationIndex());
}

// Answers from the last Step; movement or disabling since then does not show.
bool PhysicsSystem::AreTouching(const Collider& a, const Collider& b) const { return touching_.count(Key(a, b)) > 0; }

std::vector<Collider*> PhysicsSystem::OverlapBounds(const Bounds& box) const {
    std::vector<Collider*> out;
    for (const auto& r : colliders_) {
        Collider* c = r.get();
        if (c && c->isActiveAndEnabled() && c->bounds().Intersects(box)) out.push_back(c);
    }
    return out;
}

void PhysicsSystem::Step() {
    // With dead references gone, the loop below can use each pointer without a null check.
    colliders_.erase(std::remove_if(colliders_.begin(), colliders_.end(), [](const Ref<Collider>& c) { return !c; }),
                     colliders_.end());

    struct Entry {
        Collider* collider;
        Bounds box;
        float minX;
    };
    std::vector<Entry> live;
    live.reserve(colliders_.size());
    for (const auto& r : colliders_) {
        Collider* c = r.get();
        if (!c->isActiveAndEnabled()) continue;
        const Bounds b = c->bounds();
        live.push_back({c, b, b.min().x});
    }
    // Sweep along x: only boxes whose x ranges meet are tested.
    std::sort(live.begin(), live.end(), [](const Entry& a, const Entry& b) { return a.minX < b.minX; });

    std::set<PairKey> now;
    std::vector<std::pair<Collider*, Collider*>> entered;
    for (std::size_t i = 0; i < live.size(); ++i) {
        const float maxX = live[i].box.max().x;
        // The list is sorted by minX, so the first box that starts beyond maxX ends the inner
        // loop. For a box from x = 0 to 2, boxes starting at 1 and 2 are tested, and one starting
        // at 2.5 stops the search.
        for (std::size_t j = i + 1; j < live.size() && live[j].minX <= maxX; ++j) {
            Collider& a = *live[i].collider;
            Collider& b = *live[j].collider;
            if (!a.isTrigger && !b.isTrigger) continue;
            if (&a.gameObject() == &b.gameObject()) continue;
            if (!live[i].box.Intersects(live[j].box) || !a.Overlaps(b)) continue;
            const PairKey key = Key(a, b);
            now.insert(key);
            // touching_ still holds the previous step's pairs here.
            if (!touching_.count(key)) {
                if (a.creationIndex() < b.creationIndex()) entered.emplace_back(&a, &b);
                else entered.emplace_back(&b, &a);
            }
        }
    }
    // Pairs that separated or lost an active side drop out with the old set, which lets them enter
    // again later.
    touching_ = std::move(now);

    // The sweep found the pairs in x order; this puts them in creation order.
    std::sort(entered.begin(), entered.end(), [](const auto& x, const auto& y) {
        return std::make_pair(x.first->creationIndex(), x.second->creationIndex()) <
               std::make_pair(y.first->creationIndex(), y.second->creationIndex());
    });
    // Handlers may destroy or disable either side (the finish volume destroys itself), so
    // each delivery checks that both colliders are still there and taking part.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> pending;
    // References to all the pairs are taken before the first handler runs, because a handler could
    // leave the raw pointers of a later pair dangling.
    pending.reserve(entered.size());
    for (auto& [a, b] : entered) pending.emplace_back(Ref<Collider>(a), Ref<Collider>(b));
    for (auto& [ra, rb] : pending) {
        auto usable = [](const Ref<Collider>& r) { return r && r->isActiveAndEnabled(); };
        if (!usable(ra) || !usable(rb)) continue;
        Deliver(*ra, *rb);
        if (!usable(ra) || !usable(rb)) continue;
        Deliver(*rb, *ra);
    }
}

void PhysicsSystem::Deliver(Collider& to, Collider& other) {
    // Snapshot: a handler may add or remove components on its own object.
    std::vector<Ref<Component>> targets;
    for (const auto& c : to.gameObject().components()) targets.emplace_back(c.get());
    for (const auto& t : targets)
        if (t && t->isActiveAndEnabled()) t->OnTriggerEnter(other);
}

}  // namespace engine
