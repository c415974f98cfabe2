// The automation driver against the DriverTest scene, in process: lines in, answers out.
#include "app/DriverFixture.h"
#include "persistence/content/ContentLoader.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/CanvasGroup.h"

namespace dressup {
namespace {

// Frames last 1/60 s, and the counts below follow from that together with the one frame that load
// runs.
TEST_F(DriverScene, LoadAndStepAnswerSceneTimeAndFrame) {
    const DriverJson loaded = RunOk("load DriverTest");
    EXPECT_EQ(loaded.begin().key(), "ok");
    EXPECT_EQ(loaded["scene"], "DriverTest");
    EXPECT_EQ(loaded["frame"], 1);  // load runs the first frame, so every Start has run

    const DriverJson stepped = RunOk("step 0.5");
    // 0.5 s is 30 frames, added to the one from load: 1 + 30 = 31, hence the time of 31/60 s.
    EXPECT_EQ(stepped["frame"], 31);
    EXPECT_NEAR(stepped["time"].get<double>(), 31.0 / 60.0, 1e-6);

    const DriverJson framed = RunOk("frames 3");
    EXPECT_EQ(framed["frame"], 34);
    EXPECT_EQ(RunOk("scene")["frame"], 34);

    // A reload starts the scene's clock again; the engine's frame count goes on.
    const int index = engine.sceneManager().registry().Find("DriverTest")->buildIndex;
    const DriverJson reloaded = RunOk("load " + std::to_string(index));  // by build index
    EXPECT_EQ(reloaded["scene"], "DriverTest");
    // One frame's worth of time again, although 34 frames had been counted before the reload.
    EXPECT_NEAR(reloaded["time"].get<double>(), 1.0 / 60.0, 1e-6);
}

TEST_F(DriverScene, GetAnswersStateOfActiveAndInactiveObjects) {
    RunOk("load DriverTest");
    const DriverJson ok = RunOk("get btnOk");
    EXPECT_EQ(ok["name"], "btnOk");
    EXPECT_EQ(ok["path"], "Canvas/btnOk");
    EXPECT_EQ(ok["active"], true);
    EXPECT_EQ(ok["activeInHierarchy"], true);
    EXPECT_EQ(ok["position"].size(), 3u);  // world position; UI elements are placed by their canvas

    const DriverJson hidden = RunOk("get Canvas/hidden");
    EXPECT_EQ(hidden["active"], false);
    EXPECT_EQ(hidden["activeInHierarchy"], false);

    // Left, lower edge, width and height in canvas units. The centre is 340 + 200 = 540 and 685 +
    // 75 = 760, the point the tap test aims at.
    EXPECT_EQ(ok["rect"], DriverJson::parse("[340.0,685.0,400.0,150.0]"));
    EXPECT_EQ(ok["sprite"], "button");

    EXPECT_EQ(RunOk("get label")["text"], "Ready");
    const DriverJson bar = RunOk("get fillBar");
    EXPECT_EQ(bar["fill"], 0.5);
    EXPECT_EQ(bar["sprite"], "bar");
    // The bar's own alpha, before a group is added. With the group at 0.5 the answer becomes 0.8 *
    // 0.5 = 0.4.
    EXPECT_EQ(bar["alpha"], 0.8);
    // What a person sees: a canvas group fading the whole canvas multiplies in.
    engine.Find("Canvas")->AddComponent<engine::CanvasGroup>().setAlpha(0.5f);
    EXPECT_EQ(RunOk("get fillBar")["alpha"], 0.4);
    EXPECT_EQ(RunOk("get Canvas")["alpha"], 0.5);
    EXPECT_FALSE(RunOk("get Timer").contains("alpha"));  // not a UI element

    const DriverJson missing = Run("get nowhere");
    EXPECT_EQ(missing["ok"], false);
    // The error repeats the name that was asked for, so a failed script shows which lookup went
    // wrong.
    EXPECT_NE(missing["error"].get<std::string>().find("nowhere"), std::string::npos);
}

TEST_F(DriverScene, PressRunsTheButtonAtOnceAndRefusesWithTheReason) {
    RunOk("load DriverTest");
    // Collects log lines from here on; the counts below are running totals over the whole test,
    // not per command.
    engine::LogCapture log;
    const DriverJson pressed = RunOk("press Canvas/btnOk");
    EXPECT_EQ(pressed["pressed"], "btnOk");
    EXPECT_EQ(pressed["frame"], 1);  // nothing stepped: the handlers ran before the answer
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "btnOk pressed"), 1);

