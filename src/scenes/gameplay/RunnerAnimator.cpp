/*
 * Builds two animation state machines as plain data: the full one for the runners and a small one
 * for finisher previews. Build declares the parameters, then the states, then the transitions that
 * link them by name. Each finishing attack uses one string both as its trigger and as its state
 * name, and its state carries an event picked by finishing-move id. RunnerTemplates.cpp registers
 * listeners under those same event names, so the two places must change together.
 */
#include "scenes/gameplay/RunnerAnimator.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "persistence/content/Looks.h"

#include "scenes/gameplay/GamePlayConfig.h"

namespace dressup::gameplay {

namespace {
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::AnyState;

// The hit event each finishing attack's state raises, by finishing-move id (the triggers
// and states are content::kFinishingAttacks').
constexpr std::array<const char*, content::kFinishingAttackCount> kHitEvents{
    "PlayHopeAttackVfx", "PlayKickAttackVfx",   "PlayNagicAttackVfx",
    "PlayBoxingPunchVfx", "PlayHammerAttackVfx", "PlayShootBoxingVfx"};

struct Attack {
    std::string trigger;
    const char* hit;
};
// Pairs trigger i with hit event i, so kHitEvents has to stay in the order of
// content::kFinishingAttacks.
std::vector<Attack> Attacks() {
    std::vector<Attack> out;
    for (int i = 0; i < content::kFinishingAttackCount; ++i)
        out.push_back({std::string(content::kFinishingAttacks[i].trigger), kHitEvents[static_cast<std::size_t>(i)]});
    return out;
}

std::shared_ptr<AnimatorController> Build() {
    const std::vector<Attack> attacks = Attacks();
    auto c = std::make_shared<AnimatorController>("Runner");
    // "time" scales the speed of Run and starts at 1, so the cycle plays at its normal pace until
    // something sets it.
    c->AddBool("runDefault").AddFloat("time", 1.0f).AddTrigger("Grading").AddBool("final_idle");
    c->AddTrigger("PoseOne").AddTrigger("PoseTwo").AddTrigger("walkToOpponent").AddTrigger("Cry");
    c->AddTrigger("NpcWin").AddBool("get_kick");
    for (const Attack& a : attacks) c->AddTrigger(a.trigger);

    c->AddState({.name = "Idle", .length = kIdleCycle, .loop = true});
    c->AddState({.name = "Run", .length = kRunCycle, .loop = true, .speedParameter = "time"});
    c->AddState({.name = "FinalIdle", .length = kIdleCycle, .loop = true});
    c->AddState({.name = "Grading", .length = kPoseLength});
    c->AddState({.name = "PoseOne", .length = kPoseLength});
    c->AddState({.name = "PoseTwo", .length = kPoseLength});
    // Loops with no exit of its own: only an any-state transition, such as an attack trigger, ends
    // the walk.
    c->AddState({.name = "WalkToOpponent", .length = kRunCycle, .loop = true});
    for (const Attack& a : attacks) {
        AnimatorState s{.name = a.trigger, .length = kAttackLength};
        // normalizedTime is a fraction of the state's length, so changing kAttackLength also
        // shifts the impact in seconds.
        s.events.push_back({.normalizedTime = kHitMoment, .function = a.hit});
        c->AddState(std::move(s));
    }
    c->AddState({.name = "Cry", .length = kIdleCycle, .loop = true});
    c->AddState({.name = "NpcWin", .length = kPoseLength, .loop = true});
    // GetKick, like Cry and NpcWin above, has no exit of its own, so the runner stays in it until
    // an any-state transition fires.
    c->AddState({.name = "GetKick", .length = 1.0f});
    c->defaultState = "Idle";

    c->AddTransition({.from = "Idle", .to = "Run", .conditions = {AnimatorCondition::If("runDefault")}, .duration = kBlend});
    c->AddTransition({.from = "Run", .to = "Idle", .conditions = {AnimatorCondition::IfNot("runDefault")}, .duration = kBlend});
    // FinalIdle is one-way: no transition leads from it back to Idle or Run, so clearing
    // "final_idle" does not restart the running.
    for (const char* from : {"Run", "Idle"})
        c->AddTransition({.from = from, .to = "FinalIdle", .conditions = {AnimatorCondition::If("final_idle")}, .duration = kBlend});
    // The finish show's poses, the outcome and the knock-off come from any state.
    c->AddTransition({.from = AnyState, .to = "GetKick", .conditions = {AnimatorCondition::If("get_kick")}, .duration = 0.05f});
    for (const Attack& a : attacks)
        c->AddTransition({.from = AnyState, .to = a.trigger, .conditions = {AnimatorCondition::If(a.trigger)}, .duration = 0.1f});
    for (const char* t : {"Cry", "NpcWin", "PoseOne", "PoseTwo", "Grading"})
        c->AddTransition({.from = AnyState, .to = t, .conditions = {AnimatorCondition::If(t)}, .duration = kBlend});
    // Walking up to the opponent starts from the standing states only, so a trigger fired on
    // the last walking frame cannot pull the runner out of its attack.
    for (const char* from : {"FinalIdle", "Grading", "PoseOne", "PoseTwo", "Idle", "Run"})
        c->AddTransition({.from = from, .to = "WalkToOpponent", .conditions = {AnimatorCondition::If("walkToOpponent")}, .duration = kBlend});
    // With no condition and an exit time of 1, a pose plays through once and settles in FinalIdle,
    // from where the walk to the opponent can still start.
    for (const char* from : {"Grading", "PoseOne", "PoseTwo"})
        c->AddTransition({.from = from, .to = "FinalIdle", .exitTime = 1.0f, .duration = kBlend});
    for (const Attack& a : attacks) c->AddTransition({.from = a.trigger, .to = "FinalIdle", .exitTime = 1.0f, .duration = kBlend});
    return c;
}
}  // namespace

engine::AnimatorControllerHandle RunnerController() {
    static const engine::AnimatorControllerHandle controller = Build();  // immutable data, built on first use
    return controller;
}

// Ids outside the table give nullptr, so callers must check before using the result as a string: 3
// gives "PlayBoxingPunchVfx", while -1 and 6 give nullptr.
const char* HitOperation(int finishingMove) {
    return finishingMove >= 0 && finishingMove < content::kFinishingAttackCount ? kHitEvents[static_cast<std::size_t>(finishingMove)]
                                                                                 : nullptr;
}

engine::AnimatorControllerHandle FinisherPreviewController() {
    // There are no parameters and no transitions into the win states, so a caller has to start one
    // by name; it returns to Idle at its end. The states carry no events, so a preview raises no
    // hit operation.
    static const engine::AnimatorControllerHandle controller = [] {
        auto c = std::make_shared<AnimatorController>("FinisherPreview");
        c->AddState({.name = "Idle", .length = kIdleCycle, .loop = true});
        // State names count from 1, whereas finishing-move ids count from 0.
        for (int i = 1; i <= 5; ++i) c->AddState({.name = "win" + std::to_string(i), .length = kAttackLength});
        for (int i = 1; i <= 5; ++i)
            c->AddTransition({.from = "win" + std::to_string(i), .to = "Idle", .exitTime = 1.0f, .duration = kBlend});
        c->defaultState = "Idle";
        return c;
    }();
    return controller;
}

}  // namespace dressup::gameplay
