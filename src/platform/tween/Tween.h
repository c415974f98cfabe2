#pragma once
// Tweens: a value driven from where it is to an end over a duration, eased.
//
//   Tween::Move(transform, {0, 2, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(fn);
//   Tween::AnchorPosX(rect, 400.0f, 1.0f).SetId("movePointUI").SetEase(curve);
//   Tween::Kill("movePointUI");
//   Sequence s = Tween::CreateSequence();
//   s.Append(Tween::Scale(t, 1.2f, 0.1f)).Append(Tween::Scale(t, 1.0f, 0.1f)).AppendCallback(fn);
//
// Rules every tween keeps:
// - The start value is read when the tween starts, that is when its delay is over, so
//   tweens queued one after another on the same value (by delays) chain naturally.
// - Defaults: ease OutQuad, one loop, game time, killed once complete.
// - A tween made in a frame advances from that frame's tweens phase on; one made in a
//   callback of another tween starts with the next frame.
// - A tween dies silently with its target (and with its link, SetLink): no callback runs.
//   Callbacks that reach into another object should link the tween to that object.
// - Handles are weak: a handle of a finished tween is inert (IsActive() false), never dangling.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace engine {

class Transform;
class RectTransform;
class Image;
class Text;

// Rotations: Fast takes the short way on each axis (at most 180 degrees); FastBeyond360
// turns by the plain difference of the angles (a full turn when asked for 360).
enum class RotateMode { Fast, FastBeyond360 };

namespace detail {
void SetTargetOf(TweenCore& core, const Object& target);
void SetLinkOf(TweenCore& core, const Object& object);
bool RefuseNested(const TweenCore& core, const char* what);  // true (and a warning) inside a sequence
}  // namespace detail

// What tween and sequence handles share.
class TweenHandleCore {
public:
    TweenHandleCore() = default;
    explicit TweenHandleCore(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    bool IsActive() const;   // not killed (a finished tween kept by SetAutoKill(false) is active)
    bool IsPlaying() const;  // active, not paused, not complete
    bool IsComplete() const;
    float Duration() const;  // of one loop (for a speed-based tween: once started)
    float Elapsed() const;   // into the loops, delay excluded
    int CompletedLoops() const;
    void Kill(bool complete = false);
    void Complete();
    void Restart();  // from the start value, delay included
    void Rewind();   // back to the start value, paused
    explicit operator bool() const { return IsActive(); }
    std::shared_ptr<detail::TweenCore> core() const { return core_.lock(); }

protected:
    std::weak_ptr<detail::TweenCore> core_;
};

template <class Self>
class TweenHandleBase : public TweenHandleCore {
public:
    using TweenHandleCore::TweenHandleCore;

    // Back: overshoot; Elastic: amplitude (and period); Flash: number of flashes.
    Self& SetEase(Ease ease, float overshoot = kUnsetEaseParam, float period = kUnsetEaseParam) {
        return Edit([&](detail::TweenCore& c) {
            c.ease = ease;
            c.easeOvershoot = overshoot;
            c.easePeriod = period;
            c.curve.reset();
        });
    }
    Self& SetEase(const AnimationCurve& curve) {
        return Edit([&](detail::TweenCore& c) { c.curve = std::make_shared<const AnimationCurve>(curve); });
    }
    Self& SetDelay(float seconds) {
        return Edit([&](detail::TweenCore& c) { c.delay = seconds > 0.0f ? seconds : 0.0f; });
    }
    // loops: the number of plays, -1 endless.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        return Edit([&](detail::TweenCore& c) {
            c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
            c.loopType = type;
        });
    }
    Self& SetId(std::string id) {
        return Edit([&](detail::TweenCore& c) { c.id = std::move(id); });
    }
    // The key that Tween::Kill(target) finds; the tween also dies with the target.
    Self& SetTarget(const Object& target) {
        return Edit([&](detail::TweenCore& c) { detail::SetTargetOf(c, target); });
    }
    // The tween dies (silently) with this object too.
    Self& SetLink(const Object& object) {
        return Edit([&](detail::TweenCore& c) { detail::SetLinkOf(c, object); });
    }
    // The duration argument becomes a speed in units (degrees, ...) per second.
    Self& SetSpeedBased(bool on = true) {
        return Edit([&](detail::TweenCore& c) { c.speedBased = on; });
    }
    // true: real time, unaffected by the time scale.
    Self& SetUpdate(bool unscaledTime) {
        return Edit([&](detail::TweenCore& c) { c.unscaled = unscaledTime; });
    }
    Self& SetAutoKill(bool on) {
        return Edit([&](detail::TweenCore& c) { c.autoKill = on; });
    }
    Self& SetRelative(bool on = true) {
        return Edit([&](detail::TweenCore& c) { c.relative = on; });
    }
    Self& OnStart(std::function<void()> fn) {
        return Edit([&](detail::TweenCore& c) { c.onStart = std::move(fn); });
    }
    Self& OnUpdate(std::function<void()> fn) {
        return Edit([&](detail::TweenCore& c) { c.onUpdate = std::move(fn); });
    }
    Self& OnStepComplete(std::function<void()> fn) {
        return Edit([&](detail::TweenCore& c) { c.onStepComplete = std::move(fn); });
    }
    Self& OnComplete(std::function<void()> fn) {
        return Edit([&](detail::TweenCore& c) { c.onComplete = std::move(fn); });
    }
    Self& OnKill(std::function<void()> fn) {
        return Edit([&](detail::TweenCore& c) { c.onKill = std::move(fn); });
    }
    Self& Pause() {
        return Edit([&](detail::TweenCore& c) {
            if (!detail::RefuseNested(c, "Pause")) c.paused = true;
        });
    }
    Self& Play() {
        return Edit([&](detail::TweenCore& c) {
            if (!detail::RefuseNested(c, "Play")) c.paused = false;
        });
    }