    struct Case {
        const char* line;
        const char* error;
    };
    const Case refused[] = {
        {"press hidden", "hidden"},
        {"press Canvas/nothing", "no object"},
        {"press label", "has no button"},
        {"press btnOff", "not interactable"},
        {"press", "usage"},
    };
    // Each refusal has to carry its own reason: a bare failure, or the reason of another case,
    // does not pass.
    for (const Case& c : refused) {
        const DriverJson a = Run(c.line);
        EXPECT_EQ(a["ok"], false) << c.line;
        EXPECT_NE(a.value("error", "").find(c.error), std::string::npos) << c.line << " -> " << a.dump();
    }
    // Still the one press from the start, so none of the refused commands reached the handler.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "btnOk pressed"), 1);
    // The state answer gives the reason in advance, so a script can learn that a press would be
    // refused without trying it.
    EXPECT_EQ(RunOk("get btnOff")["button"],
              DriverJson::parse(R"({"interactable":false,"reason":"it is not interactable"})"));

    // A canvas group that turns input off refuses the press too, with its reason.
    engine.Find("Canvas")->AddComponent<engine::CanvasGroup>().interactable = false;
    // The button itself is unchanged and worked above; only the group on its parent blocks it now.
    EXPECT_EQ(Run("press btnOk")["ok"], false);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "btnOk pressed"), 1);
}

TEST_F(DriverScene, TapDragAndKeyAreDeliveredInTheNextFrames) {
    RunOk("load DriverTest");
    engine::LogCapture log;
    const DriverJson tap = RunOk("tap 540 760");  // the centre of btnOk
    EXPECT_EQ(tap["hit"], "btnOk");
    // Load ended on frame 1 and the tap stepped one more to deliver the input. The press command,
    // by contrast, answers without stepping.
    EXPECT_EQ(tap["frame"], 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "btnOk pressed"), 1);

    // A tap that meets nothing is still a successful command; the null hit is what tells the
    // script that it missed.
    EXPECT_TRUE(RunOk("tap 540 1800")["hit"].is_null());
    EXPECT_TRUE(RunOk("tap -50 99999")["hit"].is_null());  // off the canvas
    EXPECT_EQ(RunOk("tap 800 760")["hit"], "btnOff");      // taken, but does nothing
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "btnOk pressed"), 1);

    // The drag starts at the centre of the element and moves only sideways: x goes from 540 to 540
    // - 300 = 240 while y stays 150.
    const DriverJson drag = RunOk("drag dragArea -300");
    EXPECT_EQ(drag["from"], DriverJson::parse("[540.0,150.0]"));
    EXPECT_EQ(drag["to"], DriverJson::parse("[240.0,150.0]"));
    EXPECT_TRUE(log.Contains("dragArea dragged by -300"));
    EXPECT_EQ(Run("drag Timer 10")["ok"], false);  // not a UI element
    EXPECT_EQ(Run("drag hidden 10")["ok"], false);

    const DriverJson key = RunOk("key esc");
    // The short name is accepted as input, but the answer gives the full key name.
    EXPECT_EQ(key["key"], "Escape");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Escape pressed"), 1);
    RunOk("frames 2");
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "Escape pressed"), 1);  // down in one frame only
    // Covers a missing, unknown or surplus key word, and coordinates that are not finite numbers.
    for (const char* line : {"key", "key nope", "key a b", "tap x 1", "tap 1 inf"})
        EXPECT_EQ(Run(line)["ok"], false) << line;
}

