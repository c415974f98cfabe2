#include <gtest/gtest.h>

#include "UiTestUtil.h"
#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"

namespace {

using engine::Input;

// Two buttons on top of each other at the canvas centre; `front` is the later sibling.
struct UiHitTest : ::testing::Test, uitest::UiScene {
    engine::Button& back = MakeButton("back", {540.0f, 960.0f}, {400.0f, 400.0f});
    engine::Button& front = MakeButton("front", {540.0f, 960.0f});
    int backClicks = 0, frontClicks = 0;

    UiHitTest() {
        back.onClick += [this] { ++backClicks; };
        front.onClick += [this] { ++frontClicks; };
    }
    std::string Top(glm::vec2 p) {
        engine::UiHit hit = ui.RaycastTop(ui.ReferenceToScreen(p));
        return hit ? hit.object->name() : "";
    }
    void Tap(glm::vec2 p) {
        Input::Click(p.x, p.y);
        e.StepFixed();
    }
};

TEST_F(UiHitTest, TheLaterSiblingIsOnTopAndTakesTheClick) {
    EXPECT_EQ(Top({540.0f, 960.0f}), "front");
    EXPECT_EQ(Top({540.0f, 1100.0f}), "back");  // outside the small front button
    EXPECT_EQ(Top({10.0f, 10.0f}), "");
    Tap({540.0f, 960.0f});
    EXPECT_EQ(frontClicks, 1);
    EXPECT_EQ(backClicks, 0);
    // Brought to the front, the big button covers the small one.
    back.transform().SetAsLastSibling();
    Tap({540.0f, 960.0f});
    EXPECT_EQ(backClicks, 1);
    EXPECT_EQ(frontClicks, 1);
    const std::vector<engine::UiHit> all = ui.RaycastAll(ui.ReferenceToScreen({540.0f, 960.0f}));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].object->name(), "front");  // topmost first
}

TEST_F(UiHitTest, HiddenAndPassThroughElementsAreSkipped) {
    front.gameObject().SetActive(false);
    Tap({540.0f, 960.0f});
    EXPECT_EQ(backClicks, 1);
    front.gameObject().SetActive(true);
    front.GetComponent<engine::Image>()->setRaycastTarget(false);
    Tap({540.0f, 960.0f});
    EXPECT_EQ(backClicks, 2);
    front.GetComponent<engine::Image>()->setRaycastTarget(true);
    front.gameObject().AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
    Tap({540.0f, 960.0f});
    EXPECT_EQ(backClicks, 3);
    EXPECT_EQ(frontClicks, 0);
}

TEST_F(UiHitTest, ANonInteractableButtonBlocksButDoesNothing) {
    front.setInteractable(false);
    Tap({540.0f, 960.0f});
    EXPECT_EQ(frontClicks, 0);
    EXPECT_EQ(backClicks, 0);  // a disabled button over another does not let the tap through
    EXPECT_EQ(front.state(), engine::Selectable::State::Disabled);
    front.setInteractable(true);
    // A canvas group above that is not interactable disables the buttons below it.
    engine::CanvasGroup& group = canvas.gameObject().AddComponent<engine::CanvasGroup>();
    group.interactable = false;
    Tap({540.0f, 960.0f});
    EXPECT_EQ(frontClicks, 0);
    group.interactable = true;
    Tap({540.0f, 960.0f});
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiHitTest, PressFromCodeRefusesWithAReason) {
    EXPECT_TRUE(front.Press());
    EXPECT_EQ(frontClicks, 1);
    front.setInteractable(false);
    EXPECT_FALSE(front.Press());
    EXPECT_EQ(front.WhyNotPressable(), "it is not interactable");
    front.setInteractable(true);
    canvas.gameObject().SetActive(false);
    EXPECT_FALSE(front.Press());
    EXPECT_EQ(front.WhyNotPressable(), "the object is inactive in the hierarchy");
    canvas.gameObject().SetActive(true);
    front.setEnabled(false);
    EXPECT_EQ(front.WhyNotPressable(), "the component is disabled");
    EXPECT_EQ(frontClicks, 1);
}