private:
    template <class Fn>
    Self& Edit(Fn fn) {
        if (auto c = core_.lock()) fn(*c);
        return static_cast<Self&>(*this);
    }
};

class TweenHandle : public TweenHandleBase<TweenHandle> {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : TweenHandleBase(std::move(core)) {}
    // Any handle (a sequence's too) as a plain tween handle.
    TweenHandle(const TweenHandleCore& other) : TweenHandleBase(other.core()) {}
};

// Tweens and callbacks on one timeline. Build it in the frame it is made; it plays from
// the next tweens phase like any tween (ease Linear by default, over its whole timeline).
class Sequence : public TweenHandleBase<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<detail::TweenCore> core) : TweenHandleBase(std::move(core)) {}

    Sequence& Append(const TweenHandleCore& tween);              // after everything so far
    Sequence& Join(const TweenHandleCore& tween);                // with the last one placed
    Sequence& Insert(float time, const TweenHandleCore& tween);  // at a time of the timeline
    Sequence& Prepend(const TweenHandleCore& tween);             // before everything
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float time, std::function<void()> fn);
    float TimelineDuration() const;
};

namespace detail {

struct TweenTarget {
    const Object* key = nullptr;
    const Object* owner = nullptr;
    std::shared_ptr<LifeToken> life;
};
TweenTarget TargetOf(const Transform& t);
inline TweenTarget TargetOf(const Component& c) {
    return {&c, &c.gameObject(), c.lifeToken()};
}

template <class V>
float Magnitude(const V& v) {
    if constexpr (std::is_arithmetic_v<V>)
        return static_cast<float>(v < V{} ? -v : v);
    else
        return static_cast<float>(glm::length(v));
}

template <class T>
Color GetColorOf(const T& t) {
    if constexpr (requires { t.color(); })
        return t.color();
    else
        return t.color;
}
template <class T>
void SetColorOf(T& t, const Color& c) {
    if constexpr (requires { t.setColor(c); })
        t.setColor(c);
    else
        t.color = c;
}
template <class T>
float GetVolumeOf(const T& t) {
    if constexpr (requires { t.volume(); })
        return t.volume();
    else
        return t.volume;
}
template <class T>
void SetVolumeOf(T& t, float v) {
    if constexpr (requires { t.setVolume(v); })
        t.setVolume(v);
    else
        t.volume = v;
}

}  // namespace detail