// The object appears about one second into the scene, so the same command is tried with a limit
// that ends before that moment and one that reaches past it.
TEST_F(DriverScene, WaitActiveSucceedsAfterTheRevealAndTimesOutBeforeIt) {
    RunOk("load DriverTest");
    // Gives up at about 1/60 + 0.5 = 0.52 s of scene time, well before the reveal.
    const DriverJson early = Run("wait-active lateObject 0.5");
    EXPECT_EQ(early["ok"], false);
    EXPECT_NE(early["error"].get<std::string>().find("still inactive"), std::string::npos) << early.dump();

    // The failed wait has already used half a second, and this one carries on from there. Its
    // limit counts from the call, so it could run to about 2.5 s.
    const DriverJson shown = RunOk("wait-active lateObject 2");
    const double t = shown["time"].get<double>();
    EXPECT_GE(t, 1.0);
    // Allows three frames after the one second mark, so the wait must stop soon after the reveal
    // instead of using up its limit.
    EXPECT_LT(t, 1.0 + 3.0 / 60.0);
    EXPECT_EQ(RunOk("get lateObject")["position"], DriverJson::parse("[1.0,2.0,3.0]"));

    // Already active: answers without stepping.
    const long long frame = shown["frame"].get<long long>();
    EXPECT_EQ(RunOk("wait-active lateObject 1")["frame"], frame);
    // A name that matches no object ends in a failure as well, not in a success or an endless
    // wait.
    EXPECT_EQ(Run("wait-active ghost 0.1")["ok"], false);
}

TEST_F(DriverScene, WaitLogMatchesTextWithSpacesAndTimesOut) {
    RunOk("load DriverTest");
    // The last word is the limit and everything before it is the text: "lateObject shown" is
    // awaited for at most 2 seconds.
    const DriverJson found = RunOk("wait-log lateObject shown 2");
    EXPECT_EQ(found["line"], "lateObject shown");
    EXPECT_GE(found["time"].get<double>(), 1.0);

    // Empties the recent lines. The next wait would otherwise be able to match the line that has
    // already been found.
    RunOk("log clear");
    EXPECT_EQ(RunOk("log")["lines"].size(), 0u);
    EXPECT_EQ(Run("wait-log \"lateObject shown\" 0.2")["ok"], false);  // cleared, and shown only once

    engine::Log::Info("one");
    engine::Log::Warning("two");
    // The number limits the answer to the newest lines: of "one" and "two" only the second comes
    // back.
    const DriverJson last = RunOk("log 1");
    ASSERT_EQ(last["lines"].size(), 1u);
    EXPECT_EQ(last["lines"][0]["level"], "warning");
    EXPECT_EQ(last["lines"][0]["text"], "two");
}

// Positions in the lists are checked, so adding or reordering objects in the DriverTest scene
// means changing the numbers here too.
TEST_F(DriverScene, TreeListsRootsChildrenAndComponents) {
    RunOk("load DriverTest");
    const DriverJson tree = RunOk("tree");
    const DriverJson& roots = tree["objects"];
    // Fatal, as is the check on the children below, because the lines after them index into the
    // lists.
    ASSERT_EQ(roots.size(), 5u);
    EXPECT_EQ(roots[0]["name"], "Canvas");
    ASSERT_EQ(roots[0]["children"].size(), 6u);
    EXPECT_EQ(roots[0]["children"][0]["components"], DriverJson::parse(R"(["RectTransform","Image","Button"])"));
    EXPECT_EQ(roots[0]["children"][3]["name"], "hidden");
    // Inactive objects stay in the tree and are marked, so a script can find something that has
    // yet to be shown.
    EXPECT_EQ(roots[0]["children"][3]["active"], false);
    // Only the behaviour is named for this root, while a UI element's list starts with its
    // RectTransform.
    EXPECT_EQ(roots[2]["components"], DriverJson::parse(R"(["DriverTestTimer"])"));
}

