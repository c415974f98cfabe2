// The match scene in a window: the first frame shows the sky of the environment, the runway,
// the player's runner and the start panel where they belong, and a synthetic click on the
// start panel's button starts the match. Which pixels belong to the runway and the runner
// is told by drawing the frame again without them: what changes is theirs.
// Desktop build only (DRESSUP_DESKTOP=ON).
#ifdef DRESSUP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "WindowFixture.h"
#include "app/Startup.h"
#include "app/WindowStartup.h"
#include "match/CharacterManager.h"
#include "platform/camera/RenderSettings.h"
#include "platform/desktop/DesktopRenderer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "scenes/gameplay/GamePlayScene.h"
#include "scenes/gameplay/MatchStatus.h"

namespace {

using desktoptest::Rgb;
using desktoptest::Show;

class MatchWindow : public desktoptest::WindowTest {
protected:
    void MakeEngine() override {
        engine_ = std::make_unique<engine::Engine>();
        dressup::GlobalOptions options;
        options.dataDir = (dir_ / ("dressup-match-window-" + std::to_string(::getpid()))).string();
        ASSERT_TRUE(dressup::Boot(*engine_, options));
        engine::PlayerPrefs::Reset();  // a fresh player, whatever the machine's saved progress
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_ / ("dressup-match-window-" + std::to_string(::getpid())));
    }

    // Turns every mesh renderer below `root` off or on again.
    static void ShowMeshes(engine::GameObject& root, bool on) {
        for (engine::MeshRenderer* r : root.GetComponentsInChildren<engine::MeshRenderer>(true)) r->setEnabled(on);
    }
    static int Difference(const Rgb& a, const Rgb& b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    // How far a colour lies from the gradient between two sky colours (0..255 units).
    static float FromGradient(const Rgb& c, glm::vec3 a, glm::vec3 b) {
        const glm::vec3 p(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b));
        a *= 255.0f;
        b *= 255.0f;
        const float t = glm::clamp(glm::dot(p - a, b - a) / std::max(glm::dot(b - a, b - a), 1e-3f), 0.0f, 1.0f);
        return glm::length(p - (a + (b - a) * t));
    }
    void DrawsAndStarts();
};

TEST_F(MatchWindow, TheFirstFrameShowsSkyRunwayRunnerAndStartPanelAndAClickStarts) {
    InWindow([&] { DrawsAndStarts(); });
}

// At play the match is built on another thread while the window opens: its first frames
// are the very frames of a match built after.
TEST_F(MatchWindow, TheMatchBuiltWhileTheWindowOpensDrawsTheSameFrames) {
    whileOpening_ = [this] { dressup::BuildFirstScene(*engine_, dressup::gameplay::kSceneName); };
    InWindow([&] {
        ASSERT_EQ(engine_->sceneManager().GetActiveScene().name(), dressup::gameplay::kSceneName);
        Frame();
        Frame();
        const engine::FrameImage during = Capture();
        whileOpening_ = nullptr;
        Reopen();
        engine_->sceneManager().LoadSceneNow(dressup::gameplay::kSceneName);
        Frame();
        Frame();
        const engine::FrameImage after = Capture();
        ASSERT_EQ(during.rgba.size(), after.rgba.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < during.rgba.size(); i += 4)
            if (during.rgba[i] != after.rgba[i] || during.rgba[i + 1] != after.rgba[i + 1] || during.rgba[i + 2] != after.rgba[i + 2])
                ++differ;
        EXPECT_EQ(differ, 0u) << "pixels that differ";
    });
}

