/*
 * Advances one tween through time: Advance takes a frame's step, waits out the delay, lets Start
 * run once, and passes the new elapsed time to Goto. Goto turns that time into a loop and a
 * position within it, ApplyAt eases the position and applies it, and the callbacks follow.
 * Complete reaches the end through the same path unless the loops are endless. Since a callback
 * may kill the tween, killed is checked again after user code runs.
 */
#include "platform/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "platform/Log.h"

namespace engine::detail {

namespace {
// Fixed steps of 1/60 s add up to a hair under a whole duration; a tween that is that close
// to its end is at its end.
constexpr double kEndSlack = 1e-6;
}  // namespace

double TweenCore::Total() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * static_cast<double>(loops < 1 ? 1 : loops);
}

// A curve takes precedence over the ease, and its own time range is stretched over the loop: with
// keys from 2 to 4, t = 0.5 samples it at 3.
float TweenCore::Progress(float t) const {
    if (curve && !curve->empty()) {
        const float span = curve->endTime() - curve->startTime();
        return curve->Evaluate(curve->startTime() + t * span);
    }
    return EaseValue(ease, t, easeOvershoot, easePeriod);
}

// False means the tween is dead, possibly killed by fn itself, so callers must stop there.
bool TweenCore::Fire(const std::function<void()>& fn) {
    if (fn) fn();
    return !killed;
}

bool TweenCore::Start() {
    begun = true;
    if (!Alive() || !Begin()) {
        Drop();
        return false;
    }
    // Replaces the speed with seconds, once: a distance of 10 at speed 5 gives a duration of 2.
    if (speedBased && !inSequence) {
        const float speed = duration;
        if (speed > 0.0f) {
            duration = Distance() / speed;
        } else {
            Log::Warning("a speed-based tween was given a speed of " + std::to_string(speed) +
                         ": it jumps to its end at once");
            duration = 0.0f;
        }
    }
    return Fire(onStart);
}

void TweenCore::Advance(double dt) {
    if (killed || inSequence) return;
    if (!Alive()) {
        Drop();
        return;
    }
    if (paused) return;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay) return;
        // Time beyond the delay goes into motion: with a delay of 0.2 and steps of 0.15, the
        // second step moves the tween by 0.1.
        dt = delayElapsed - delay;
    }
    if (!begun && !Start()) return;
    if (completed || killed) return;
    Goto(elapsed + dt);
}

void TweenCore::ApplyAt(int loop, double local) {
    float t = duration > 0.0f ? static_cast<float>(local / duration) : 1.0f;
    if (loopType == LoopType::Yoyo && (loop % 2) == 1) t = 1.0f - t;
    Apply(Progress(t));
}

void TweenCore::Goto(double time) {
    if (killed) return;
    const double total = Total();
    const int prevCompleted = completedLoops;
    const double prevElapsed = elapsed;
    bool done;
    int loop;
    double local;
    // Without a duration there is nothing to divide by, so it lands on the last loop's end; two
    // Yoyo loops therefore finish at the start value.
    if (duration <= 0.0f) {
        done = true;
        loop = loops > 0 ? loops - 1 : 0;
        local = 0.0;
        time = 0.0;
    } else {
        if (time < 0.0) time = 0.0;
        done = loops >= 0 && time >= total - kEndSlack;
        if (done) {
            time = total;
            loop = (loops < 1 ? 1 : loops) - 1;
            local = duration;
        } else {
            // With a duration of 0.5, time 1.2 is loop 2 at local 0.2.
            loop = static_cast<int>(std::floor(time / duration));
            local = time - static_cast<double>(loop) * duration;
        }
        // A sequence must see the end of the loop it leaves, so its callbacks and its
        // tweens' completions are not skipped.
        if (IsSequence() && time > prevElapsed) {
            const int prevLoop = static_cast<int>(std::floor(prevElapsed / duration));
            if (loop > prevLoop) ApplyAt(prevLoop, duration);
            if (killed) return;
        }
    }
    elapsed = time;
    completedLoops = done ? (loops < 1 ? 1 : loops) : loop;
    ApplyAt(loop, local);
    if (killed) return;
    if (!Fire(onUpdate)) return;
    // One large step can finish several loops, and each gets its own call.
    for (int k = prevCompleted; k < completedLoops; ++k)
        if (!Fire(onStepComplete)) return;
    if (!done) {
        completed = false;
        return;
    }
    if (!completed) {
        completed = true;
        if (!Fire(onComplete)) return;
        if (autoKill && !inSequence) Kill(false);
    }
}

void TweenCore::Complete() {
    if (killed || completed) return;
    delayElapsed = delay;
    if (!begun && !Start()) return;
    if (killed) return;
    if (loops < 0) {
        // An endless tween completes by finishing the loop it is in.
        const int loop = duration > 0.0f ? static_cast<int>(std::floor(elapsed / duration)) : 0;
        // Endless loops have no total to go to; an odd Yoyo loop ends at the start value.
        ApplyAt(loop, duration);
        completed = true;
        if (!Fire(onComplete)) return;
        if (autoKill && !inSequence) Kill(false);
        return;
    }
    Goto(Total());
}

void TweenCore::Kill(bool complete) {
    if (killed) return;
    if (complete) {
        Complete();
        // Complete may already have killed it through autoKill, and onKill must not run twice.
        if (killed) return;
    }
    killed = true;
    if (onKill) onKill();
}

void TweenCore::Restart() {
    BackToStart(false);
}

void TweenCore::Rewind() {
    BackToStart(true);
}

// begun stays set, so a replay keeps the start value and computed duration and does not fire
// onStart again.
void TweenCore::BackToStart(bool pause) {
    if (killed) return;
    paused = pause;
    delayElapsed = 0.0;
    completedLoops = 0;
    completed = false;
    if (begun) {
        elapsed = 0.0;
        ApplyAt(0, 0.0);
    }
}

}  // namespace engine::detail
