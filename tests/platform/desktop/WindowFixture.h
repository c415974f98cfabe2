#pragma once
// A window test's fixture: a virtual display, and an engine with the desktop frontend that
// live in a child process (InWindow) which ends with _exit, so the GL driver's own
// thread-local allocations never reach a sanitizer build's leak check; the child's failures
// are printed for the parent's report. Helpers read frames back, project world points to
// pixels, find UI elements' pixels and push synthetic mouse events.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "XvfbDisplay.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/desktop/DesktopFrontend.h"
#include "platform/desktop/SceneView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace desktoptest {

struct Rgb {
    int r, g, b;
};

// A screen canvas object named "Canvas" in `scene`: its root rect, to put UI under.
inline engine::RectTransform& CanvasRoot(engine::Scene& scene) {
    engine::GameObject& canvas = scene.CreateGameObject("Canvas");
    auto& root = canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    return root;
}

inline std::string Show(const Rgb& c) {
    return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display_.available()) GTEST_SKIP() << display_.why();
        GTEST_FLAG_SET(death_test_style, "fast");
    }

    // Makes the engine (with its scenes registered) for a test; the default is bare.
    virtual void MakeEngine() { engine_ = std::make_unique<engine::Engine>(); }
    // The folder F12 writes to.
    std::filesystem::path ShotDir() const { return dir_ / ("dressup-shots-" + std::to_string(::getpid())); }

    // Runs `body` with an engine and an open window, in a child process; the test fails
    // with the child's messages when any expectation in it fails.
    void InWindow(const std::function<void()>& body) {
        EXPECT_EXIT(
            {
                Open();
                if (!HasFailure()) body();
                frontend_.reset();
                engine_.reset();
                ReportChildFailures();
                ::_exit(HasFailure() ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "");
    }
    static void ReportChildFailures() {
        const ::testing::TestResult* r = ::testing::UnitTest::GetInstance()->current_test_info()->result();
        for (int i = 0; i < r->total_part_count(); ++i) {
            const ::testing::TestPartResult& part = r->GetTestPartResult(i);
            if (part.failed())
                std::fprintf(stderr, "%s:%d: %s\n", part.file_name() ? part.file_name() : "?", part.line_number(),
                             part.message());
        }
        std::fflush(nullptr);
    }
    void Open() {
        MakeEngine();
        if (HasFailure()) return;
        frontend_ = std::make_unique<engine::DesktopFrontend>(*engine_);
        engine::DesktopOptions o;
        o.width = 540;
        o.height = 960;
        o.vsync = false;
        o.msaa = 0;
        o.audio = false;
        o.screenshotDir = ShotDir().string();
        o.programCacheDir = programCacheDir_;
        std::string error;
        ASSERT_TRUE(frontend_->Init(o, &error, whileOpening_)) << error;
    }

    void Frame() {
        frontend_->PumpEvents();
        engine_->StepFixed();
        frontend_->RenderFrame();
    }
    // Draws the current state and reads it back.
    engine::FrameImage Capture() {
        engine::FrameImage image;
        EXPECT_TRUE(frontend_->Capture(image));
        return image;
    }
    static Rgb At(const engine::FrameImage& image, glm::vec2 px) {
        const auto c = image.at(static_cast<int>(px.x), static_cast<int>(px.y));
        return {c[0], c[1], c[2]};
    }
    // A world point's pixel (x from the left, y from the top) in the window.
    glm::vec2 Project(glm::vec3 world) {
        auto& w = frontend_->window();
        const engine::ViewState v = engine::ResolveView(*engine_, w.pixelWidth(), w.pixelHeight());
        const glm::vec4 c = v.viewProj * glm::vec4(world, 1.0f);
        const glm::vec2 ndc = glm::vec2(c) / c.w;
        return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(w.pixelWidth()),
                (0.5f - ndc.y * 0.5f) * static_cast<float>(w.pixelHeight())};
    }
    // The centre of a UI element in window coordinates (what SDL mouse events carry).
    glm::vec2 WindowPointOf(const char* path) {
        engine::GameObject* o = engine_->Find(path);
        EXPECT_NE(o, nullptr) << path;
        const engine::Rect r = o->GetComponent<engine::RectTransform>()->GetScreenRect();
        auto& w = frontend_->window();
        const float sx = static_cast<float>(w.windowWidth()) / static_cast<float>(w.pixelWidth());
        const float sy = static_cast<float>(w.windowHeight()) / static_cast<float>(w.pixelHeight());
        const glm::vec2 c = r.center();
        return {c.x * sx, (static_cast<float>(w.pixelHeight()) - c.y) * sy};
    }
    glm::vec2 PixelOf(glm::vec2 windowPoint) {
        auto& w = frontend_->window();
        return {windowPoint.x * static_cast<float>(w.pixelWidth()) / static_cast<float>(w.windowWidth()),
                windowPoint.y * static_cast<float>(w.pixelHeight()) / static_cast<float>(w.windowHeight())};
    }
    void PushMouse(Uint32 type, glm::vec2 windowPoint) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(frontend_->window().sdl());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int>(windowPoint.x);
        e.button.y = static_cast<int>(windowPoint.y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }

    // Closes the window and starts again with a fresh engine, as the next start would.
    void Reopen() {
        frontend_.reset();
        engine_.reset();
        Open();
    }

    XvfbDisplay display_;
    std::string programCacheDir_;  // empty: no programs kept between starts
    std::function<void()> whileOpening_;  // runs while the window opens (the first scene, say)
    std::filesystem::path dir_ = std::filesystem::temp_directory_path();
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::DesktopFrontend> frontend_;
};


}  // namespace desktoptest