// On a software rasteriser the meshes go to its threads in parts: the frame is the very
// frame drawn in one go.
TEST_F(MatchWindow, AFrameFlushedInPartsIsTheFrameDrawnInOneGo) {
    InWindow([&] {
        engine_->sceneManager().LoadSceneNow(dressup::gameplay::kSceneName);
        Frame();
        Frame();
        // What is deferred between frames (coarse mesh levels, pictures) done first: from
        // here on a frame of the same state is drawn the same.
        engine::DesktopRenderer& renderer = *frontend_->renderer();
        for (int i = 0; i < 200 && (renderer.meshes().refinePending() > 0 || renderer.atlas().pendingCount() > 0); ++i)
            Capture();
        renderer.scene().setFlushEvery(0);
        const engine::FrameImage whole = Capture();
        EXPECT_EQ(renderer.sceneStats().flushes, 0);
        renderer.scene().setFlushEvery(200);
        const engine::FrameImage parts = Capture();
        EXPECT_GT(renderer.sceneStats().flushes, 3) << "the match draws thousands of triangles";
        ASSERT_EQ(whole.rgba.size(), parts.rgba.size());
        std::size_t differ = 0;
        for (std::size_t i = 0; i < whole.rgba.size(); ++i) differ += whole.rgba[i] != parts.rgba[i];
        EXPECT_EQ(differ, 0u) << "bytes that differ";
    });
}

void MatchWindow::DrawsAndStarts() {
    engine_->sceneManager().LoadSceneNow(dressup::gameplay::kSceneName);
    Frame();
    Frame();
    ASSERT_EQ(dressup::gameplay::ReadMatchStatus().phase, "wait");
    const engine::FrameImage frame = Capture();

    // The sky: the top left of the screen (the coin counter is at the top right) lies on the
    // environment's gradient.
    const auto& sky = engine_->system<engine::RenderSettings>().skybox;
    const Rgb top = At(frame, {static_cast<float>(frame.width) * 0.15f, 4.0f});
    EXPECT_LT(FromGradient(top, glm::vec3(sky.topColor), glm::vec3(sky.horizonColor)), 45.0f) << "sky " << Show(top);

    // The runner: its body's pixel changes when its meshes are not drawn.
    ASSERT_TRUE(CharacterManager::instance);
    engine::GameObject& runner = CharacterManager::instance->gameObject();
    const glm::vec3 feet = runner.transform().position();
    const glm::vec2 bodyPx = Project(feet + glm::vec3(0.0f, 1.0f, 0.0f));
    ASSERT_TRUE(bodyPx.x > 0 && bodyPx.y > 0 && bodyPx.x < frame.width && bodyPx.y < frame.height);
    ShowMeshes(runner, false);
    const engine::FrameImage noRunner = Capture();
    ShowMeshes(runner, true);
    EXPECT_GT(Difference(At(frame, bodyPx), At(noRunner, bodyPx)), 40)
        << "runner " << Show(At(frame, bodyPx)) << " without it " << Show(At(noRunner, bodyPx));

    // The runway: on the runner's left and ahead of her (where she does not stand in the way),
    // its pixel is the platform's.
    engine::GameObject* platforms = engine_->Find("platformManager");
    ASSERT_NE(platforms, nullptr);
    const glm::vec2 runwayPx = Project(feet + glm::vec3(-1.0f, 0.0f, 4.0f));
    ShowMeshes(*platforms, false);
    const engine::FrameImage noRunway = Capture();
    ShowMeshes(*platforms, true);
    EXPECT_GT(Difference(At(frame, runwayPx), At(noRunway, runwayPx)), 30)
        << "runway " << Show(At(frame, runwayPx)) << " without it " << Show(At(noRunway, runwayPx));

    // The start panel's button shows its own colour at its middle.
    const glm::vec2 at = WindowPointOf("tapToPlay");
    const engine::Image* image = engine_->Find("tapToPlay")->GetComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    const Rgb button = At(frame, PixelOf(at));
    const Rgb want{static_cast<int>(image->color().x * 255.0f), static_cast<int>(image->color().y * 255.0f),
                   static_cast<int>(image->color().z * 255.0f)};
    EXPECT_LT(Difference(button, want), 60) << "button " << Show(button) << " wants " << Show(want);

    // A click at the button's pixel starts the match.
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    PushMouse(SDL_MOUSEBUTTONUP, at);
    Frame();
    Frame();
    EXPECT_EQ(dressup::gameplay::ReadMatchStatus().phase, "play");
}

}  // namespace

#endif  // DRESSUP_HAS_DESKTOP
