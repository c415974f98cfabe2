// The sprite atlas stores canvas pictures at the texel scale the drawable needs: the rule for
// that scale, the CPU filter that makes the smaller texels, and in a window: a picture stored
// at half scale shows the same parts (nine-slice borders, fills) as at full scale, and a
// resize across the threshold rebuilds the pages at the new scale with nothing missing from
// the frame (pictures whose pixels were let go are drawn again).
// The window tests need the desktop build (DRESSUP_DESKTOP=ON).
#ifdef DRESSUP_HAS_DESKTOP
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/camera/Camera.h"
#include "platform/camera/RenderSettings.h"
#include "platform/desktop/DesktopRenderer.h"
#include "platform/desktop/SpriteAtlas.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using desktoptest::Rgb;
using desktoptest::Show;

TEST(SpriteAtlas, CanvasTexelScaleIsThePowerOfTwoAtOrJustAboveTheCanvasScale) {
    struct Case {
        int width, height;
        float scale;
    };
    const Case cases[] = {
        {1080, 1920, 1.0f},  {1440, 2560, 1.0f},  // at or past the reference: every pixel
        {540, 960, 0.5f},    {541, 960, 1.0f},    // just past a half needs the full pixels
        {540, 961, 1.0f},    {600, 900, 1.0f},    // the larger of width and height decides
        {270, 480, 0.25f},   {100, 100, 0.25f},   // a quarter at most
        {960, 540, 1.0f},    {540, 300, 0.5f},    // landscape: the width's scale
        {0, 0, 0.25f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::SpriteAtlas::CanvasTexelScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

TEST(SpriteAtlas, SmallerTexelsAverageByAlphaAndRepeatTheLastPixels) {
    using Px = std::vector<std::uint8_t>;
    struct Case {
        const char* what;
        int w, h, factor;
        Px rgba, want;
    };
    const Case cases[] = {
        {"full scale premultiplies", 2, 1, 1, {255, 0, 0, 128, 10, 20, 30, 255}, {128, 0, 0, 128, 10, 20, 30, 255}},
        // A clear red pixel beside an opaque blue one adds no red and no darkness: half-clear blue.
        {"a clear pixel's colour does not bleed", 2, 1, 2, {255, 0, 0, 0, 0, 0, 255, 255}, {0, 0, 128, 128}},
        {"a 2x2 block is its mean", 2, 2, 2, {200, 0, 0, 255, 0, 200, 0, 255, 0, 0, 200, 255, 200, 200, 200, 255},
         {100, 100, 100, 255}},
        // Three pixels make two texels: the last one's block repeats the edge pixel.
        {"an odd size repeats its last column", 3, 1, 2, {0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255},
         {0, 0, 0, 255, 255, 255, 255, 255}},
        {"a quarter of a plain picture is the same colour", 4, 4, 4, Px(64, 255), {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::PremultipliedTexels(c.rgba.data(), c.w, c.h, c.factor), c.want);
    }
}

// ---- in a window

struct Colour {
    const char* name;
    int r, g, b;
};
constexpr Colour kRed{"red", 255, 0, 0}, kGreen{"green", 0, 255, 0}, kBlue{"blue", 0, 0, 255};
constexpr Colour kSky{"sky", 26, 26, 26};  // nothing drawn there

bool Near(const Rgb& c, const Colour& want) {
    return std::abs(c.r - want.r) < 40 && std::abs(c.g - want.g) < 40 && std::abs(c.b - want.b) < 40;
}

// A picture of vertical bands, left to right: `widths` pixels of each colour, `h` rows.
std::vector<std::uint8_t> Bands(const std::vector<std::pair<int, Colour>>& bands, int h) {
    std::vector<std::uint8_t> row;
    for (const auto& [w, c] : bands)
        for (int i = 0; i < w; ++i)
            row.insert(row.end(), {static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g),
                                   static_cast<std::uint8_t>(c.b), 255});
    std::vector<std::uint8_t> out;
    for (int y = 0; y < h; ++y) out.insert(out.end(), row.begin(), row.end());
    return out;
}

class SpriteAtlasWindow : public desktoptest::WindowTest {
protected:
    engine::SpriteAtlas& Atlas() { return frontend_->renderer()->atlas(); }

    // A camera over a plain dark sky, and a screen canvas.
    engine::RectTransform& PlainScene() {
        auto& rs = engine_->system<engine::RenderSettings>();
        rs.skybox.topColor = rs.skybox.horizonColor = rs.skybox.bottomColor = {0.1f, 0.1f, 0.1f, 1.0f};
        rs.skybox.sun = false;
        rs.fog = false;
        engine::Scene& scene = engine_->sceneManager().GetActiveScene();
        engine::GameObject& cam = scene.CreateGameObject("Main Camera");
        cam.transform().setPosition({0.0f, 0.0f, -6.0f});
        cam.transform().LookAt({0.0f, 0.0f, 0.0f});
        cam.AddComponent<engine::Camera>().fieldOfView = 60.0f;
        return desktoptest::CanvasRoot(scene);
    }
    // An image at (x, y) canvas units from the bottom left, `w` x `h` units.
    engine::Image& AddImage(engine::RectTransform& root, const char* name, const char* sprite, glm::vec4 rect) {
        engine::RectTransform& rt = engine::CreateRect(name, root);
        rt.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt.setPivot({0.0f, 0.0f});
        rt.setAnchoredPosition({rect.x, rect.y});
        rt.setSizeDelta({rect.z, rect.w});
        auto& image = rt.gameObject().AddComponent<engine::Image>(engine::Sprite(sprite));
        return image;
    }
    // The frame's pixel at a fraction of an element's screen rectangle (from its bottom left).
    static Rgb AtFraction(const engine::FrameImage& frame, engine::Image& image, glm::vec2 f) {
        const engine::Rect r = image.GetComponent<engine::RectTransform>()->GetScreenRect();
        const glm::vec2 px(r.x + r.width * f.x, r.y + r.height * f.y);
        return At(frame, {px.x, static_cast<float>(frame.height) - px.y});
    }
    void Resize(int w, int h) {
        SDL_SetWindowSize(frontend_->window().sdl(), w, h);
        // The window manager of a virtual display answers at once or after a few events.
        for (int i = 0; i < 40 && frontend_->window().pixelHeight() != h; ++i) {
            SDL_Delay(10);
            frontend_->PumpEvents();
        }
        ASSERT_EQ(frontend_->window().pixelWidth(), w);
        ASSERT_EQ(frontend_->window().pixelHeight(), h);
    }
    // The texels a region spans on its page.
    glm::vec2 TexelSpan(const engine::AtlasRegion& r) {
        for (std::size_t i = 0; i < Atlas().pageCount(); ++i)
            if (Atlas().pageTexture(i) == r.texture)
                return glm::vec2(r.uv.z - r.uv.x, r.uv.w - r.uv.y) * static_cast<float>(Atlas().pageSize(i));
        ADD_FAILURE() << "the region's texture is no page of the atlas";
        return glm::vec2(0.0f);
    }
};

TEST_F(SpriteAtlasWindow, ACanvasPictureAtHalfScaleShowsTheSamePartsAsAtFullScale) {
    InWindow([&] {
        auto& lib = engine_->system<engine::SpriteLibrary>();
        // 16 px red borders around a green middle (64 x 32), nine-sliced; red and blue halves
        // for the fills, turned to stack bottom (red) and top (blue) for the vertical one.
        lib.Register("bands", 64, 32, Bands({{16, kRed}, {32, kGreen}, {16, kBlue}}, 32),
                     {.border = {16.0f, 0.0f, 16.0f, 0.0f}});
        lib.Register("halves", 32, 32, Bands({{16, kRed}, {16, kBlue}}, 32));
        std::vector<std::uint8_t> tiers = Bands({{32, kBlue}}, 16), red = Bands({{32, kRed}}, 16);
        tiers.insert(tiers.end(), red.begin(), red.end());
        lib.Register("tiers", 32, 32, std::move(tiers));
        // The same pixels drawn in the world: kept at full scale.
        lib.Register("bands_world", 64, 32, Bands({{16, kRed}, {32, kGreen}, {16, kBlue}}, 32));

        engine::RectTransform& root = PlainScene();
        engine::Image& sliced = AddImage(root, "Sliced", "bands", {100, 1500, 400, 80});
        sliced.setType(engine::ImageType::Sliced);
        engine::Image& across = AddImage(root, "Across", "halves", {100, 1300, 400, 80});
        across.setType(engine::ImageType::Filled);
        across.setFillAmount(0.75f);
        engine::Image& up = AddImage(root, "Up", "tiers", {600, 800, 120, 600});
        up.setType(engine::ImageType::Filled);
        up.setFillMethod(engine::FillMethod::Vertical);
        up.setFillAmount(0.75f);
        engine::Image& radial = AddImage(root, "Radial", "halves", {100, 800, 400, 400});
        radial.setType(engine::ImageType::Filled);
        radial.setFillMethod(engine::FillMethod::Radial360);
        radial.setFillOrigin(engine::kRadialTop);
        radial.setFillAmount(0.5f);  // clockwise from the top: the right half
        auto& worldSprite = engine_->sceneManager().GetActiveScene().CreateGameObject("WorldBands");
        worldSprite.AddComponent<engine::SpriteRenderer>("bands_world", glm::vec2(2.0f, 1.0f)).billboard = true;

        struct Probe {
            engine::Image* image;
            glm::vec2 at;  // fraction of the element's rectangle
            Colour want;
        };
        // Borders 16 canvas units wide (8 px at half scale), away from the edges they blend at.
        const Probe probes[] = {
            {&sliced, {6.0f / 400, 0.5f}, kRed},   {&sliced, {26.0f / 400, 0.5f}, kGreen},
            {&sliced, {0.5f, 0.5f}, kGreen},       {&sliced, {374.0f / 400, 0.5f}, kGreen},
            {&sliced, {394.0f / 400, 0.5f}, kBlue},
            {&across, {0.2f, 0.5f}, kRed},         {&across, {0.6f, 0.5f}, kBlue},
            {&across, {0.9f, 0.5f}, kSky},
            {&up, {0.5f, 0.2f}, kRed},             {&up, {0.5f, 0.6f}, kBlue},
            {&up, {0.5f, 0.9f}, kSky},
            {&radial, {0.75f, 0.5f}, kBlue},       {&radial, {0.25f, 0.5f}, kSky},
        };
        struct Size {
            int w, h;
            float scale;
        };
        for (const Size& size : {Size{540, 960, 0.5f}, Size{1080, 1920, 1.0f}}) {
            SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
            Resize(size.w, size.h);
            Frame();
            EXPECT_EQ(Atlas().canvasTexelScale(), size.scale);
            const engine::FrameImage frame = Capture();
            for (const Probe& p : probes) {
                const Rgb c = AtFraction(frame, *p.image, p.at);
                EXPECT_TRUE(Near(c, p.want)) << p.image->gameObject().name() << " at (" << p.at.x << ", " << p.at.y
                                             << ") wants " << p.want.name << ", shows " << Show(c);
            }
            // The region keeps the picture's size; its uvs span the picture's texels.
            const engine::AtlasRegion* onCanvas = Atlas().FindOnCanvas("bands");
            ASSERT_NE(onCanvas, nullptr);
            EXPECT_EQ(onCanvas->width, 64);
            EXPECT_EQ(onCanvas->height, 32);
            EXPECT_EQ(onCanvas->texelScale, size.scale);
            EXPECT_EQ(TexelSpan(*onCanvas), glm::vec2(64.0f, 32.0f) * size.scale);
            const engine::AtlasRegion* inWorld = Atlas().Find("bands_world");
            ASSERT_NE(inWorld, nullptr);
            EXPECT_EQ(inWorld->texelScale, 1.0f);
            EXPECT_EQ(TexelSpan(*inWorld), glm::vec2(64.0f, 32.0f));
            const Rgb w = At(frame, Project({0.0f, 0.0f, 0.0f}));
            EXPECT_TRUE(Near(w, kGreen)) << "the world sprite's middle: " << Show(w);
        }
    });
}

TEST_F(SpriteAtlasWindow, AResizeAcrossTheThresholdRebuildsAtTheNewScaleWithNothingMissing) {
    InWindow([&] {
        auto& lib = engine_->system<engine::SpriteLibrary>();
        // Painted when first asked for, so their pixels are let go once uploaded.
        std::map<std::string, int> painted;
        lib.SetPainter([&](std::string_view name) -> std::optional<engine::PaintedSprite> {
            const Colour& c = name == "paint_ui" ? kGreen : name == "paint_world" ? kRed : kSky;
            if (&c == &kSky) return std::nullopt;
            ++painted[std::string(name)];
            return engine::PaintedSprite{48, 48, Bands({{48, c}}, 48), {}};
        });
        engine::RectTransform& root = PlainScene();
        engine::Image& ui = AddImage(root, "Ui", "paint_ui", {300, 1400, 300, 300});
        auto& sprite = engine_->sceneManager().GetActiveScene().CreateGameObject("WorldPaint");
        sprite.AddComponent<engine::SpriteRenderer>("paint_world", glm::vec2(1.0f)).billboard = true;

        engine::LogCapture log;
        const auto shows = [&](const char* when) {
            SCOPED_TRACE(when);
            const engine::FrameImage frame = Capture();
            const Rgb u = AtFraction(frame, ui, {0.5f, 0.5f}), w = At(frame, Project({0.0f, 0.0f, 0.0f}));
            EXPECT_TRUE(Near(u, kGreen)) << "UI picture " << Show(u);
            EXPECT_TRUE(Near(w, kRed)) << "world sprite " << Show(w);
        };
        Frame();
        ASSERT_EQ(Atlas().canvasTexelScale(), 0.5f);
        shows("540x960");
        ASSERT_TRUE(lib.Find("paint_ui")->released) << "the atlas lets go of what it uploaded";
        EXPECT_EQ(Atlas().FindOnCanvas("paint_ui")->texelScale, 0.5f);
        EXPECT_EQ(Atlas().Find("paint_world")->texelScale, 1.0f);

        // Bigger: rebuilt at once, the pictures let go painted again for the new pages.
        Resize(1080, 1920);
        Frame();
        EXPECT_EQ(Atlas().canvasTexelScale(), 1.0f);
        EXPECT_EQ(Atlas().rebuilds(), 1u);
        shows("the first frame at 1080x1920");
        EXPECT_EQ(Atlas().FindOnCanvas("paint_ui")->texelScale, 1.0f);
        EXPECT_EQ(painted["paint_ui"], 2);
        EXPECT_EQ(painted["paint_world"], 2);

        // Smaller: the pages stay until the size has held for a while, then shrink.
        Resize(540, 960);
        for (int i = 1; i < engine::SpriteAtlas::ShrinkAfter; ++i) Frame();
        EXPECT_EQ(Atlas().canvasTexelScale(), 1.0f) << "not yet";
        shows("back at 540x960, full-scale pages");
        Frame();
        EXPECT_EQ(Atlas().canvasTexelScale(), 0.5f);
        EXPECT_EQ(Atlas().rebuilds(), 2u);
        shows("back at 540x960, half-scale pages");
        EXPECT_EQ(Atlas().FindOnCanvas("paint_ui")->texelScale, 0.5f);
        EXPECT_EQ(Atlas().Find("paint_world")->texelScale, 1.0f) << "the world's picture stays whole";
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    });
}

}  // namespace
#endif