// One driver takes all the faulty lines in turn, so a line that left it in a bad state would show
// in the commands that follow.
TEST_F(DriverScene, BadCommandsAnswerAnErrorAndTheDriverGoesOn) {
    RunOk("load DriverTest");
    const char* bad[] = {
        "bogus",                   // unknown command
        "load",                    // missing scene
        "load Nowhere",            // unknown scene
        "step",                    // missing seconds
        "step abc",                // not a number
        "step -1",                 // negative
        "step 1e9",                // beyond the limit
        "step nan",                // not finite
        "frames 1.5",              // not whole
        "frames -2",               // negative
        "wait-active lateObject",  // missing seconds
        "wait-log 2",              // missing text
        "get",                     // missing name
        "log 1 2",                 // too many words
        "tap 10",                  // missing y
        "press hidden",            // hidden
    };
    for (const char* line : bad) {
        const DriverJson a = Run(line);
        EXPECT_EQ(a["ok"], false) << line;
        EXPECT_TRUE(a["error"].is_string() && !a["error"].get<std::string>().empty()) << line;
        // Just ok and error: a failed command must not mix part of a normal answer into its reply.
        EXPECT_EQ(a.size(), 2u) << line << " -> " << a.dump();
    }
    const DriverJson after = RunOk("scene");
    EXPECT_EQ(after["frame"], 1);  // no bad command stepped a frame
    EXPECT_FALSE(driver.quitRequested());
    RunOk("quit");
    // The quit command only raises this flag; the driver object stays usable, and ending the loop
    // is left to whoever feeds it lines.
    EXPECT_TRUE(driver.quitRequested());
}

TEST_F(DriverScene, ExtensionsAddStateFieldsPerSceneAndGetFieldsPerComponent) {
    // The empty scene name makes this provider apply everywhere, even before a scene is loaded.
    // The next one is tied to DriverTest and adds its field only there.
    driver.extensions().AddStateProvider("everywhere", "", [](DriverJson& s) { s["build"] = "test"; });
    driver.extensions().AddStateProvider("test-only", "DriverTest", [](DriverJson& s) { s["phase"] = "wait"; });
    // Registered for the base class, so it also applies to derived components such as
    // DriverTestTimer.
    driver.extensions().AddComponentFields<engine::Component>(
        "components", [](const engine::Component& c, DriverJson& out) { out["first"] = ComponentTypeName(c); });

    // No scene has been loaded at this point, which separates the provider for every scene from
    // the one bound to a scene.
    const DriverJson empty = RunOk("state");
    EXPECT_EQ(empty["build"], "test");
    EXPECT_FALSE(empty.contains("phase"));

    RunOk("load DriverTest");
    const DriverJson state = RunOk("state");
    EXPECT_EQ(state["scene"], "DriverTest");
    EXPECT_EQ(state["phase"], "wait");
    EXPECT_EQ(RunOk("get Timer")["first"], "DriverTestTimer");
    EXPECT_FALSE(RunOk("get lateObject").contains("first"));  // no component: no field

    // An exception from a provider must come back as an error answer that names the provider, not
    // escape from Execute and end the run.
    driver.extensions().AddStateProvider("test-only", "DriverTest",
                                         [](DriverJson&) { throw std::runtime_error("broken"); });
    const DriverJson failed = Run("state");
    EXPECT_EQ(failed["ok"], false);
    EXPECT_NE(failed["error"].get<std::string>().find("test-only"), std::string::npos);

    // The handler returns only its own field; the driver puts ok in front, as the check on the
    // first key shows.
    driver.extensions().AddCommand("echo", "echo TEXT", [](Driver&, const DriverCommandLine& c) {
        return DriverJson{{"text", c.Rest(0)}};
    });
    const DriverJson echoed = RunOk("echo  two  words ");
    EXPECT_EQ(echoed.begin().key(), "ok");
    // Spaces around the text are dropped and the two between the words are kept.
    EXPECT_EQ(echoed["text"], "two  words");
}

