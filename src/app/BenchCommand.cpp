// `dressup bench`: start-up, frame and memory figures of the real program.
//
//   dressup bench window [--frames N] [--width W] [--height H] [--msaa N] [--scene NAME] [--meshes N] [--cold] [--json]
//       Opens the window (run it under Xvfb on a machine without a screen), loads the scene
//       that `play` shows, draws N frames at the fixed step without waiting for vsync, and
//       reports the time to the first drawn frame, the median and 95th-percentile frame
//       times, the CPU time per frame (every thread of the process, the software
//       rasteriser's included) and the peak resident memory.
//   dressup bench headless [--frames N] [--scene NAME] [--json]
//       The same scene stepped without a window: the cost of the game's own frame.
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/Startup.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "scenes/PreviewScene.h"

#ifdef DRESSUP_HAS_DESKTOP
#include "platform/desktop/DesktopFrontend.h"
#include "platform/desktop/DesktopRenderer.h"
#include "platform/desktop/GlWindow.h"
#include "app/WindowStartup.h"
#endif

namespace dressup {

namespace {

constexpr const char* kUsage =
    "usage: dressup bench window [--frames N] [--width W] [--height H] [--msaa N] [--scene NAME] [--meshes N] [--cold] [--json]\n"
    "       (--msaa -1, the default, is what play uses: 4 samples on a GPU, none on a software rasteriser)\n"
    "       dressup bench headless [--frames N] [--scene NAME] [--json]\n"
    "  window    draw N frames (default 300) in a window of W x H (default 540 x 960) and report the time\n"
    "            to the first drawn frame, median frame time, CPU per frame and peak memory\n"
    "            (--meshes N also lists the N objects that drew the most triangles in the last frame;\n"
    "            --cold starts as on a first start: neither the programs the game keeps nor Mesa's\n"
    "            on-disk shader cache are used, so every shader the first frame needs is compiled then)\n"
    "  headless  step N frames of the same scene without a window\n";

struct BenchArgs {
    std::string mode;
    int frames = 300;
    int width = 540;
    int height = 960;
    int msaa = -1;  // automatic, as `play`
    std::string scene;
    bool json = false;
    bool cold = false;  // without kept programs and Mesa's shader cache: a machine's very first start
    int meshes = 0;  // list this many objects with the most triangles in the last frame
};

bool ParseInt(const std::string& text, int lo, int hi, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != '\0' || v < lo || v > hi) return false;
    out = static_cast<int>(v);
    return true;
}

// False (after printing why) on a bad word.
bool Parse(const std::vector<std::string>& args, BenchArgs& b) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                std::fprintf(stderr, "dressup bench: %s needs a value\n%s", what, kUsage);
                return nullptr;
            }
            return &args[++i];
        };
        const auto number = [&](const char* what, int lo, int hi, int& out) {
            const std::string* v = value(what);
            if (!v) return false;
            if (!ParseInt(*v, lo, hi, out)) {
                std::fprintf(stderr, "dressup bench: %s must be a whole number from %d to %d, not \"%s\"\n", what, lo, hi,
                             v->c_str());
                return false;
            }
            return true;
        };
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        } else if (a == "--frames") {
            if (!number("--frames", 1, 1000000, b.frames)) return false;
        } else if (a == "--width") {
            if (!number("--width", 64, 8192, b.width)) return false;
        } else if (a == "--height") {
            if (!number("--height", 64, 8192, b.height)) return false;
        } else if (a == "--msaa") {
            if (!number("--msaa", -1, 16, b.msaa)) return false;
        } else if (a == "--scene") {
            const std::string* v = value("--scene");
            if (!v) return false;
            b.scene = *v;
        } else if (a == "--meshes") {
            if (!number("--meshes", 0, 100000, b.meshes)) return false;
        } else if (a == "--cold") {
            b.cold = true;
        } else if (a == "--json") {
            b.json = true;
        } else if (b.mode.empty() && (a == "window" || a == "headless")) {
            b.mode = a;
        } else {
            std::fprintf(stderr, "dressup bench: unknown word \"%s\"\n%s", a.c_str(), kUsage);
            return false;
        }
    }
    if (b.mode.empty()) {
        std::fputs(kUsage, stderr);
        return false;
    }
    return true;
}

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double PeakRssMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // KiB on Linux
}

// Resident memory now (VmRSS), MiB, or -1.
[[maybe_unused]] double RssNowMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return -1.0;
}

