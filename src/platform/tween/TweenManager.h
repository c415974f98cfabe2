#pragma once
// Runs every tween of one engine at the tweens phase of each frame, in the order they were
// made. Scaled tweens advance by the frame's game time, real-time ones (SetUpdate(true)) by
// its unscaled time. A tween made while the tweens are being advanced (in a callback) starts
// with the next frame. Game code reaches it through the static functions of `Tween`.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/tween/TweenCore.h"

namespace engine {

class TweenManager : public EngineSystem {
public:
    explicit TweenManager(Engine& engine) : engine_(engine) {}
    ~TweenManager() override;

    void OnPhase(Phase phase) override;
    // One frame of every tween (the engine calls it; benchmarks and tools may too).
    void Advance(double deltaTime, double unscaledDeltaTime);

    void Add(std::shared_ptr<detail::TweenCore> tween);

    // Each returns how many tweens it reached. `complete` first jumps them to their end
    // (their completion callbacks run), then kills them.
    int KillById(std::string_view id, bool complete);
    // Tweens whose kill key is `target`; with `withComponents`, also those whose target is a
    // component of that game object.
    int KillByTarget(const Object& target, bool complete, bool withComponents);
    int CompleteById(std::string_view id);
    int CompleteByTarget(const Object& target, bool withComponents);
    int SetPausedById(std::string_view id, bool paused);
    void KillAll(bool complete);

    bool IsTweening(std::string_view id) const;
    bool IsTweening(const Object& target, bool withComponents) const;
    // Live tweens (not killed, not inside a sequence), paused ones included.
    int activeCount() const;

    Engine& engine() const { return engine_; }

private:
    template <class Pred, class Fn>
    int ForEachMatch(Pred pred, Fn fn);
    static bool Matches(const detail::TweenCore& t, const Object& target, bool withComponents);

    Engine& engine_;
    std::vector<std::shared_ptr<detail::TweenCore>> active_;
    std::vector<std::shared_ptr<detail::TweenCore>> pending_;  // made while advancing
    bool advancing_ = false;
};

}  // namespace engine