TEST_F(DriverScene, GetAnswersAnimatorParticleAndAudioState) {
    RunOk("load DriverTest");
    // The normalized time is 1/60 rounded to four places: the animator has advanced by the single
    // frame that load ran.
    EXPECT_EQ(RunOk("get figure")["animator"],
              DriverJson::parse(R"({"state":"Idle","normalizedTime":0.0167,"inTransition":false,
                                    "parameters":{"walk":false,"speed":0.0}})"));
    // Setting the parameter does not switch the state by itself; the transition is taken in the
    // frame stepped next.
    engine.Find("figure")->GetComponent<engine::Animator>()->SetBool("walk", true);
    RunOk("frames 1");
    const DriverJson walking = RunOk("get figure")["animator"];
    EXPECT_EQ(walking["state"], "Walk");
    EXPECT_EQ(walking["parameters"]["walk"], true);

    const DriverJson sparkle = RunOk("get sparkle");
    EXPECT_EQ(sparkle["particles"]["playing"], true);
    EXPECT_EQ(sparkle["particles"]["count"], 5);
    // Long enough for the five particles to expire and the effect to stop, so both fields change
    // together.
    RunOk("step 1");
    EXPECT_EQ(RunOk("get sparkle")["particles"], DriverJson::parse(R"({"playing":false,"count":0})"));
    EXPECT_FALSE(RunOk("get lateObject").contains("particles"));

    // The clip lasts 0.5 s and does not loop, so the one second step further down outlasts it and
    // playing turns false.
    engine::AudioClip& clip = engine.system<engine::AudioClipLibrary>().Register("Click", 0.5f);
    auto& source = engine.Find("Timer")->AddComponent<engine::AudioSource>(engine::Ref<engine::AudioClip>(clip));
    source.Play();
    EXPECT_EQ(RunOk("get Timer")["audio"],
              DriverJson::parse(R"({"playing":true,"clip":"Click","volume":1.0,"loop":false})"));
    RunOk("step 1");
    EXPECT_EQ(RunOk("get Timer")["audio"]["playing"], false);
}

TEST_F(DriverScene, StateAnswersTheInstalledContentCounts) {
    // Content is shared by the whole process, so it is cleared first; otherwise a test that ran
    // earlier could decide whether the answer is null.
    content::ResetContent();
    EXPECT_TRUE(RunOk("state")["content"].is_null());
    content::LoadResult loaded = content::LoadContent(content::FindContentDir());
    // Fatal, because the content is moved out of the result on the next line and everything after
    // depends on it.
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    // Keeps the content installed while this object lives, so it has to stay in scope until the
    // last check. The result it was moved from is not to be read again.
    const content::ScopedContent installed(std::move(loaded.content));
    RunOk("load DriverTest");
    const DriverJson state = RunOk("state");
    EXPECT_EQ(state["content"], installed->Counts());
    EXPECT_GT(state["content"]["levels"].get<int>(), 0);
}

// The uneven spaces are deliberate: joining the split words with single spaces again would fail
// these checks.
TEST(DriverCommandLine, RestAndMiddleKeepInnerSpaces) {
    const DriverCommandLine c = DriverCommandLine::Parse("  wait-log  a  b   3 ");
    // Arguments are counted without the command word: a, b and 3 make three, while words[0] is
    // still the command.
    ASSERT_EQ(c.argc(), 3u);
    EXPECT_EQ(c.words[0], "wait-log");
    EXPECT_EQ(c.Rest(0), "a  b   3");
    // The first number is the argument to start at, the second how many to leave off the end.
    // Starting at a and dropping 3 leaves "a  b", which is how a text followed by a time limit is
    // taken apart.
    EXPECT_EQ(c.Middle(0, 1), "a  b");
    // Starts at the last argument and drops that same one, so nothing is left; the result is
    // empty, not an error.
    EXPECT_EQ(c.Middle(2, 1), "");
    // One past the last argument is allowed and gives an empty text.
    EXPECT_EQ(c.Rest(3), "");
    // Blank lines and notes are not commands, and leading spaces do not change what a line counts
    // as.
    EXPECT_FALSE(Driver::IsCommand("   "));
    EXPECT_FALSE(Driver::IsCommand("  # a note"));
    EXPECT_TRUE(Driver::IsCommand(" scene"));
}

}  // namespace
}  // namespace dressup
