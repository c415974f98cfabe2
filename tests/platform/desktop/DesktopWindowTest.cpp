// The desktop frontend in a real window (on Xvfb when there is no display): a frame is
// drawn with the sky, the ground, an object and the UI where they belong, a button is hit
// by a synthetic mouse click at its pixel and shows its pressed look while held, a
// screenshot is written, and the preview scene's button reacts to a click.
//
// Each test runs its window in a child process that ends with _exit: the GL driver keeps
// thread-local allocations of its own that a sanitizer build's leak check would report.
// Desktop build only (DRESSUP_DESKTOP=ON).
#ifdef DRESSUP_HAS_DESKTOP
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

#include "WindowFixture.h"
#include "art/Primitives.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/camera/Camera.h"
#include "platform/camera/RenderSettings.h"
#include "platform/desktop/DesktopFrontend.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/SceneView.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "scenes/PreviewScene.h"

namespace {

using desktoptest::Rgb;
using desktoptest::Show;

// Sky of plain blues, a green ground, a red box, a magenta sprite and a yellow button: unlit
// colours that a software rasteriser cannot mistake for one another.
void BuildWindowTestScene(engine::Scene& scene) {
    engine::Engine& e = scene.engine();
    auto& rs = e.system<engine::RenderSettings>();
    rs.skybox.topColor = {0.10f, 0.25f, 0.95f, 1.0f};
    rs.skybox.horizonColor = {0.20f, 0.45f, 1.00f, 1.0f};
    rs.skybox.bottomColor = {0.20f, 0.45f, 1.00f, 1.0f};
    rs.skybox.sun = false;
    rs.fog = false;

    engine::GameObject& cam = scene.CreateGameObject("Main Camera");
    cam.transform().setPosition({0.0f, 3.0f, -8.0f});
    cam.transform().LookAt({0.0f, 0.5f, 0.0f});
    cam.AddComponent<engine::Camera>().fieldOfView = 60.0f;

    const auto unlit = [&](const char* name, engine::Mesh mesh, glm::vec3 at) -> engine::MeshRenderer& {
        engine::GameObject& o = scene.CreateGameObject(name);
        o.transform().setPosition(at);
        auto& r = o.AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(std::move(mesh)));
        r.unlit = true;
        return r;
    };
    unlit("Ground", art::Box({40.0f, 0.2f, 40.0f}, {0.10f, 0.80f, 0.20f, 1.0f}), {0.0f, -0.1f, 0.0f});
    unlit("RedBox", art::Box({2.0f, 2.0f, 2.0f}, {0.90f, 0.10f, 0.10f, 1.0f}), {0.0f, 1.0f, 0.0f}).castShadow = true;

    e.system<engine::SpriteLibrary>().RegisterSolid("test_magenta", {1.0f, 0.0f, 1.0f, 1.0f});
    engine::GameObject& sprite = scene.CreateGameObject("Sprite");
    sprite.transform().setPosition({-1.6f, 2.9f, 0.0f});
    sprite.AddComponent<engine::SpriteRenderer>("test_magenta", glm::vec2(1.0f)).billboard = true;

    engine::RectTransform& canvas = desktoptest::CanvasRoot(scene);
    engine::GameObject& btn = scene.CreateGameObject("btnTest", &canvas.transform());
    auto& rt = btn.AddComponent<engine::RectTransform>();
    rt.setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rt.setSizeDelta({480.0f, 200.0f});
    rt.setAnchoredPosition({0.0f, 300.0f});
    btn.AddComponent<engine::Image>().setColor({1.0f, 0.85f, 0.0f, 1.0f});
    btn.AddComponent<engine::Button>();
}

class DesktopWindow : public desktoptest::WindowTest {
protected:
    void MakeEngine() override {
        // (In the child: the parent's environment stays as it was.)
        if (coreProfile_) ::setenv("DRESSUP_GL", "core", 1);
        engine_ = std::make_unique<engine::Engine>();
        engine_->sceneManager().registry().Register("WindowTest", BuildWindowTestScene);
        dressup::RegisterPreviewScene(engine_->sceneManager().registry());
    }
    void Draws();
    void Clicks();
    void PreviewClick();
    bool coreProfile_ = false;
};

bool Dominant(const Rgb& c, char channel) {
    const int v = channel == 'r' ? c.r : channel == 'g' ? c.g : c.b;
    const int o1 = channel == 'r' ? c.g : c.r, o2 = channel == 'b' ? c.g : c.b;
    return v >= 150 && v >= o1 + 60 && v >= o2 + 60;
}

TEST_F(DesktopWindow, DrawsSkyGroundObjectSpriteAndUiWhereTheyBelong) {
    InWindow([&] { Draws(); });
}