TEST_F(UiHitTest, AReleaseElsewhereIsNoClickAndPressedShowsWhileHeld) {
    Input::InjectPointerDown(540.0f, 960.0f);
    e.StepFixed();
    EXPECT_TRUE(front.pressed());
    EXPECT_EQ(front.tint(), front.pressedColor);
    Input::InjectPointerUp(10.0f, 10.0f);
    e.StepFixed();
    EXPECT_FALSE(front.pressed());
    EXPECT_EQ(frontClicks, 0);
}

TEST_F(UiHitTest, MasksClipWhatLiesOutsideThem) {
    engine::RectTransform& viewport = Rect("viewport", root, {540.0f, 300.0f}, {200.0f, 200.0f});
    viewport.gameObject().AddComponent<engine::RectMask2D>();
    engine::RectTransform& card = Rect("card", viewport, {100.0f, 200.0f}, {200.0f, 200.0f});  // half outside
    card.gameObject().AddComponent<engine::Image>();
    EXPECT_EQ(Top({540.0f, 350.0f}), "card");
    EXPECT_EQ(Top({540.0f, 450.0f}), "");  // drawn outside the viewport: clipped away
}

TEST_F(UiHitTest, CanvasesStackBySortingOrder) {
    engine::Canvas& popup = engine::CreateCanvas("Popup");
    engine::RectTransform& cover = engine::CreateRect("cover", popup.rectTransform());
    cover.Stretch();
    cover.gameObject().AddComponent<engine::Image>();
    EXPECT_EQ(Top({540.0f, 960.0f}), "cover");  // made later: on top
    popup.setSortingOrder(-1);
    EXPECT_EQ(Top({540.0f, 960.0f}), "front");
}

TEST(UiText, LinkUnderAPoint) {
    uitest::UiScene s;
    engine::RectTransform& r = s.Rect("policy", s.root, {540.0f, 960.0f}, {1000.0f, 200.0f});
    engine::Text& text = r.gameObject().AddComponent<engine::Text>(
        "Read our <link=\"MyLinkID1\"><color=#4A90E2>privacy policy</color></link> now", 40);
    text.setAlignment(engine::TextAnchor::UpperLeft);
    ASSERT_EQ(text.links().size(), 1u);
    EXPECT_EQ(text.links()[0].id, "MyLinkID1");
    EXPECT_EQ(text.links()[0].text, "privacy policy");
    EXPECT_EQ(text.visibleText(), "Read our privacy policy now");
    // Headless glyphs are 22 units wide (40 * 0.55) and lines 48 tall, from the top-left
    // corner at (40, 1060): "Read our " is 9 glyphs, the link 14 more.
    const float top = 1060.0f - 24.0f;
    EXPECT_EQ(text.FindLinkAt({40.0f + 22.0f * 10.0f, top}), 0);
    EXPECT_EQ(text.FindLinkAt({40.0f + 22.0f * 4.0f, top}), -1);           // "Read"
    EXPECT_EQ(text.FindLinkAt({40.0f + 22.0f * 24.0f, top}), -1);          // "now"
    EXPECT_EQ(text.FindLinkAt({40.0f + 22.0f * 10.0f, top - 60.0f}), -1);  // below the line
    // In screen pixels on a half-size screen, the same place.
    s.ui.SetScreenSize({540.0f, 960.0f});
    EXPECT_EQ(text.FindLinkAtScreen(glm::vec2(40.0f + 22.0f * 10.0f, top) * 0.5f), 0);
}

TEST(UiText, LongLinesWrapAtSpaces) {
    uitest::UiScene s;
    engine::RectTransform& r = s.Rect("t", s.root, {540.0f, 960.0f}, {22.0f * 8.0f, 200.0f});
    engine::Text& text = r.gameObject().AddComponent<engine::Text>("ab cd <link=x>efgh</link>", 40);
    const std::vector<engine::GlyphBox> boxes = text.LayoutGlyphs();
    // "ab cd " fits 8 glyphs but "efgh" does not: it goes to the second line.
    ASSERT_EQ(boxes.size(), 9u);  // the space at the break is not drawn
    EXPECT_EQ(boxes[0].box.y, boxes[4].box.y);
    EXPECT_LT(boxes[5].box.y, boxes[0].box.y);
    EXPECT_EQ(boxes[5].link, 0);
}

}  // namespace
