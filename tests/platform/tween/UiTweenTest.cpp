/*
 * Checks tweens on UI elements: text typed out letter by letter without breaking its rich text
 * tags, and moves, sizes, fills and colours of a rectangle and its image. The first test calls the
 * text functions directly, with no engine. The others step an engine and look at the elements
 * between frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

using engine::Ease;
using engine::Tween;

TEST(TweenText, RevealKeepsTagsWholeAndClosesThem) {
    const std::string src = "Hey <color=#fff>sweety</color>, <b>hi</b>";
    // Pairs a number of visible glyphs with the expected text. Spaces and commas count, tags
    // don't: "Hey " is 4 glyphs and "sweety" brings it to 10. A tag appears with its first glyph,
    // not before, and a count past the end gives the whole text.
    const struct {
        int glyphs;
        const char* out;
    } cases[] = {
        {0, ""},
        {4, "Hey "},
        {5, "Hey <color=#fff>s</color>"},
        {10, "Hey <color=#fff>sweety</color>"},
        {11, "Hey <color=#fff>sweety</color>,"},
        {13, "Hey <color=#fff>sweety</color>, <b>h</b>"},
        {14, "Hey <color=#fff>sweety</color>, <b>hi</b>"},
        {99, "Hey <color=#fff>sweety</color>, <b>hi</b>"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::RevealRichText(src, c.glyphs), c.out) << c.glyphs;
    // Not tags: an unknown name, a lone bracket, a closing tag with nothing open.
    EXPECT_EQ(engine::CountGlyphs("a<3 <x> </b>"), 12);
    EXPECT_EQ(engine::RevealRichText("a<3", 2), "a<");
    // Multi-byte letters count once.
    EXPECT_EQ(engine::RevealRichText("Zoë!", 3), "Zoë");
    // Without rich text, tags are letters.
    EXPECT_EQ(engine::RevealRichText("<b>x</b>", 2, false), "<b");
}

TEST(TweenText, TypedLineNeverShowsAHalfTag) {
    engine::Engine e;
    engine::Text& text = engine::CreateRect("line", nullptr).gameObject().AddComponent<engine::Text>();
    const std::string line = "Hey sweety, I can show you to dress like a <color=#FF69B4>movie star</color>.";
    bool done = false;
    Tween::TypeText(text, line, 2.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    std::vector<int> lengths;
    // 2 s are 120 frames; the ten spare ones keep a tween that never completes from looping
    // forever, and the check on `done` then fails.
    for (int i = 0; i < 130 && !done; ++i) {
        e.StepFixed();
        const std::string& now = text.text();
        // Every opening of a tag is closed in the same frame's text.
        EXPECT_EQ(now.find("<color") != std::string::npos, now.find("</color>") != std::string::npos) << now;
        // Even the start of a tag may appear only together with the full opening tag.
        EXPECT_EQ(now.find("<col") == std::string::npos || now.find("<color=#FF69B4>") != std::string::npos, true);
        lengths.push_back(engine::CountGlyphs(now));
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(text.text(), line);
    // The visible text may stand still for a frame but never shrinks.
    EXPECT_TRUE(std::is_sorted(lengths.begin(), lengths.end()));
    // The first entry is taken after frame 1, so index 59 is frame 60, or 1 s.
    EXPECT_EQ(lengths.at(59), 27);  // halfway through 2 s: half of the 54 letters
}

TEST(TweenUi, AnchoredAxesSizesColoursAndFills) {
    engine::Engine e;
    engine::Canvas& canvas = engine::CreateCanvas("Canvas");
    engine::RectTransform& bar = engine::CreateRect("rtfWP", canvas.rectTransform());
    bar.setSizeDelta({100.0f, 40.0f});
    bar.setAnchoredPosition({30.0f, 50.0f});
    engine::Image& img = bar.gameObject().AddComponent<engine::Image>();
    img.setFillAmount(0.0f);

    // Over in 6 frames, when the size is checked; the height must still be 40.
    Tween::SizeX(bar, 300.0f, 0.1f);                 // the width only
    // 1 s of delay and 0.5 s of movement end at frame 90, which is 6 + 84 below. The x of 30 must
    // be untouched.
    Tween::AnchorPosY(bar, 0.0f, 0.5f).SetDelay(1);  // the y only, later
    Tween::FillAmount(img, 0.8f, 1.0f);
    Tween::Fade(img, 0.0f, 0.5f);
    // The delay starts this just as the fade ends, so the two don't write the colour at the same
    // time and the last one decides the result.
    Tween::ToColor(img, engine::Color(1.0f, 0.0f, 0.0f, 0.0f), 0.25f).SetDelay(0.5f);
    e.RunFrames(6);
    EXPECT_EQ(bar.sizeDelta(), glm::vec2(300.0f, 40.0f));
    e.RunFrames(84);
    EXPECT_EQ(bar.anchoredPosition(), glm::vec2(30.0f, 0.0f));
    EXPECT_FLOAT_EQ(img.fillAmount(), 0.8f);
    EXPECT_EQ(img.color(), engine::Color(1.0f, 0.0f, 0.0f, 0.0f));

    // Killing by the rectangle leaves the image's tweens alone.
    Tween::AnchorPos(bar, {500.0f, 500.0f}, 1.0f);
    // The image sits on the same object as the rectangle but is a separate target, so the kill
    // counts 1 and this tween goes on.
    Tween::FillAmount(img, 0.0f, 1.0f);
    EXPECT_EQ(Tween::Kill(bar), 1);
    EXPECT_TRUE(Tween::IsTweening(img));
}

}  // namespace
