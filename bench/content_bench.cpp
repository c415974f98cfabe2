// Start-up cost of the content: reading, parsing and checking every shipped file (goal: a
// median of 5 ms or less), and the same without the file reads.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "persistence/content/ContentLoader.h"

namespace {

// Both benchmarks find the content folder once, before timing starts. The first times LoadContent
// as a whole, file reads included. The second puts the bytes of each file in kContentFiles into
// memory first, then times only LoadContentFile over those texts.
void BM_LoadShippedContent(benchmark::State& state) {
    const auto dir = content::FindContentDir();
    for (auto _ : state) {
        content::LoadResult r = content::LoadContent(dir);
        if (!r.ok()) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(r.content.get());
    }
}
BENCHMARK(BM_LoadShippedContent)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_CheckShippedContentInMemory(benchmark::State& state) {
    const auto dir = content::FindContentDir();
    std::vector<std::string> texts;
    for (content::ContentFile f : content::kContentFiles) {
        std::ifstream in(dir / std::string(content::FileName(f)), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (auto _ : state) {
        // A fresh object for each pass, so no pass parses into content that an earlier one has
        // filled.
        content::GameContent into;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // texts was filled in kContentFiles order, so index i pairs each text with its own
            // file.
            const std::string error = content::LoadContentFile(content::kContentFiles[i], texts[i], into);
            if (!error.empty()) state.SkipWithError(error.c_str());
        }
        benchmark::DoNotOptimize(&into);
    }
}
BENCHMARK(BM_CheckShippedContentInMemory)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
