#include <gtest/gtest.h>

#include <cmath>

#include "UiTestUtil.h"
#include "platform/tween/Tween.h"

namespace {

using engine::Rect;

void ExpectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

struct UiLayout : ::testing::Test, uitest::UiScene {
    engine::RectTransform& panel = engine::CreateRect("panel", root);
    engine::RectTransform& inner = engine::CreateRect("inner", panel);

    UiLayout() {
        // A panel in the top-right corner, and a child that fills it but for a 10-unit margin.
        panel.setAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
        panel.setPivot({1.0f, 1.0f});
        panel.setSizeDelta({200.0f, 100.0f});
        panel.setAnchoredPosition({-20.0f, -30.0f});
        inner.Stretch();
        inner.setSizeDelta({-20.0f, -20.0f});
    }
};

TEST_F(UiLayout, NestedRectanglesAtTheReferenceScreen) {
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
    ExpectRect(panel.GetCanvasRect(), 860.0f, 1790.0f, 200.0f, 100.0f);
    ExpectRect(inner.GetCanvasRect(), 870.0f, 1800.0f, 180.0f, 80.0f);
    ExpectRect(inner.GetScreenRect(), 870.0f, 1800.0f, 180.0f, 80.0f);
    // World positions read in canvas units: the pivot of the panel is its top-right corner.
    EXPECT_NEAR(panel.transform().position().x, 1060.0f, 1e-3f);
    EXPECT_NEAR(panel.transform().position().y, 1890.0f, 1e-3f);
}

TEST_F(UiLayout, AnotherScreenSizeScalesOrStretchesTheCanvas) {
    ui.SetScreenSize({540.0f, 960.0f});  // same shape, half the pixels
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    ExpectRect(inner.GetCanvasRect(), 870.0f, 1800.0f, 180.0f, 80.0f);
    ExpectRect(inner.GetScreenRect(), 435.0f, 900.0f, 90.0f, 40.0f);

    ui.SetScreenSize({1080.0f, 2340.0f});  // a taller phone, matched by width: more canvas above
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
    EXPECT_NEAR(canvas.size().y, 2340.0f, 1e-3f);
    ExpectRect(inner.GetCanvasRect(), 870.0f, 2220.0f, 180.0f, 80.0f);
    EXPECT_NEAR(panel.anchoredPosition().y, -30.0f, 1e-4f);  // the anchored position stays

    canvas.setMatchWidthOrHeight(1.0f);  // now matched by height: 2340 / 1920
    EXPECT_NEAR(canvas.scaleFactor(), 2340.0f / 1920.0f, 1e-5f);
    EXPECT_NEAR(canvas.size().y, 1920.0f, 1e-2f);
    ExpectRect(inner.GetCanvasRect(), canvas.size().x - 210.0f, 1800.0f, 180.0f, 80.0f);
}

TEST_F(UiLayout, TransformEditsAndTweensReadBackAsAnchoredPositions) {
    // A tween of the local x position of a UI element moves its anchored position.
    engine::Tween::LocalMoveX(panel.transform(), panel.transform().localPosition().x - 100.0f, 0.1f);
    e.RunFrames(10);
    EXPECT_NEAR(panel.anchoredPosition().x, -120.0f, 1e-3f);
    ExpectRect(panel.GetCanvasRect(), 760.0f, 1790.0f, 200.0f, 100.0f);
    // A world move too.
    panel.transform().setPosition({500.0f, 500.0f, 0.0f});
    ExpectRect(panel.GetCanvasRect(), 300.0f, 400.0f, 200.0f, 100.0f);
    // A size change keeps the child's margins.
    panel.setSizeDelta({400.0f, 100.0f});
    ExpectRect(inner.GetCanvasRect(), 110.0f, 410.0f, 380.0f, 80.0f);
}

TEST_F(UiLayout, ReparentingKeepsTheScreenPlace) {
    engine::RectTransform& other = engine::CreateRect("other", root);
    other.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    other.setAnchoredPosition({100.0f, 100.0f});
    const engine::Rect before = inner.GetCanvasRect();
    inner.SetParent(&other);
    ExpectRect(inner.GetCanvasRect(), before.x, before.y, before.width, before.height);
    // Through the Transform (world position kept), the same.
    engine::RectTransform& coin = engine::CreateRect("coin", panel);
    const engine::Rect coinBefore = coin.GetCanvasRect();
    coin.transform().SetParent(&root.transform(), true);
    ExpectRect(coin.GetCanvasRect(), coinBefore.x, coinBefore.y, coinBefore.width, coinBefore.height);
}

TEST_F(UiLayout, TurnedAndScaledElementsHitWhereTheyAreDrawn) {
    engine::RectTransform& bar = engine::CreateRect("bar", root);
    bar.setSizeDelta({400.0f, 40.0f});
    bar.setAnchoredPosition({0.0f, 0.0f});  // the canvas centre (540, 960)
    EXPECT_TRUE(bar.ContainsCanvasPoint({700.0f, 960.0f}));
    bar.transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});  // now upright
    EXPECT_FALSE(bar.ContainsCanvasPoint({700.0f, 960.0f}));
    EXPECT_TRUE(bar.ContainsCanvasPoint({540.0f, 1120.0f}));
    ExpectRect(bar.GetCanvasRect(), 520.0f, 760.0f, 40.0f, 400.0f);
    bar.transform().setLocalScale(glm::vec3(0.0f));  // popped away: nothing to hit
    EXPECT_FALSE(bar.ContainsCanvasPoint({540.0f, 960.0f}));
}

TEST(UiImage, FillAmountIsClampedToZeroOne) {
    engine::Engine e;
    engine::Image& img = engine::CreateRect("bar", nullptr).gameObject().AddComponent<engine::Image>();
    const struct {
        float in, out;
    } cases[] = {{0.5f, 0.5f}, {-0.2f, 0.0f}, {1.7f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, {NAN, 0.0f}, {INFINITY, 1.0f}};
    for (const auto& c : cases) {
        img.setFillAmount(c.in);
        EXPECT_EQ(img.fillAmount(), c.out) << c.in;
    }
    // A fill tween past the end is clamped on the way too.
    engine::Tween::FillAmount(img, 2.0f, 0.1f);
    e.RunFrames(10);
    EXPECT_EQ(img.fillAmount(), 1.0f);
    // The shown part of a filled bar, from the right.
    img.setType(engine::ImageType::Filled);
    img.setFillOrigin(engine::kOriginRight);
    img.setFillAmount(0.25f);
    const Rect part = img.FilledRect({0.0f, 0.0f, 100.0f, 10.0f});
    EXPECT_FLOAT_EQ(part.x, 75.0f);
    EXPECT_FLOAT_EQ(part.width, 25.0f);
}

TEST(UiColor, HexColoursAndBytes) {
    EXPECT_EQ(engine::colors::FromHex("#FF8000"), engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    EXPECT_EQ(engine::colors::FromHex("#ff800080").a, 128.0f / 255.0f);
    EXPECT_EQ(engine::colors::FromHex("fff"), engine::colors::white);
    EXPECT_FALSE(engine::colors::TryFromHex("#12345"));
    EXPECT_FALSE(engine::colors::TryFromHex("#GG0000"));
    EXPECT_EQ(engine::colors::ToHex(engine::colors::FromBytes(255, 0, 128)), "#FF0080FF");
}

}  // namespace