class Tween {
public:
    // ---- transforms (kill key: the game object)
    static TweenHandle Move(Transform& t, const glm::vec3& end, float duration);  // world position
    static TweenHandle MoveX(Transform& t, float end, float duration);
    static TweenHandle MoveY(Transform& t, float end, float duration);
    static TweenHandle MoveZ(Transform& t, float end, float duration);
    static TweenHandle LocalMove(Transform& t, const glm::vec3& end, float duration);
    static TweenHandle LocalMoveX(Transform& t, float end, float duration);
    static TweenHandle LocalMoveY(Transform& t, float end, float duration);
    static TweenHandle LocalMoveZ(Transform& t, float end, float duration);
    static TweenHandle Scale(Transform& t, const glm::vec3& end, float duration);  // local scale
    static TweenHandle Scale(Transform& t, float end, float duration);
    static TweenHandle ScaleX(Transform& t, float end, float duration);
    static TweenHandle ScaleY(Transform& t, float end, float duration);
    static TweenHandle ScaleZ(Transform& t, float end, float duration);
    static TweenHandle Rotate(Transform& t, const glm::vec3& endEuler, float duration,
                              RotateMode mode = RotateMode::Fast);  // world rotation, degrees
    static TweenHandle LocalRotate(Transform& t, const glm::vec3& endEuler, float duration,
                                   RotateMode mode = RotateMode::Fast);
    // Shakes the local scale by `punch` and comes back to where it was: `vibrato` swings per
    // second (at least two), each back swing `elasticity` (0..1) of the forward one.
    static TweenHandle PunchScale(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
    static TweenHandle PunchPosition(Transform& t, const glm::vec3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);  // local position

    // ---- UI rectangles (kill key: the RectTransform)
    static TweenHandle AnchorPos(RectTransform& r, const glm::vec2& end, float duration);
    static TweenHandle AnchorPosX(RectTransform& r, float end, float duration);
    static TweenHandle AnchorPosY(RectTransform& r, float end, float duration);
    static TweenHandle Size(RectTransform& r, const glm::vec2& end, float duration);  // sizeDelta
    static TweenHandle SizeX(RectTransform& r, float end, float duration);            // width only
    static TweenHandle SizeY(RectTransform& r, float end, float duration);            // height only

    // ---- images and texts (kill key: the component)
    static TweenHandle FillAmount(Image& image, float end, float duration);
    // Types `text` out letter by letter into the element (from empty). With rich text, tags
    // such as <color=#fff> appear whole, and tags still open are closed at each step.
    static TweenHandle TypeText(Text& element, std::string text, float duration, bool richText = true);

    // Colour and alpha of anything with a colour: UI graphics (color()/setColor()), sprite
    // renderers and world texts (a `color` field).
    template <class T>
    static TweenHandle ToColor(T& target, const Color& end, float duration) {
        static_assert(std::is_base_of_v<Component, T>, "Tween::ToColor needs a component with a colour");
        T* p = &target;
        return MakeValue<Color>(
            detail::TargetOf(target), [p] { return detail::GetColorOf(*p); },
            [p](const Color& c) { detail::SetColorOf(*p, c); }, end, duration);
    }
    template <class T>
    static TweenHandle Fade(T& target, float alpha, float duration) {
        static_assert(std::is_base_of_v<Component, T>, "Tween::Fade needs a component with a colour");
        T* p = &target;
        return MakeValue<float>(
            detail::TargetOf(target), [p] { return detail::GetColorOf(*p).a; },
            [p](const float& a) {
                Color c = detail::GetColorOf(*p);
                c.a = a;
                detail::SetColorOf(*p, c);
            },
            alpha, duration);
    }
    // Volume of an audio source (volume()/setVolume() or a `volume` field).
    template <class T>
    static TweenHandle Volume(T& source, float end, float duration) {
        static_assert(std::is_base_of_v<Component, T>, "Tween::Volume needs an audio source component");
        T* p = &source;
        return MakeValue<float>(
            detail::TargetOf(source), [p] { return detail::GetVolumeOf(*p); },
            [p](const float& v) { detail::SetVolumeOf(*p, v); }, end, duration);
    }

    // ---- any value through a getter and a setter (no target: SetTarget/SetLink to tie it)
    template <class V>
    static TweenHandle To(std::type_identity_t<std::function<V()>> get,
                          std::type_identity_t<std::function<void(const V&)>> set, V end, float duration) {
        return MakeValue<V>({}, std::move(get), std::move(set), end, duration);
    }
    // `onValue` receives from..to over the duration.
    static TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls `fn` after `seconds` (real time when asked).
    static TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool realTime = false);

    static Sequence CreateSequence();

    // ---- by id and by target; each returns how many tweens it reached
    static int Kill(std::string_view id, bool complete = false);
    // A game object: its transform tweens and those of its components. A component: its own.
    static int Kill(const Object& target, bool complete = false);
    // Only the transform tweens of the object (not those of its components).
    static int Kill(const Transform& transform, bool complete = false);
    static int Complete(std::string_view id);
    static int Complete(const Object& target);
    static int Pause(std::string_view id);
    static int Play(std::string_view id);
    static void KillAll(bool complete = false);
    static bool IsTweening(std::string_view id);
    static bool IsTweening(const Object& target);
    static int ActiveCount();

    // Hands a made tween to the current engine's tween manager.
    static TweenHandle Register(std::shared_ptr<detail::TweenCore> core);

    template <class V>
    static TweenHandle MakeValue(detail::TweenTarget target, std::function<V()> get, std::function<void(const V&)> set,
                                 const V& end, float duration) {
        auto core = std::make_shared<detail::ValueTween<V>>();
        core->target = target.key;
        core->owner = target.owner;
        core->targetLife = std::move(target.life);
        core->get = std::move(get);
        core->set = std::move(set);
        core->end = end;
        core->duration = duration;
        core->length = [](const V& v) { return detail::Magnitude(v); };
        return Register(std::move(core));
    }
};

}  // namespace engine