// Where OpenGL ES is missing the renderer runs on a 3.3 core context: the same frame.
TEST_F(DesktopWindow, OnTheDesktopCoreProfileTheSameShadersDrawTheSameFrame) {
    coreProfile_ = true;
    InWindow([&] {
        EXPECT_NE(frontend_->window().description().find("Core"), std::string::npos) << frontend_->window().description();
        Draws();
    });
}

TEST_F(DesktopWindow, ASyntheticClickAtTheButtonsPixelPressesIt) {
    InWindow([&] { Clicks(); });
}

TEST_F(DesktopWindow, ThePreviewScenesButtonAnswersAClick) {
    InWindow([&] { PreviewClick(); });
}

TEST_F(DesktopWindow, AfterAResizeTheCanvasScalesAndAClickStillHits) {
    InWindow([&] {
        engine_->sceneManager().LoadSceneNow("WindowTest");
        Frame();
        SDL_SetWindowSize(frontend_->window().sdl(), 360, 640);
        // The window manager of a virtual display answers at once or after a few events.
        for (int i = 0; i < 20 && frontend_->window().pixelHeight() != 640; ++i) {
            SDL_Delay(10);
            Frame();
        }
        ASSERT_EQ(frontend_->window().pixelWidth(), 360);
        ASSERT_EQ(frontend_->window().pixelHeight(), 640);
        EXPECT_EQ(engine_->system<engine::UiSystem>().screenSize(), glm::vec2(360.0f, 640.0f));
        auto* button = engine_->Find("Canvas/btnTest")->GetComponent<engine::Button>();
        int clicks = 0;
        button->onClick += [&] { ++clicks; };
        const glm::vec2 at = WindowPointOf("Canvas/btnTest");
        // The button keeps its place on the 1080x1920 canvas, now at a third of the scale: its
        // middle 300 canvas units above the bottom is 100 pixels up.
        EXPECT_NEAR(at.y, 640.0f - 100.0f, 3.0f);
        const Rgb c = At(Capture(), PixelOf(at));
        EXPECT_TRUE(c.r > 200 && c.g > 160 && c.b < 90) << Show(c);
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        PushMouse(SDL_MOUSEBUTTONUP, at);
        Frame();
        EXPECT_EQ(clicks, 1);
    });
}

TEST_F(DesktopWindow, F12WritesAScreenshotOfTheFrame) {
    InWindow([&] {
        engine_->sceneManager().LoadSceneNow("WindowTest");
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(frontend_->window().sdl());
        e.key.keysym.sym = SDLK_F12;
        e.key.keysym.scancode = SDL_SCANCODE_F12;
        e.key.state = SDL_PRESSED;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
        Frame();
        int pngs = 0;
        std::error_code ec;
        for (const auto& f : std::filesystem::directory_iterator(ShotDir(), ec))
            if (f.path().extension() == ".png" && std::filesystem::file_size(f.path()) > 1000) ++pngs;
        EXPECT_EQ(pngs, 1);
        std::filesystem::remove_all(ShotDir());
    });
}