// Milliseconds since the process started (from /proc, 10 ms resolution), or -1.
[[maybe_unused]] double MsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = all.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream rest(all.substr(close + 2));
    std::string field;
    // Fields after the name start at 3 (state); starttime is field 22.
    for (int i = 3; i < 22 && rest >> field; ++i) {
    }
    unsigned long long start = 0;
    if (!(rest >> start)) return -1.0;
    timespec boot{};
    clock_gettime(CLOCK_BOOTTIME, &boot);
    const double nowMs = static_cast<double>(boot.tv_sec) * 1000.0 + static_cast<double>(boot.tv_nsec) * 1e-6;
    return nowMs - static_cast<double>(start) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string SceneFor(engine::Engine& engine, const BenchArgs& b) {
    if (!b.scene.empty()) {
        ChoosePlayScene(engine.sceneManager().registry());  // the preview stays available by name
        return b.scene;
    }
    return ChoosePlayScene(engine.sceneManager().registry());
}

void Report(const BenchArgs& b, const nlohmann::ordered_json& r) {
    if (b.json) {
        std::printf("%s\n", r.dump().c_str());
        return;
    }
    if (b.mode == "window") {
        std::printf("bench window: scene %s, %dx%d, %d frames, %d samples, %s, shader cache %s\n",
                    r["scene"].get<std::string>().c_str(), b.width, b.height, b.frames, r["msaa"].get<int>(),
                    r["gl"].get<std::string>().c_str(), r["shaderCache"].get<std::string>().c_str());
        std::printf("first frame: %.1f ms after process start (%.1f ms after the command started: window %.1f "
                    "(the scene built meanwhile in %.1f), first step %.1f, first draw %.1f)\n",
                    r["firstFrameMsSinceProcessStart"].get<double>(), r["firstFrameMs"].get<double>(),
                    r["windowReadyMs"].get<double>(), r["sceneLoadMs"].get<double>(), r["firstStepMs"].get<double>(),
                    r["firstDrawMs"].get<double>());
    } else {
        std::printf("bench headless: scene %s, %d frames\n", r["scene"].get<std::string>().c_str(), b.frames);
    }
    std::printf("frame: median %.3f ms, p95 %.3f ms, mean %.3f ms\n", r["frameMedianMs"].get<double>(),
                r["frameP95Ms"].get<double>(), r["frameMeanMs"].get<double>());
    std::printf("cpu per frame: %.3f ms (all threads)\n", r["cpuPerFrameMs"].get<double>());
    if (r.contains("rssBootMiB"))
        std::printf("peak RSS: %.1f MiB (resident after boot %.1f, window and scene %.1f, first draw %.1f)\n",
                    r["peakRssMiB"].get<double>(), r["rssBootMiB"].get<double>(), r["rssWindowMiB"].get<double>(),
                    r["rssFirstDrawMiB"].get<double>());
    else
        std::printf("peak RSS: %.1f MiB\n", r["peakRssMiB"].get<double>());
    if (r.contains("triangles"))
        std::printf("last frame: %d draw calls, %d mesh triangles\n", r["drawCalls"].get<int>(), r["triangles"].get<int>());
    if (r.contains("heaviest"))
        for (const auto& m : r["heaviest"])
            std::printf("  %7d  %s\n", m["triangles"].get<int>(), m["object"].get<std::string>().c_str());
}

void FrameFigures(const std::vector<double>& frameMs, double cpuMs, nlohmann::ordered_json& r) {
    double sum = 0.0;
    for (double f : frameMs) sum += f;
    r["frameMedianMs"] = Percentile(frameMs, 0.5);
    r["frameP95Ms"] = Percentile(frameMs, 0.95);
    r["frameMeanMs"] = frameMs.empty() ? 0.0 : sum / static_cast<double>(frameMs.size());
    r["cpuPerFrameMs"] = frameMs.empty() ? 0.0 : cpuMs / static_cast<double>(frameMs.size());
    r["peakRssMiB"] = PeakRssMiB();
}

int BenchHeadless(const GlobalOptions& options, const BenchArgs& b) {
    engine::Engine engine(MakeEngineOptions(options));
    if (!Boot(engine, options)) return 1;
    const std::string scene = SceneFor(engine, b);
    if (!engine.sceneManager().registry().Find(scene)) {
        std::fprintf(stderr, "dressup bench: no scene named \"%s\"\n", scene.c_str());
        return 1;
    }
    engine.sceneManager().LoadSceneNow(scene);
    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(b.frames));
    const double cpu0 = CpuSeconds();
    for (int i = 0; i < b.frames; ++i) {
        const auto t0 = Clock::now();
        engine.StepFixed();
        frames.push_back(Ms(Clock::now() - t0));
    }
    nlohmann::ordered_json r;
    r["mode"] = "headless";
    r["scene"] = scene;
    r["frames"] = b.frames;
    FrameFigures(frames, (CpuSeconds() - cpu0) * 1000.0, r);
    Report(b, r);
    return 0;
}

