/*
 * Advances an engine's tweens once per Tweens phase and serves the kill, complete, pause and query
 * calls made by id or target. A new tween joins `active_`, or `pending_` while an advance is
 * running, and the next advance moves it over. Killed tweens and those taken into a sequence stay
 * listed until the sweep that ends an advance, so every lookup skips them by their flags.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace engine {

TweenManager::~TweenManager() = default;

void TweenManager::OnPhase(Phase phase) {
    if (phase != Phase::Tweens) return;
    const TimeState& t = engine_.time();
    Advance(t.deltaTime, t.unscaledDeltaTime);
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    (advancing_ ? pending_ : active_).push_back(std::move(tween));
}

void TweenManager::Advance(double dt, double unscaledDt) {
    if (!pending_.empty()) {
        for (auto& p : pending_) active_.push_back(std::move(p));
        pending_.clear();
    }
    // Set only after the merge above, so a tween that a callback adds during this pass waits in
    // `pending_` and `active_` does not reallocate under the loop.
    advancing_ = true;
    // Index loop over the list as it was: callbacks add to `pending_`, never to `active_`.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        detail::TweenCore& t = *active_[i];
        t.Advance(t.unscaled ? unscaledDt : dt);
    }
    advancing_ = false;
    // Sweeping after the loop keeps indices valid and keeps a tween that kills itself in a
    // callback alive until its own Advance() has returned.
    std::erase_if(active_, [](const std::shared_ptr<detail::TweenCore>& t) { return t->killed || t->inSequence; });
}

// The keys are raw addresses, compared but not dereferenced. Alive() is asked first because
// another object may later occupy the address of a target that is gone.
bool TweenManager::Matches(const detail::TweenCore& t, const Object& target, bool withComponents) {
    if (t.killed || t.inSequence || !t.Alive()) return false;
    return t.target == &target || (withComponents && t.owner == &target);
}

template <class Pred, class Fn>
int TweenManager::ForEachMatch(Pred pred, Fn fn) {
    // Copy first: a completion callback may make or kill tweens.
    std::vector<std::shared_ptr<detail::TweenCore>> hits;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (pred(*t)) hits.push_back(t);
    // The predicate ran once, before the first call, so the result counts the matches at that
    // moment, whatever the callbacks do to them afterwards.
    for (auto& t : hits) fn(*t);
    return static_cast<int>(hits.size());
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return ForEachMatch([&](const detail::TweenCore& t) { return !t.killed && !t.inSequence && t.id == id; },
                        [&](detail::TweenCore& t) { t.Kill(complete); });
}

int TweenManager::KillByTarget(const Object& target, bool complete, bool withComponents) {
    return ForEachMatch([&](const detail::TweenCore& t) { return Matches(t, target, withComponents); },
                        [&](detail::TweenCore& t) { t.Kill(complete); });
}

int TweenManager::CompleteById(std::string_view id) {
    return ForEachMatch([&](const detail::TweenCore& t) { return !t.killed && !t.inSequence && t.id == id; },
                        [&](detail::TweenCore& t) { t.Complete(); });
}

int TweenManager::CompleteByTarget(const Object& target, bool withComponents) {
    return ForEachMatch([&](const detail::TweenCore& t) { return Matches(t, target, withComponents); },
                        [&](detail::TweenCore& t) { t.Complete(); });
}

// Only flips the flag. The count includes tweens that were already in the requested state.
int TweenManager::SetPausedById(std::string_view id, bool paused) {
    return ForEachMatch([&](const detail::TweenCore& t) { return !t.killed && !t.inSequence && t.id == id; },
                        [&](detail::TweenCore& t) { t.paused = paused; });
}

void TweenManager::KillAll(bool complete) {
    ForEachMatch([](const detail::TweenCore& t) { return !t.killed && !t.inSequence; },
                 [&](detail::TweenCore& t) { t.Kill(complete); });
}

// Also asks Alive(), which KillById() does not: a tween whose target is gone reads as not running
// even before it is swept.
bool TweenManager::IsTweening(std::string_view id) const {
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (!t->killed && !t->inSequence && t->Alive() && t->id == id) return true;
    return false;
}

bool TweenManager::IsTweening(const Object& target, bool withComponents) const {
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (Matches(*t, target, withComponents)) return true;
    return false;
}

int TweenManager::activeCount() const {
    int n = 0;
    for (const auto* list : {&active_, &pending_})
        for (const auto& t : *list)
            if (!t->killed && !t->inSequence) ++n;
    return n;
}

}  // namespace engine
