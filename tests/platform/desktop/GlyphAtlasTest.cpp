// The glyph atlas in a real window: it keeps coverage only, so a white text must still
// draw white (not in the texture's one channel's colour), and a page that fills up starts
// over (twice as big when one frame filled it) with every glyph placed inside it; a frame
// whose texts overflow the page is drawn again, so none is shown with letters missing.
// Desktop build only (DRESSUP_DESKTOP=ON).
#ifdef DRESSUP_HAS_DESKTOP
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "WindowFixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/desktop/DesktopRenderer.h"
#include "platform/desktop/GlyphAtlas.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using desktoptest::Rgb;
using desktoptest::Show;

class GlyphAtlasWindow : public desktoptest::WindowTest {};

TEST_F(GlyphAtlasWindow, WhiteTextOnBlackDrawsWhite) {
    InWindow([&] {
        engine::Scene& scene = engine_->sceneManager().GetActiveScene();
        engine::RectTransform& root = desktoptest::CanvasRoot(scene);
        engine::RectTransform& back = engine::CreateRect("back", root);
        back.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        back.setSizeDelta({0.0f, 0.0f});
        back.gameObject().AddComponent<engine::Image>().setColor({0.0f, 0.0f, 0.0f, 1.0f});
        engine::RectTransform& label = engine::CreateRect("label", root);
        label.setSizeDelta({1000.0f, 400.0f});
        label.gameObject().AddComponent<engine::Text>("MMMM", 300).setColor({1.0f, 1.0f, 1.0f, 1.0f});
        Frame();
        const engine::FrameImage frame = Capture();
        // The brightest pixel of the text: full white, grey on every channel alike.
        Rgb best{0, 0, 0};
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x) {
                const auto c = frame.at(x, y);
                if (c[0] + c[1] + c[2] > best.r + best.g + best.b) best = {c[0], c[1], c[2]};
            }
        EXPECT_GE(std::min({best.r, best.g, best.b}), 230) << "brightest text pixel " << Show(best);
    });
}

// A page that one frame's glyphs filled starts over twice as big; one that filled over
// several frames (screens gone by) starts over at its size. Either way with the glyph that
// did not fit placed inside it.
TEST_F(GlyphAtlasWindow, AFullPageStartsOverWithItsGlyphsInsideBiggerOnlyWhenOneFrameFilledIt) {
    InWindow([&] {
        engine::GlyphAtlas& glyphs = frontend_->renderer()->glyphs();
        const int first = glyphs.pageSize();
        ASSERT_EQ(first, engine::GlyphAtlas::FirstPageSize);
        struct Case {
            const char* what;
            bool overFrames;  // a frame began on the page before it filled
            int grownBy;
        };
        for (const Case c : {Case{"filled over frames", true, 1}, Case{"filled in one frame", false, 2}}) {
            SCOPED_TRACE(c.what);
            const int before = glyphs.pageSize();
            if (c.overFrames) glyphs.BeginFrame();
            // Big capitals until one does not fit the page.
            char32_t ch = U'A';
            bool full = false;
            for (; ch <= U'Z' && !full; ++ch) full = !glyphs.Get(engine::FontFace::Bold, 250, 0, ch).visible;
            ASSERT_TRUE(full) << "26 capitals of 250 pixels fit a page of " << before;
            EXPECT_EQ(glyphs.pageSize(), before) << "the page changes between frames, not under the glyphs in use";

            glyphs.BeginFrame();
            EXPECT_EQ(glyphs.pageSize(), before * c.grownBy);
            EXPECT_EQ(glyphs.glyphCount(), 0u) << "glyphs of the old page are placed again";
            const engine::Glyph& g = glyphs.Get(engine::FontFace::Bold, 250, 0, ch - 1);
            ASSERT_TRUE(g.visible) << "the glyph that did not fit";
            const float size = static_cast<float>(glyphs.pageSize());
            EXPECT_GE(g.uv.x, 0.0f);
            EXPECT_GE(g.uv.y, 0.0f);
            EXPECT_LE(g.uv.z, 1.0f);
            EXPECT_LE(g.uv.w, 1.0f);
            EXPECT_NEAR((g.uv.z - g.uv.x) * size, g.size.x, 0.01f) << "uvs measured on the new page";
            EXPECT_NEAR((g.uv.w - g.uv.y) * size, g.size.y, 0.01f);
        }
    });
}

// One open font a face serves every size and outline: asked in turns, each glyph, kerning
// and metric is that of its own size.
TEST_F(GlyphAtlasWindow, SizesAndOutlinesAskedInTurnsEachGetTheirOwn) {
    InWindow([&] {
        engine::GlyphAtlas& glyphs = frontend_->renderer()->glyphs();
        const engine::FontFace f = engine::FontFace::Bold;
        const engine::Glyph small = glyphs.Get(f, 40, 0, U'M');
        const engine::FontMetrics smallLine = glyphs.Metrics(f, 40);
        const engine::Glyph big = glyphs.Get(f, 120, 0, U'N');
        const engine::FontMetrics bigLine = glyphs.Metrics(f, 120);
        const engine::Glyph outlined = glyphs.Get(f, 40, 4, U'O');
        const engine::Glyph plainO = glyphs.Get(f, 40, 0, U'O');
        const float kernSmall = glyphs.Kerning(f, 40, U'A', U'V');
        const float kernBig = glyphs.Kerning(f, 120, U'A', U'V');
        const engine::Glyph bigM = glyphs.Get(f, 120, 0, U'M');
        ASSERT_TRUE(small.visible && big.visible && outlined.visible && plainO.visible && bigM.visible);
        EXPECT_NEAR(bigM.size.y / small.size.y, 3.0f, 0.25f) << "M at 120 px after the 40 px one";
        EXPECT_NEAR(bigM.advance / small.advance, 3.0f, 0.25f);
        EXPECT_NEAR(bigLine.lineSkip / smallLine.lineSkip, 3.0f, 0.25f);
        EXPECT_NEAR(outlined.size.y - plainO.size.y, 8.0f, 2.0f) << "an outline of 4 px all round";
        EXPECT_NEAR(kernBig, kernSmall * 3.0f, 2.0f);
        EXPECT_FLOAT_EQ(glyphs.Metrics(f, 40).lineSkip, smallLine.lineSkip) << "the 40 px metrics asked again";
    });
}

TEST_F(GlyphAtlasWindow, AFrameThatOverflowsThePageIsShownWithEveryLetter) {
    InWindow([&] {
        engine::Scene& scene = engine_->sceneManager().GetActiveScene();
        engine::RectTransform& root = desktoptest::CanvasRoot(scene);
        const char* lines[] = {"ABCDEFGHIJKLM", "NOPQRSTUVWXYZ", "abcdefghijklm", "nopqrstuvwxyz"};
        for (int i = 0; i < 4; ++i) {
            engine::RectTransform& label = engine::CreateRect("label" + std::to_string(i), root);
            label.setSizeDelta({1080.0f, 400.0f});
            label.setAnchoredPosition({0.0f, 600.0f - 400.0f * static_cast<float>(i)});
            label.gameObject().AddComponent<engine::Text>(lines[i], 250);
        }
        engine::GlyphAtlas& glyphs = frontend_->renderer()->glyphs();
        Frame();
        EXPECT_GT(glyphs.pageSize(), engine::GlyphAtlas::FirstPageSize) << "52 letters of 250 units fit the first page";
        EXPECT_FALSE(glyphs.full()) << "the frame shown left letters out";
    });
}

}  // namespace
#endif
