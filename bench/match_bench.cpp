// A whole match headless at a 1/60 s step, start panel to win view; and the game logic of
// one frame of a match.
#include <benchmark/benchmark.h>

#include <string>

#include "match/Character.h"
#include "persistence/content/ContentLoader.h"
#include "persistence/content/GameContent.h"
#include "platform/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/MatchAutoplay.h"

namespace {

std::unique_ptr<content::GameContent> Shipped() {
    return content::LoadContent(std::string(DRESSUP_SOURCE_DIR) + "/assets/data").content;
}

void Load(engine::Engine& e) {
    if (!e.sceneManager().registry().Find(dressup::gameplay::kSceneName))
        e.sceneManager().registry().Register(dressup::gameplay::kSceneName, dressup::gameplay::GamePlaySceneSteps());
    Character::canWalk = false;
    e.sceneManager().LoadSceneNow(dressup::gameplay::kSceneName);
}

void BM_WholeMatch(benchmark::State& state) {
    content::ScopedContent content(Shipped());
    engine::Engine e;
    engine::PlayerPrefs::Reset();
    std::uint64_t seed = 1;
    for (auto _ : state) {
        state.PauseTiming();  // from the start panel: the scene's load is measured apart
        engine::PlayerPrefs::Reset();  // always level 0 and no tutorial: every run is alike
        Load(e);
        state.ResumeTiming();
        dressup::gameplay::MatchAutoplay player(e, dressup::gameplay::PickPolicy::Best, seed++);
        auto outcome = player.Play();
        benchmark::DoNotOptimize(outcome);
        if (!outcome.finished) state.SkipWithError("the match did not finish");
    }
}
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond);

void BM_LoadMatchScene(benchmark::State& state) {
    content::ScopedContent content(Shipped());
    engine::Engine e;
    engine::PlayerPrefs::Reset();
    for (auto _ : state) Load(e);
}
BENCHMARK(BM_LoadMatchScene)->Unit(benchmark::kMillisecond);

void BM_MatchFrame(benchmark::State& state) {
    content::ScopedContent content(Shipped());
    engine::Engine e;
    engine::PlayerPrefs::Reset();
    Load(e);
    e.RunSeconds(3.0);  // the countdown has started the match; the runners walk
    int frames = 0;
    for (auto _ : state) {
        e.StepFixed();
        if (++frames == 600) {  // keep measuring a walking match, not a finished one
            state.PauseTiming();
            Character::canWalk = false;
            Load(e);
            e.RunSeconds(3.0);
            frames = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_MatchFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
