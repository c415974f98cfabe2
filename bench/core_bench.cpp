// Engine core figures: a frame of 1,000 idle components; resuming 1,000 waiting routines.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"

namespace {

// Both benchmarks fill an engine, run one untimed step to keep first-frame work out of the figure,
// then time StepFixed alone. Update is empty, which leaves the engine's own cost per component.
struct Idle : engine::Component {
    void Update() override {}
};

void BM_FrameOf1000IdleComponents(benchmark::State& state) {
    engine::Engine e;
    for (int i = 0; i < 1000; ++i) e.CreateGameObject("idle").AddComponent<Idle>();
    e.StepFixed();
    for (auto _ : state) e.StepFixed();
}
BENCHMARK(BM_FrameOf1000IdleComponents);

struct Ticker : engine::Component {
    engine::Routine Loop() {
        // Never returns, so the 1,000 routines are still waiting at every timed step.
        for (;;) co_await engine::NextFrame();
    }
};

void BM_Resume1000Routines(benchmark::State& state) {
    engine::Engine e;
    auto& t = e.CreateGameObject("t").AddComponent<Ticker>();
    for (int i = 0; i < 1000; ++i) t.StartCoroutine(t.Loop());
    e.StepFixed();
    for (auto _ : state) e.StepFixed();
}
BENCHMARK(BM_Resume1000Routines);

}  // namespace