// Programs linked at one start are kept and draw the next start's frame unchanged; a kept
// file that is damaged is ignored with a warning and written again; an older binary of the
// same program (other sources) goes once the new one is kept.
TEST_F(DesktopWindow, ProgramsKeptAtOneStartDrawTheNextAndADamagedOneIsBuiltAgain) {
    namespace fs = std::filesystem;
    const fs::path dir = dir_ / ("dressup-programs-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path stale = dir / "quad-0123456789abcdef.bin";
    std::ofstream(stale) << "made from older sources";
    programCacheDir_ = dir.string();
    InWindow([&] {
        const auto cache = [&] { return frontend_->window().programCache(); };
        ASSERT_TRUE(cache()->enabled()) << "this driver gives no program binaries";
        Draws();
        EXPECT_EQ(cache()->loads(), 0);
        EXPECT_GE(cache()->stores(), 3) << "the quad, sky and mesh programs";
        EXPECT_FALSE(fs::exists(stale));

        Reopen();
        Draws();
        EXPECT_GE(cache()->loads(), 3);
        EXPECT_EQ(cache()->stores(), 0) << "nothing built from source";

        fs::path quad;
        for (const auto& f : fs::directory_iterator(dir))
            if (f.path().filename().string().rfind("quad-", 0) == 0) quad = f.path();
        ASSERT_FALSE(quad.empty());
        {
            std::fstream f(quad, std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(-1, std::ios::end);
            f.put('\x5a');
        }
        engine::LogCapture log;
        Reopen();
        Draws();
        EXPECT_TRUE(log.Contains(quad.string())) << "the damaged file is named";
        EXPECT_EQ(cache()->stores(), 1) << "only the damaged program is built again";
        Reopen();
        EXPECT_EQ(cache()->stores(), 0);
        EXPECT_GE(cache()->loads(), 1) << "the rewritten file is good";
    });
    fs::remove_all(dir);
}

// What fails on the loading thread while the window opens is thrown again from Init, with
// the window closed and the headless services back in place.
TEST_F(DesktopWindow, AFailureWhileTheWindowOpensIsThrownAgainAfterShuttingDown) {
    InWindow([&] {
        frontend_->Shutdown();
        engine::DesktopFrontend other(*engine_);
        engine::DesktopOptions o;
        o.hidden = true;
        o.audio = false;
        std::string error;
        EXPECT_THROW(other.Init(o, &error, [] { throw std::runtime_error("the scene's data is bad"); }), std::runtime_error);
        EXPECT_FALSE(other.initialised());
        EXPECT_EQ(dynamic_cast<engine::DesktopAppService*>(&engine::AppService::Current()), nullptr);
    });
}

void DesktopWindow::Draws() {
    engine_->sceneManager().LoadSceneNow("WindowTest");
    for (int i = 0; i < 3; ++i) Frame();
    const std::string shot = (dir_ / ("dressup-window-test-" + std::to_string(::getpid()) + ".png")).string();
    std::string error;
    ASSERT_TRUE(frontend_->Screenshot(shot, &error)) << error;
    EXPECT_EQ(engine::gl::GetError(), static_cast<GLenum>(GL_NO_ERROR));

    const engine::FrameImage frame = Capture();
    const Rgb sky = At(frame, {static_cast<float>(frame.width) * 0.5f, 20.0f});
    EXPECT_TRUE(Dominant(sky, 'b')) << "sky " << Show(sky);
    const Rgb ground = At(frame, Project({0.6f, 0.0f, -5.0f}));
    EXPECT_TRUE(Dominant(ground, 'g')) << "ground " << Show(ground);
    const Rgb box = At(frame, Project({0.0f, 1.0f, -1.0f}));
    EXPECT_TRUE(Dominant(box, 'r')) << "box " << Show(box);
    const Rgb sprite = At(frame, Project({-1.6f, 2.9f, 0.0f}));
    EXPECT_TRUE(sprite.r > 180 && sprite.b > 180 && sprite.g < 90) << "sprite " << Show(sprite);
    const Rgb button = At(frame, PixelOf(WindowPointOf("Canvas/btnTest")));
    EXPECT_TRUE(button.r > 200 && button.g > 160 && button.b < 90) << "button " << Show(button);

    // The PNG holds the frame.
    std::ifstream png(shot, std::ios::binary);
    char magic[8] = {};
    png.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
    std::filesystem::remove(shot);
}

void DesktopWindow::Clicks() {
    engine_->sceneManager().LoadSceneNow("WindowTest");
    Frame();
    auto* button = engine_->Find("Canvas/btnTest")->GetComponent<engine::Button>();
    int clicks = 0;
    button->onClick += [&] { ++clicks; };
    const glm::vec2 at = WindowPointOf("Canvas/btnTest");
    const glm::vec2 px = PixelOf(at);
    const Rgb before = At(Capture(), px);

    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    Frame();
    EXPECT_TRUE(button->pressed());
    EXPECT_EQ(clicks, 0);
    const Rgb held = At(Capture(), px);
    EXPECT_LT(held.r, before.r - 20) << "the pressed look darkens the button: " << Show(before) << " -> " << Show(held);

    PushMouse(SDL_MOUSEBUTTONUP, at);
    Frame();
    EXPECT_FALSE(button->pressed());
    EXPECT_EQ(clicks, 1);

    // A click beside the button does nothing.
    PushMouse(SDL_MOUSEBUTTONDOWN, {at.x, at.y - 400.0f});
    PushMouse(SDL_MOUSEBUTTONUP, {at.x, at.y - 400.0f});
    Frame();
    EXPECT_EQ(clicks, 1);
}

void DesktopWindow::PreviewClick() {
    engine::LogCapture log;
    engine_->sceneManager().LoadSceneNow(dressup::kPreviewSceneName);
    for (int i = 0; i < 2; ++i) Frame();
    const glm::vec2 at = WindowPointOf("PreviewCanvas/Panel/btnPreview");
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    PushMouse(SDL_MOUSEBUTTONUP, at);
    Frame();
    Frame();
    EXPECT_TRUE(log.Contains("preview button pressed 1"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not registered"), 0) << "every sprite of the preview resolves";
}

}  // namespace

#endif  // DRESSUP_HAS_DESKTOP
