// Latency of one preference write on a real file, per PRAGMA synchronous setting, and of a
// read (memory copy). A write happens on the main thread, so its median must fit well
// inside a 16.7 ms frame. Medians:
//   dressup_bench --benchmark_filter=Prefs --benchmark_repetitions=9 --benchmark_report_aggregates_only=true
// The file goes to $DRESSUP_BENCH_DIR, else the system's temporary folder: point it at the
// disk the game's data folder lives on.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/prefs/SqlitePrefs.h"

namespace {

class BenchDir {
public:
    BenchDir() {
        const char* env = std::getenv("DRESSUP_BENCH_DIR");
        const std::filesystem::path base =
            env && *env ? std::filesystem::path(env) : std::filesystem::temp_directory_path();
        std::string templ = (base / "dressup-bench-XXXXXX").string();
        if (mkdtemp(templ.data())) path = templ;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    std::filesystem::path path;
};

void BM_PrefsWrite(benchmark::State& state) {
    BenchDir dir;
    if (dir.path.empty()) {
        state.SkipWithError("cannot make a temporary folder");
        return;
    }
    engine::SqlitePrefsOptions options;
    options.synchronous = state.range(0) == 0 ? engine::PrefsSync::Full : engine::PrefsSync::Normal;
    engine::SqlitePrefs store(dir.path / "prefs.db", options);
    std::int32_t coins = 0;
    for (auto _ : state) {
        if (!store.Write("COINS", ++coins)) {
            state.SkipWithError("a write failed");
            break;
        }
    }
    state.SetLabel(state.range(0) == 0 ? "synchronous=FULL" : "synchronous=NORMAL");
}
BENCHMARK(BM_PrefsWrite)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_PrefsRead(benchmark::State& state) {
    BenchDir dir;
    engine::SqlitePrefs store(dir.path / "prefs.db");
    for (int i = 0; i < 100; ++i) store.Write("key" + std::to_string(i), i);
    for (auto _ : state) benchmark::DoNotOptimize(store.Find("key57"));
}
BENCHMARK(BM_PrefsRead);

}  // namespace