int BenchWindow(const GlobalOptions& options, const BenchArgs& b, Clock::time_point commandStart) {
#ifdef DRESSUP_HAS_DESKTOP
    if (!engine::DisplayAvailable()) {
        std::fprintf(stderr, "dressup bench: no display (DISPLAY and WAYLAND_DISPLAY are unset); run it under xvfb-run\n");
        return 1;
    }
    engine::Log::SetEcho(false);  // the report is the output
    engine::Engine engine(MakeEngineOptions(options));
    if (!Boot(engine, options)) return 1;
    const double rssBoot = RssNowMiB();
    engine::DesktopFrontend frontend(engine);
    engine::DesktopOptions d;
    d.width = b.width;
    d.height = b.height;
    d.vsync = false;
    d.msaa = b.msaa;
    d.dataDir = options.dataDir;
    d.audio = true;  // the sound output is part of start-up (silent without a device)
    // A first start has neither the programs we keep nor the driver's own cache (read by
    // Mesa's drivers when the GL context is made; other drivers ignore it).
    if (b.cold) ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    else d.programCacheDir = ProgramCacheDir(options);
    const std::string scene = SceneFor(engine, b);
    if (!engine.sceneManager().registry().Find(scene)) {
        std::fprintf(stderr, "dressup bench: no scene named \"%s\"\n", scene.c_str());
        return 1;
    }
    // As at play: the scene is built while the window and GL context open.
    double loadMs = 0.0;
    const auto build = [&] {
        const auto t = Clock::now();
        BuildFirstScene(engine, scene);
        loadMs = Ms(Clock::now() - t);
    };
    std::string error;
    if (!frontend.Init(d, &error, build)) {
        std::fprintf(stderr, "dressup bench: %s\n", error.c_str());
        return 1;
    }
    const double windowMs = Ms(Clock::now() - commandStart);
    const double rssWindow = RssNowMiB();
    frontend.PumpEvents();
    engine.StepFixed();
    const double stepMs = Ms(Clock::now() - commandStart) - windowMs;
    frontend.RenderFrame();
    const double firstMs = Ms(Clock::now() - commandStart);
    const double firstSinceStart = MsSinceProcessStart();
    const double rssFirstDraw = RssNowMiB();

    std::vector<double> frames;
    frames.reserve(static_cast<std::size_t>(b.frames));
    const double cpu0 = CpuSeconds();
    for (int i = 0; i < b.frames; ++i) {
        if (b.meshes > 0 && i + 1 == b.frames) frontend.renderer()->scene().setTallying(true);
        const auto t0 = Clock::now();
        frontend.PumpEvents();
        engine.StepFixed();
        frontend.RenderFrame();
        frames.push_back(Ms(Clock::now() - t0));
    }
    const double cpuMs = (CpuSeconds() - cpu0) * 1000.0;
    nlohmann::ordered_json r;
    r["mode"] = "window";
    r["scene"] = scene;
    r["width"] = b.width;
    r["height"] = b.height;
    r["frames"] = b.frames;
    r["msaa"] = frontend.window().samples();
    r["shaderCache"] = b.cold ? "off" : "as installed";
    r["gl"] = frontend.window().description();
    r["firstFrameMs"] = firstMs;
    r["firstFrameMsSinceProcessStart"] = firstSinceStart;
    r["windowReadyMs"] = windowMs;  // start-up, window, GL context, renderer, sound output, the scene
    r["sceneLoadMs"] = loadMs;      // building the scene (the game's own art and objects), meanwhile
    r["firstStepMs"] = stepMs;      // the scene's first frame of game code (its Starts)
    r["firstDrawMs"] = firstMs - windowMs - stepMs;  // the first draw (uploads, glyphs)
    FrameFigures(frames, cpuMs, r);
    r["rssBootMiB"] = rssBoot;
    r["rssWindowMiB"] = rssWindow;  // with the scene built
    r["rssFirstDrawMiB"] = rssFirstDraw;
    r["drawCalls"] = frontend.timing().drawCalls;
    r["triangles"] = frontend.timing().triangles;
    if (b.meshes > 0) {
        engine::TriangleTally tally = frontend.renderer()->scene().tally();
        std::stable_sort(tally.begin(), tally.end(), [](const auto& x, const auto& y) { return x.second > y.second; });
        if (tally.size() > static_cast<std::size_t>(b.meshes)) tally.resize(static_cast<std::size_t>(b.meshes));
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& [path, triangles] : tally) list.push_back({{"object", path}, {"triangles", triangles}});
        r["heaviest"] = std::move(list);
    }
    frontend.Shutdown();
    Report(b, r);
    return 0;
#else
    (void)options;
    (void)b;
    (void)commandStart;
    std::fprintf(stderr, "dressup bench window: this build has no window (configured with DRESSUP_DESKTOP=OFF)\n");
    return 1;
#endif
}

}  // namespace

int RunBench(const GlobalOptions& options, const std::vector<std::string>& args) {
    const auto start = Clock::now();
    BenchArgs b;
    if (!Parse(args, b)) return 2;
    if (b.mode == "headless") return BenchHeadless(options, b);
    return BenchWindow(options, b, start);
}

}  // namespace dressup
