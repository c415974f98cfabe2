// `dressup simulate N [--seed S] [--policy best|random|worst|idle|player]`: plays N whole matches
// headless and prints what they came to.
#include <chrono>
#include <cstdio>
#include <string>

#include "app/Commands.h"
#include "app/Startup.h"
#include "platform/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/MatchAutoplay.h"

namespace dressup {

// Plays a batch of matches on one engine, one after the other, and prints totals and means.
// Arguments are checked before the engine is built; each round then loads the match scene anew and
// lets a simulated player finish it. The result is 2 for bad usage, 1 when start-up fails or a
// match stays unfinished, and 0 otherwise.
int RunSimulate(const GlobalOptions& options, const std::vector<std::string>& args) {
    long long count = args.empty() ? 1 : std::stoll(args[0]);
    std::string policyName = "best";
    // Stopping one short keeps args[i + 1] in range, so a trailing `--policy` without a value is
    // ignored; the last one given wins.
    for (std::size_t i = 1; i + 1 < args.size(); ++i)
        if (args[i] == "--policy") policyName = args[i + 1];
    const auto policy = gameplay::ParsePickPolicy(policyName);
    if (!policy || count < 1) {
        std::fprintf(stderr, "simulate: usage: simulate N [--seed S] [--policy best|random|worst|idle|player]\n");
        return 2;
    }

    engine::Engine engine(MakeEngineOptions(options));
    if (!Boot(engine, options)) return 1;
    // Has to follow Boot, which installs the preferences file.
    engine::PlayerPrefs::Reset();  // a simulation never touches the player's saved progress

    int wins = 0, losses = 0, unfinished = 0;
    double playerScore = 0, opponentScore = 0, hearts = 0, seconds = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (long long i = 0; i < count; ++i) {
        engine.sceneManager().LoadSceneNow(gameplay::kSceneName);
        // With seed 7 and three matches the players get 7, 8 and 9, so the picks can differ
        // between matches yet repeat from run to run.
        gameplay::MatchAutoplay player(engine, *policy, options.seed + static_cast<std::uint64_t>(i));
        const gameplay::MatchOutcome o = player.Play();
        if (!o.finished) {
            ++unfinished;
            continue;
        }
        (o.won ? wins : losses) += 1;
        playerScore += o.playerScore;
        opponentScore += o.opponentScore;
        hearts += o.hearts;
        seconds += o.seconds;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // Unfinished matches are left out of the sums, so the means divide by finished ones: 10
    // matches with 2 unfinished give 8. The floor of 1 avoids dividing by zero when none finished.
    const double n = std::max(1, wins + losses);
    std::printf("policy %s, seed %llu, %lld matches\n", gameplay::ToString(*policy), options.seed, count);
    std::printf("%-28s %10s\n", "", "value");
    std::printf("%-28s %10d\n", "wins", wins);
    std::printf("%-28s %10d\n", "losses", losses);
    if (unfinished) std::printf("%-28s %10d\n", "unfinished (time-out)", unfinished);
    std::printf("%-28s %10.2f\n", "mean outfit score (player)", playerScore / n);
    std::printf("%-28s %10.2f\n", "mean outfit score (rival)", opponentScore / n);
    std::printf("%-28s %10.2f\n", "mean hearts", hearts / n);
    std::printf("%-28s %10.2f\n", "mean match length (game s)", seconds / n);
    std::printf("%-28s %10.1f\n", "matches per second", wall > 0 ? static_cast<double>(count) / wall : 0.0);
    return unfinished == 0 ? 0 : 1;
}

}  // namespace dressup
