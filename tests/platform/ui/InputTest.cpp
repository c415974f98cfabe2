/*
 * Feeds made-up key, text and pointer events to Input, steps the engine and checks what
 * components, a scroll list and a text field made of them. Each test injects, steps, then asserts,
 * because injected events reach the UI when a frame runs. The fixtures build on each other: the
 * scene brings an engine and a canvas, and the input field fixture adds a field, its texts and a
 * button. The field and the button write to one log, so a test can compare the order of their
 * callbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestUtil.h"
#include "platform/input/Input.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace {

using engine::Input;
using engine::Key;

// Turns by the pointer's horizontal movement while dragged, as the shop's model turner does.
struct Turner : engine::Component, engine::IDragHandler {
    // Gets one entry per OnDrag call, so its size tells how many frames counted as a drag.
    std::vector<float> axis;
    void OnDrag(engine::PointerEventData&) override { axis.push_back(Input::GetAxis("Mouse X")); }
};

struct KeyWatcher : engine::Component {
    int downs = 0;
    void Update() override {
        // If a key reported down for as long as it is held, three frames would add 3 here instead
        // of 1.
        if (Input::GetKeyDown(Key::N)) ++downs;
    }
};

struct UiInput : ::testing::Test, uitest::UiScene {};

TEST_F(UiInput, KeyDownLastsOneFrame) {
    KeyWatcher& w = e.CreateGameObject("w").AddComponent<KeyWatcher>();
    Input::InjectKey(Key::N);
    e.RunFrames(3);
    EXPECT_EQ(w.downs, 1);
    // No release follows, so the key stays held through all three frames, yet the count rises only
    // from 1 to 2.
    Input::InjectKeyDown(Key::N);
    e.RunFrames(3);
    EXPECT_EQ(w.downs, 2);
    EXPECT_TRUE(Input::GetKey(Key::N));  // still held
    EXPECT_EQ(engine::KeyFromName("n"), Key::N);
    EXPECT_EQ(engine::KeyFromName("Return"), Key::Enter);
    EXPECT_FALSE(engine::KeyFromName("nope"));
}

TEST_F(UiInput, DragSendsTheFramesHorizontalMovement) {
    // Spans x 240 to 840 and y 660 to 1260, so every pointer position below stays inside it.
    engine::RectTransform& area = Rect("model", root, {540.0f, 960.0f}, {600.0f, 600.0f});
    area.gameObject().AddComponent<engine::Image>();
    Turner& turner = area.gameObject().AddComponent<Turner>();
    Input::InjectPointerDown(400.0f, 960.0f);
    e.StepFixed();
    Input::InjectPointerMove(405.0f, 960.0f);  // under the drag threshold: not a drag yet
    e.StepFixed();
    EXPECT_TRUE(turner.axis.empty());
    // The axis counts from the last position, 405, and not from the press at 400: 25 units give
    // 2.5, where 30 would give 3.
    Input::InjectPointerMove(430.0f, 960.0f);
    e.StepFixed();
    Input::InjectPointerMove(440.0f, 990.0f);  // moves in one frame count together
    Input::InjectPointerMove(455.0f, 900.0f);
    e.StepFixed();
    // Released where the last move ended, so this frame adds no movement and no third entry.
    Input::InjectPointerUp(455.0f, 900.0f);
    e.StepFixed();
    ASSERT_EQ(turner.axis.size(), 2u);
    EXPECT_NEAR(turner.axis[0], 2.5f, 1e-4f);  // 25 units at the default sensitivity 0.1
    EXPECT_NEAR(turner.axis[1], 2.5f, 1e-4f);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);  // no movement in the last frame
}

TEST_F(UiInput, DraggingAListMovesItAndCancelsTheCardsClick) {
    engine::RectTransform& view = Rect("list", root, {540.0f, 960.0f}, {400.0f, 400.0f});
    view.gameObject().AddComponent<engine::Image>();
    view.gameObject().AddComponent<engine::RectMask2D>();
    engine::ScrollRect& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    engine::RectTransform& content = engine::CreateRect("content", view);
    // Anchored along the view's top edge with the pivot at its own top: the width follows the
    // view, an anchored y of 0 is the top of the list, and 1000 - 400 = 600 is the bottom.
    content.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.setPivot({0.5f, 1.0f});
    content.setSizeDelta({0.0f, 1000.0f});  // 1000 tall in a 400 view
    scroll.setContent(&content);
    int clicks = 0;
    for (int i = 0; i < 5; ++i) {
        // Centres run from 900 down to 100 above the content's lower edge. At 180 tall and 200
        // apart, the cards leave gaps of 20.
        engine::RectTransform& card =
            Rect("card" + std::to_string(i), content, {200.0f, 900.0f - 200.0f * i}, {380.0f, 180.0f});
        card.gameObject().AddComponent<engine::Image>();
        card.gameObject().AddComponent<engine::Button>().onClick += [&] { ++clicks; };
    }
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f, 1e-4f);  // at the top

    Input::InjectPointerDown(540.0f, 960.0f);
    e.StepFixed();
    Input::InjectPointerMove(540.0f, 1060.0f);
    e.StepFixed();
    Input::InjectPointerUp(540.0f, 1060.0f);
    e.StepFixed();
    EXPECT_EQ(clicks, 0);
    // The whole 100 units of pointer travel reach the content; nothing is taken off for the drag
    // threshold.
    EXPECT_NEAR(content.anchoredPosition().y, 100.0f, 1e-3f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1.0f - 100.0f / 600.0f, 1e-4f);

    // Press, move and release share one frame and must still act as a full drag. 100 + 1040 would
    // be 1140, which is held at 600.
    Input::InjectPointerDown(540.0f, 960.0f);
    Input::InjectPointerMove(540.0f, 2000.0f);  // far past the end: held at the bottom
    Input::InjectPointerUp(540.0f, 2000.0f);
    e.StepFixed();
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0.0f, 1e-4f);
    scroll.setVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(content.anchoredPosition().y, 0.0f, 1e-3f);

    // Back at the top, the content's lower edge is at 1160 - 1000 = 160, so the first card's
    // centre is at 160 + 900 = 1060.
    Input::Click(540.0f, 1060.0f);  // a plain tap on the first card clicks it
    e.StepFixed();
    EXPECT_EQ(clicks, 1);
}

struct UiInputField : UiInput {
    // These initialisers run in the order of declaration, after the base has made the canvas: the
    // box must come before the field and the texts that are placed on it.
    engine::RectTransform& box = Rect("inputName", root, {540.0f, 1200.0f}, {600.0f, 100.0f});
    engine::InputField& field = box.gameObject().AddComponent<engine::InputField>();
    engine::Text& shown = engine::CreateRect("Text", box).gameObject().AddComponent<engine::Text>();
    engine::Text& hint = engine::CreateRect("Placeholder", box).gameObject().AddComponent<engine::Text>("Your name");
    engine::Button& save = MakeButton("btnSaveName", {540.0f, 400.0f});
    std::vector<std::string> log;

    UiInputField() {
        box.gameObject().AddComponent<engine::Image>();
        field.setTextComponent(&shown);
        field.setPlaceholder(&hint);
        field.onEndEdit += [this](std::string s) { log.push_back("end:" + s); };
        save.onClick += [this] { log.push_back("save"); };
    }
    // Runs a frame too, so focus changes and callbacks are done when it returns.
    void Tap(glm::vec2 p) {
        Input::Click(p.x, p.y);
        e.StepFixed();
    }
};

TEST_F(UiInputField, ClickFocusesTypingEditsAndATapElsewhereEnds) {
    EXPECT_TRUE(hint.enabled());
    Input::InjectText("Zoë");  // not focused: ignored
    e.StepFixed();
    EXPECT_EQ(field.text(), "");
    Tap({540.0f, 1200.0f});
    EXPECT_TRUE(field.isFocused());
    Input::InjectText("Zoë 2x");
    // Text and keys of one frame apply in the order they were injected: the backspace removes the
    // x typed just before it.
    Input::InjectKey(Key::Backspace);
    e.StepFixed();
    EXPECT_EQ(field.text(), "Zoë 2");
    EXPECT_EQ(shown.text(), "Zoë 2");
    EXPECT_FALSE(hint.enabled());
    Tap({540.0f, 400.0f});  // the save button: the edit ends first, then the click
    EXPECT_FALSE(field.isFocused());
    EXPECT_EQ(log, (std::vector<std::string>{"end:Zoë 2", "save"}));
}

TEST_F(UiInputField, EnterEndsEscapePutsBackAndPressEndsTheEdit) {
    Tap({540.0f, 1200.0f});
    Input::InjectText("Ann");
    Input::InjectKey(Key::Enter);
    e.StepFixed();
    EXPECT_EQ(log, std::vector<std::string>{"end:Ann"});
    Tap({540.0f, 1200.0f});
    Input::InjectText("ie");
    // Escape restores the text from when this edit began, so "Annie" goes back to "Ann". It still
    // ends the edit, which logs the second "end:Ann".
    Input::InjectKey(Key::Escape);
    e.StepFixed();
    EXPECT_EQ(field.text(), "Ann");
    field.ActivateInputField();
    // One character of room is left after "Ann": the a fits and "bc" is dropped.
    field.setCharacterLimit(4);
    Input::InjectText("abc");
    e.StepFixed();
    EXPECT_EQ(field.text(), "Anna");
    // No frame runs after this, so Press itself must end the open edit before it calls the click
    // handler.
    EXPECT_TRUE(save.Press());
    EXPECT_EQ(log, (std::vector<std::string>{"end:Ann", "end:Ann", "end:Anna", "save"}));
}

}  // namespace
