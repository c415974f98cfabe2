#pragma once
// The inside of a sequence: tweens and callbacks placed on one timeline. A nested tween
// captures its start value when the timeline first reaches it; moving back (a yoyo loop)
// or restarting a loop puts the nested tweens back in reverse order, so the earliest one's
// start value wins on a shared target.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace engine::detail {

class SequenceCore : public TweenCore {
public:
    struct Item {
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
        double start = 0.0;
        double lastLocal = -1.0;  // the nested tween's last time, -1 before it was reached
    };

    void Append(std::shared_ptr<TweenCore> tween);
    void Join(std::shared_ptr<TweenCore> tween);
    void Insert(double time, std::shared_ptr<TweenCore> tween);
    void Prepend(std::shared_ptr<TweenCore> tween);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void InsertCallback(double time, std::function<void()> fn);
    void AppendCallback(std::function<void()> fn) { InsertCallback(end_, std::move(fn)); }

    bool Begin() override;
    void Apply(float eased) override;
    bool IsSequence() const override { return true; }
    double timelineEnd() const { return end_; }

private:
    bool Adoptable(const std::shared_ptr<TweenCore>& tween) const;
    void Place(double at, std::shared_ptr<TweenCore> tween);
    void Forward(double to);
    void Backward(double to);

    std::vector<Item> items_;
    double end_ = 0.0;
    double lastPlaced_ = 0.0;  // where Join puts the next tween
    double time_ = -1.0;       // the timeline's last time, -1 before the first frame
};

}  // namespace engine::detail
