/*
 * Drives an Animator through a small state machine in steps of a quarter second and checks states,
 * blends, events and warnings after exact amounts of time. The fixture builds one figure with an
 * animator and an event sink; a test sets parameters or plays a state, steps the engine, and then
 * reads the result. Parameter changes act on transitions only when the engine steps, whereas Play
 * and CrossFade take effect at once. Two tests swap in a controller of their own, and the last one
 * gives a faulty controller to a separate figure.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"

using namespace engine;

namespace {

// A component that counts the animation events it receives.
class EventSink : public Component {
public:
    int hits = 0;
    // The animator's normalized time as read inside the callback, one entry for each event
    // received.
    std::vector<float> times;
};

// A runner-like machine: Idle <-> Run on a bool, a one-shot attack on a trigger from any
// state that returns to Idle at its end, a looping run whose speed follows "time".
AnimatorControllerHandle RunnerController() {
    // All states last 1 s, so at speed 1 normalized time and seconds are the same number, which
    // the expected values below rely on.
    auto c = std::make_shared<AnimatorController>("Runner");
    c->AddBool("runDefault").AddFloat("time", 1.0f).AddTrigger("Attack").AddInt("pose");
    c->AddState({.name = "Idle", .length = 1.0f, .loop = true});
    // Run loops, so its event comes round at 0.5, 1.5, 2.5 and so on, while the event of Attack
    // comes once per entry.
    c->AddState({.name = "Run", .length = 1.0f, .loop = true, .speedParameter = "time",
                 .events = {{.normalizedTime = 0.5f, .function = "Step"}}});
    c->AddState({.name = "Attack", .length = 1.0f, .events = {{.normalizedTime = 0.5f, .function = "HitPunch"}}});
    c->AddTransition({.from = "Idle", .to = "Run", .conditions = {AnimatorCondition::If("runDefault")}});
    c->AddTransition({.from = "Run", .to = "Idle", .conditions = {AnimatorCondition::IfNot("runDefault")}});
    c->AddTransition({.from = AnyState, .to = "Attack", .conditions = {AnimatorCondition::If("Attack")}});
    // Has no condition: reaching the end of Attack is enough. The blend of 0.5 s takes two fixed
    // steps.
    c->AddTransition({.from = "Attack", .to = "Idle", .exitTime = 1.0f, .duration = 0.5f});
    return c;
}

// Members are initialised in the order they are declared, so the engine has to stay first: the
// references below point to objects it creates.
struct AnimatorFixture : ::testing::Test {
    Engine engine;
    GameObject& figure = engine.CreateGameObject("figure");
    Animator& anim = figure.AddComponent<Animator>(RunnerController());
    EventSink& sink = figure.AddComponent<EventSink>();

    // A quarter has an exact binary form, so sums of steps land exactly on points such as 0.5 and
    // 1.0 and no event or exit time is missed by rounding.
    AnimatorFixture() { engine.setFixedDeltaTime(0.25); }
    void Listen(const std::string& function) {
        // The sink is registered as the receiver. All functions listened to share one counter, so
        // a test that follows several must reset hits between its phases.
        anim.AddEventListener(function, sink, [this](const AnimationEvent&) {
            ++sink.hits;
            sink.times.push_back(anim.normalizedTime());
        });
    }
};

}  // namespace

TEST_F(AnimatorFixture, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(anim.GetFloat("time"), 1.0f);
    EXPECT_FALSE(anim.GetBool("runDefault"));
    EXPECT_FALSE(anim.IsInTransition());
}

TEST_F(AnimatorFixture, TriggerFiresOneTransitionAndIsUsedUp) {
    anim.SetTrigger("Attack");
    EXPECT_TRUE(anim.IsTriggerSet("Attack"));
    // The step that takes the transition also advances the new state, so Attack stands at 0.25
    // afterwards. Three more steps bring it to 1.0, and the fourth starts the blend to Idle.
    engine.StepFixed();
    EXPECT_EQ(anim.currentStateName(), "Attack");
    EXPECT_FALSE(anim.IsTriggerSet("Attack"));
    // The attack plays once through, blends back to Idle and does not start again.
    engine.RunSeconds(1.0);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_TRUE(anim.IsInTransition());
    EXPECT_EQ(anim.previousStateName(), "Attack");
    engine.RunSeconds(2.0);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_FALSE(anim.IsInTransition());
}

TEST_F(AnimatorFixture, AnyStateTriggerDoesNotRestartItsOwnStateEveryFrame) {
    anim.SetTrigger("Attack");
    engine.StepFixed();
    ASSERT_EQ(anim.currentStateName(), "Attack");
    // Fired again while attacking (the finishing step fires every frame): the state goes on,
    // and the trigger waits, unused, until a transition can take it.
    anim.SetTrigger("Attack");
    engine.StepFixed();
    EXPECT_EQ(anim.currentStateName(), "Attack");
    // Two steps of 0.25. Had the second trigger restarted the state, this would read 0.25.
    EXPECT_FLOAT_EQ(anim.timeInState(), 0.5f);
    EXPECT_TRUE(anim.IsTriggerSet("Attack"));
    anim.ResetTrigger("Attack");
    EXPECT_FALSE(anim.IsTriggerSet("Attack"));
}

TEST_F(AnimatorFixture, BlendReportsBothStatesAndTheWeight) {
    anim.SetTrigger("Attack");
    engine.RunSeconds(1.25);  // enter, then one full pass: the exit transition starts
    ASSERT_TRUE(anim.IsInTransition());
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_EQ(anim.previousStateName(), "Attack");
    // Four steps play Attack to its end; the fifth starts the blend and already counts towards it,
    // giving 0.25 / 0.5 = 0.5.
    EXPECT_FLOAT_EQ(anim.blendWeight(), 0.5f);  // 0.25 s into a 0.5 s blend
    engine.StepFixed();
    EXPECT_FALSE(anim.IsInTransition());
    EXPECT_FLOAT_EQ(anim.blendWeight(), 1.0f);
    EXPECT_EQ(anim.previousStateName(), "");
}

TEST_F(AnimatorFixture, EventFiresOncePerPass) {
    Listen("HitPunch");
    Listen("Step");
    anim.SetTrigger("Attack");
    engine.RunSeconds(3.0);
    EXPECT_EQ(sink.hits, 1) << "a state that does not loop fires its event once";

    // Both functions count into hits, so the punch is cleared before the steps are counted.
    sink.hits = 0;
    anim.SetBool("runDefault", true);
    engine.StepFixed();
    ASSERT_EQ(anim.currentStateName(), "Run");
    engine.RunSeconds(2.75);  // 3 s in Run: passes at 0.5, 1.5, 2.5
    EXPECT_EQ(sink.hits, 3);

    // One long frame crossing two event points fires both.
    engine.Step(2.0);
    EXPECT_EQ(sink.hits, 5);
}

TEST_F(AnimatorFixture, EventAtTheEntryPointFiresOnTheFirstAdvance) {
    auto c = std::make_shared<AnimatorController>("Entry");
    c->AddState({.name = "Pose", .length = 1.0f, .events = {{.normalizedTime = 0.0f, .function = "Enter"}}});
    anim.setController(c);
    // Registered after the controller is swapped, by function name. The second step below shows
    // that the event at 0 does not fire again within the same pass.
    Listen("Enter");
    engine.StepFixed();
    engine.StepFixed();
    EXPECT_EQ(sink.hits, 1);
    anim.Play("Pose", 0.0f);  // restart: a new pass
    engine.StepFixed();
    EXPECT_EQ(sink.hits, 2);
}

TEST_F(AnimatorFixture, SpeedParameterScalesStateTime) {
    struct Case {
        float time;
        float expected;  // normalized time after 1 s of Run
    };
    for (const Case& k : {Case{1.0f, 1.0f}, Case{2.0f, 2.0f}, Case{0.5f, 0.5f}, Case{0.0f, 0.0f}}) {
        // The explicit start time restarts Run even when it is already playing, so no case
        // inherits the time of the one before.
        anim.Play("Run", 0.0f);
        anim.SetFloat("time", k.time);
        // Has to be set before the engine steps, or the transition from Run back to Idle would be
        // taken.
        anim.SetBool("runDefault", true);
        engine.RunSeconds(1.0);
        EXPECT_FLOAT_EQ(anim.normalizedTime(), k.expected) << "time = " << k.time;
    }
    // The factors multiply: 0.5 times 2.0 gives normal speed, so 1 s is one pass.
    anim.speed = 0.5f;  // the animator's own multiplier stacks
    anim.SetFloat("time", 2.0f);
    anim.Play("Run", 0.0f);
    engine.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 1.0f);
}

TEST_F(AnimatorFixture, UnknownNamesWarnOncePerNameAndChangeNothing) {
    // Has to exist before the first faulty call, since each name warns only once.
    LogCapture log;
    anim.SetBool("nope", true);
    anim.SetBool("nope", true);
    anim.SetTrigger("alsoNope");
    EXPECT_FALSE(anim.GetBool("nope"));
    anim.SetFloat("runDefault", 3.0f);  // a bool, not a float
    anim.Play("win1");
    anim.Play("win1");
    engine.StepFixed();
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"nope\" does not exist"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "\"alsoNope\" does not exist"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "which is a bool, not a float"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "state \"win1\" does not exist"), 1);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_FALSE(anim.GetBool("runDefault"));
}

TEST_F(AnimatorFixture, AnEventWithoutReceiverWarnsOnce) {
    LogCapture log;
    anim.SetBool("runDefault", true);
    // Run passes its event three times in this span with nobody listening, yet one warning is
    // expected.
    engine.RunSeconds(3.0);
    EXPECT_EQ(log.Count(LogLevel::Warning, "animation event \"Step\" has no receiver"), 1);
}

TEST_F(AnimatorFixture, PlayGoesOnWithTheCurrentStateUnlessGivenATime) {
    anim.SetBool("runDefault", true);
    anim.Play("Run");
    engine.RunSeconds(0.5);
    anim.Play("Run");
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.5f);
    // Jumps without a step of the engine, so the new time can be read straight away.
    anim.Play("Run", 0.25f);
    EXPECT_FLOAT_EQ(anim.normalizedTime(), 0.25f);
    anim.CrossFade("Idle", 0.5f);
    EXPECT_TRUE(anim.IsInTransition());
    EXPECT_EQ(anim.previousStateName(), "Run");
}

TEST_F(AnimatorFixture, ExitTimeOnALoopWaitsForThatPointOfAPass) {
    auto c = std::make_shared<AnimatorController>("Loop");
    c->AddBool("leave");
    c->AddState({.name = "Swing", .length = 1.0f, .loop = true});
    c->AddState({.name = "Rest", .length = 1.0f, .loop = true});
    c->AddTransition({.from = "Swing", .to = "Rest", .conditions = {AnimatorCondition::If("leave")}, .exitTime = 0.75f});
    anim.setController(c);
    engine.RunSeconds(1.0);  // at the start of the second pass
    anim.SetBool("leave", true);
    // By now 0.75 has long gone by in absolute terms. Staying in Swing shows that the exit time is
    // a point within the current pass, here 1.75, and not a threshold crossed once.
    engine.RunSeconds(0.5);  // 1.5: not yet
    EXPECT_EQ(anim.currentStateName(), "Swing");
    engine.RunSeconds(0.5);  // 1.75 reached: leaves on the next frame
    engine.StepFixed();
    EXPECT_EQ(anim.currentStateName(), "Rest");
}

TEST_F(AnimatorFixture, DisabledAnimatorStandsStillAndStartsOverWhenEnabled) {
    anim.SetBool("runDefault", true);
    anim.Play("Run");
    anim.SetFloat("time", 2.0f);
    engine.StepFixed();
    anim.setEnabled(false);
    // At double speed a single step has moved Run to 0.5, so the held value differs from a fresh
    // start.
    const float held = anim.normalizedTime();
    engine.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(anim.normalizedTime(), held);
    // Enabling drops both the state and every parameter back to the defaults, so a caller has to
    // set them again.
    anim.setEnabled(true);
    EXPECT_EQ(anim.currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(anim.GetFloat("time"), 1.0f);
    EXPECT_FALSE(anim.GetBool("runDefault"));
}

TEST_F(AnimatorFixture, CallbackMayDestroyTheFigure) {
    // The listener runs while the animator is advancing and destroys that very animator.
    // Afterwards figure, anim and sink refer to nothing, so only the engine may be used.
    anim.AddEventListener("HitPunch", sink, [this] { engine.Destroy(figure); });
    anim.SetTrigger("Attack");
    engine.RunSeconds(1.0);
    EXPECT_EQ(engine.Find("figure"), nullptr);
    engine.RunSeconds(0.5);  // nothing left to advance
}

TEST(AnimatorController, FaultsAreReportedAndBrokenTransitionsSkipped) {
    Engine engine;
    auto c = std::make_shared<AnimatorController>("Broken");
    c->AddBool("go").AddFloat("f");
    c->AddState({.name = "A"});
    // "go" is declared as a bool, which makes it unfit as a speed.
    c->AddState({.name = "B", .speedParameter = "go"});
    c->AddTransition({.from = "A", .to = "Nowhere", .conditions = {AnimatorCondition::If("go")}});
    c->AddTransition({.from = "A", .to = "B"});
    c->AddTransition({.from = "A", .to = "B", .conditions = {AnimatorCondition::If("f")}});
    const auto faults = c->Validate();
    // An assertion, since the lines below index four entries. Faults of states come before those
    // of transitions, and transitions follow in the order they were added.
    ASSERT_EQ(faults.size(), 4u);
    EXPECT_NE(faults[0].find("state \"B\": speed parameter \"go\" must be a declared float"), std::string::npos);
    EXPECT_NE(faults[1].find("transition 0 (A -> Nowhere): unknown destination state"), std::string::npos);
    EXPECT_NE(faults[2].find("needs a condition or an exit time"), std::string::npos);
    EXPECT_NE(faults[3].find("does not fit the float parameter \"f\""), std::string::npos);

    LogCapture log;
    Animator& a = engine.CreateGameObject("x").AddComponent<Animator>(c);
    EXPECT_EQ(log.Count(LogLevel::Error, "animator controller \"Broken\""), 4);
    // Fulfils the condition of transition 0, so only its unknown destination keeps the animator in
    // A.
    a.SetBool("go", true);
    engine.RunFrames(3);
    EXPECT_EQ(a.currentStateName(), "A");
}
