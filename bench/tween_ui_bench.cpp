// Tween and UI figures: a frame of 1,000 running tweens; laying out and hit-testing a
// canvas of 500 elements.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace {

using engine::Tween;

// The tween benchmarks call TweenManager::Advance directly, so the rest of an engine frame is not
// in their figures. The canvas benchmarks share the Canvas500 fixture and time a hit-test and a
// draw list build on it. Each benchmark does its work once before the loop, which keeps first-call
// costs out of the timing.
constexpr double kDt = 1.0 / 60.0;

// 1,000 endless transform moves on 1,000 objects: the tween phase of one frame.
void BM_Advance1000TransformTweens(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < 1000; ++i) {
        engine::Transform& t = e.CreateGameObject("t" + std::to_string(i)).transform();
        // Durations run from 1.0 s to 1.999 s, so the tweens drift apart and do not all turn round
        // on the same frame.
        Tween::LocalMove(t, {1.0f, 2.0f, 3.0f}, 1.0f + 0.001f * i).SetLoops(-1, engine::LoopType::Yoyo);
    }
    engine::TweenManager& m = e.system<engine::TweenManager>();
    m.Advance(kDt, kDt);
    for (auto _ : state) m.Advance(kDt, kDt);
}
BENCHMARK(BM_Advance1000TransformTweens)->Unit(benchmark::kMicrosecond);

// 1,000 tweens of the game's UI kinds: anchored positions, fades, fills, scales.
void BM_Advance1000UiTweens(benchmark::State& state) {
    engine::Engine e;
    engine::Canvas& canvas = engine::CreateCanvas("Canvas");
    // 250 objects with four tweens each make the 1,000.
    for (int i = 0; i < 250; ++i) {
        engine::RectTransform& r = engine::CreateRect("coin" + std::to_string(i), canvas.rectTransform());
        engine::Image& img = r.gameObject().AddComponent<engine::Image>("coin");
        Tween::AnchorPos(r, {400.0f, 840.0f}, 0.8f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InBack);
        Tween::Fade(img, 0.0f, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
        Tween::FillAmount(img, 0.0f, 0.7f).SetLoops(-1, engine::LoopType::Yoyo);
        Tween::Scale(r.transform(), 1.1f, 0.1f).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
    }
    engine::TweenManager& m = e.system<engine::TweenManager>();
    m.Advance(kDt, kDt);
    for (auto _ : state) m.Advance(kDt, kDt);
}
BENCHMARK(BM_Advance1000UiTweens)->Unit(benchmark::kMicrosecond);

// A shop-like canvas: 50 cards of a frame, a picture, a label and 7 more parts (500
// elements in all, 3 levels deep), every card a button.
struct Canvas500 {
    // Members are initialised in declaration order: the engine has to exist before the canvas is
    // created and before ui is fetched from it.
    engine::Engine e;
    engine::Canvas& canvas = engine::CreateCanvas("Canvas");
    engine::UiSystem& ui = e.system<engine::UiSystem>();

    Canvas500() {
        // 50 cards of 1 + 9 elements give the 500; the canvas itself is not counted.
        for (int c = 0; c < 50; ++c) {
            engine::RectTransform& card = engine::CreateRect("card" + std::to_string(c), canvas.rectTransform());
            card.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
            card.setSizeDelta({200.0f, 180.0f});
            // Five columns by ten rows. Card 7 has column 2 and row 1, so it sits at 120 + 420 =
            // 540, 100 + 190 = 290. The steps of 210 and 190 exceed the card size by 10, so cards
            // never overlap.
            card.setAnchoredPosition({120.0f + 210.0f * (c % 5), 100.0f + 190.0f * (c / 5)});
            card.gameObject().AddComponent<engine::Image>("card");
            card.gameObject().AddComponent<engine::Button>();
            for (int k = 0; k < 9; ++k) {
                engine::RectTransform& part = engine::CreateRect("part" + std::to_string(k), card);
                part.setSizeDelta({40.0f + 10.0f * k, 30.0f});
                part.setAnchoredPosition({0.0f, -60.0f + 15.0f * k});
                if (k == 0) {
                    part.gameObject()
                        .AddComponent<engine::Text>("Skin " + std::to_string(c), 30)
                        .setRaycastTarget(false);
                } else {
                    // Of parts 1 to 8 only 3 and 6 accept raycasts, so a hit-test meets a mix of
                    // targets and elements to pass over.
                    part.gameObject().AddComponent<engine::Image>("part").setRaycastTarget(k % 3 == 0);
                }
            }
        }
    }
};

void BM_Canvas500LayoutAndHitTest(benchmark::State& state) {
    Canvas500 s;
    // The x is that of the third column, 120 + 210 * 2 = 540; the y is 50 below the sixth row's
    // 100 + 190 * 5 = 1050.
    const glm::vec2 p = s.ui.ReferenceToScreen({540.0f, 1000.0f});
    benchmark::DoNotOptimize(s.ui.RaycastTop(p));
    for (auto _ : state) benchmark::DoNotOptimize(s.ui.RaycastTop(p));
}
BENCHMARK(BM_Canvas500LayoutAndHitTest)->Unit(benchmark::kMicrosecond);

void BM_Canvas500DrawList(benchmark::State& state) {
    Canvas500 s;
    std::vector<engine::UiDrawItem> items;
    // The same vector is passed to every build, so storage it gained here can be used again in the
    // timed loop.
    s.ui.BuildDrawList(items);
    for (auto _ : state) {
        s.ui.BuildDrawList(items);
        benchmark::DoNotOptimize(items.data());
    }
}
BENCHMARK(BM_Canvas500DrawList)->Unit(benchmark::kMicrosecond);

}  // namespace
