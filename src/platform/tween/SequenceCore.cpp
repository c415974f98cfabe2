/*
 * Places tweens and callbacks on a timeline, then plays it by turning eased progress into a
 * timeline position. The adding methods change the layout only before the sequence begins; Begin
 * fixes its length as the duration. Apply then compares the new position with the last one and
 * moves the items forwards or backwards. The order of `items_` matters: Forward walks it from the
 * front and Backward from the rear.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

#include "platform/Log.h"

namespace engine::detail {

// A null tween is refused silently and a late one with a warning, while misuse of a tween that
// exists is asserted.
bool SequenceCore::Adoptable(const std::shared_ptr<TweenCore>& tween) const {
    if (!tween) return false;
    ENGINE_ASSERT(tween.get() != this, "a sequence cannot hold itself");
    ENGINE_ASSERT(!tween->inSequence, "this tween is already in a sequence: make a new tween for each sequence");
    ENGINE_ASSERT(!tween->begun, "this tween has already started: add tweens to a sequence in the frame they are made");
    if (begun) {
        Log::Warning("a tween was added to a sequence that has already started: it is not played");
        return false;
    }
    return true;
}

// The tween's own delay is folded into its start. A one-second tween with delay 0.5 placed at 0
// starts at 0.5 and moves the end to 1.5.
void SequenceCore::Place(double at, std::shared_ptr<TweenCore> tween) {
    if (tween->loops < 0) {
        Log::Warning("an endless tween inside a sequence plays one loop");
        tween->loops = 1;
    }
    if (tween->speedBased) {
        Log::Warning("a speed-based tween inside a sequence takes its speed as a duration");
        tween->speedBased = false;
    }
    tween->inSequence = true;
    const double start = at + tween->delay;
    tween->delay = 0.0f;
    // Kept without the delay, so a joined tween shares the slot and applies its own delay from
    // there.
    lastPlaced_ = at;
    end_ = std::max(end_, start + tween->Total());
    items_.push_back({std::move(tween), nullptr, start, -1.0});
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    if (Adoptable(tween)) Place(end_, std::move(tween));
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    if (Adoptable(tween)) Place(lastPlaced_, std::move(tween));
}

void SequenceCore::Insert(double time, std::shared_ptr<TweenCore> tween) {
    if (Adoptable(tween)) Place(std::max(0.0, time), std::move(tween));
}

void SequenceCore::Prepend(std::shared_ptr<TweenCore> tween) {
    if (!Adoptable(tween)) return;
    // Taken before Place, which clears the delay.
    const double shift = tween->delay + tween->Total();
    for (Item& i : items_) i.start += shift;
    end_ += shift;
    Place(0.0, std::move(tween));
    // Moves the item just added from the back to the front, so [a, b, new] becomes [new, a, b].
    std::rotate(items_.rbegin(), items_.rbegin() + 1, items_.rend());  // first on the timeline
}

void SequenceCore::AppendInterval(double seconds) {
    if (begun) return;
    // Only the end moves: the next Append starts later, and a trailing interval still counts in
    // the duration.
    end_ += std::max(0.0, seconds);
}

void SequenceCore::PrependInterval(double seconds) {
    if (begun) return;
    const double s = std::max(0.0, seconds);
    for (Item& i : items_) i.start += s;
    end_ += s;
}

void SequenceCore::InsertCallback(double time, std::function<void()> fn) {
    if (begun) {
        Log::Warning("a callback was added to a sequence that has already started: it is not called");
        return;
    }
    const double at = std::max(0.0, time);
    end_ = std::max(end_, at);
    items_.push_back({nullptr, std::move(fn), at, -1.0});
}

bool SequenceCore::Begin() {
    duration = static_cast<float>(end_);
    // Below zero, so that a callback at time 0 passes the `start > from` test on the first frame.
    time_ = -1.0;
    return true;
}

void SequenceCore::Apply(float eased) {
    const double to = static_cast<double>(eased) * end_;
    if (time_ >= 0.0 && to < time_) {
        if (loopType == LoopType::Yoyo) {
            Backward(to);
            return;
        }
        // A new loop (or a restart): everything back to its start, then play up to `to`.
        Backward(0.0);
        // Backward left the time at 0, which would keep callbacks at 0 from running in the new
        // loop.
        time_ = -1.0;
    }
    Forward(to);
}

void SequenceCore::Forward(double to) {
    const double from = time_;
    time_ = to;
    for (std::size_t i = 0; i < items_.size() && !killed; ++i) {
        Item& it = items_[i];
        if (!it.tween) {
            // The span excludes its start and includes its end, so a callback on a frame boundary
            // runs once: one at 1.0 runs in the step from 0.5 to 1.0, not in the next.
            if (it.start > from && it.start <= to && it.callback) {
                std::function<void()> fn = it.callback;  // the callback may outlive the item
                fn();
            }
            continue;
        }
        if (to < it.start) continue;
        TweenCore& t = *it.tween;
        if (t.killed) continue;
        if (!t.Alive()) {
            t.Drop();  // its target is gone: it falls silent, the sequence plays on
            continue;
        }
        // Capped at the tween's length, so one that a long frame jumps over still lands on its
        // end.
        const double local = std::min(to - it.start, t.Total());
        // A finished tween is not written again, which leaves a shared target to the later tweens.
        if (local == it.lastLocal) continue;
        if (!t.begun && !t.Start()) continue;
        it.lastLocal = local;
        t.Goto(local);
    }
}

void SequenceCore::Backward(double to) {
    time_ = to;
    for (std::size_t n = items_.size(); n-- > 0 && !killed;) {
        Item& it = items_[n];
        // Callbacks are not run on the way back, and a tween that was not reached has nothing to
        // undo.
        if (!it.tween || it.lastLocal < 0.0) continue;
        TweenCore& t = *it.tween;
        if (t.killed) continue;
        if (!t.Alive()) {
            t.Drop();
            continue;
        }
        // Tweens that start after `to` are clamped to 0, which puts them back at their start.
        const double local = std::clamp(to - it.start, 0.0, t.Total());
        if (local == it.lastLocal) continue;
        it.lastLocal = local;
        t.Goto(local);
    }
}

}  // namespace engine::detail
