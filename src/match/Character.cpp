/*
 * Moves a runner each time move is called, passes cues to its animator and runs two timed text
 * effects, the fading name and the star count. Walking takes precedence over the approach to the
 * end position. The effects are coroutines that span many frames, so they test their text again
 * after waiting; a missing animator, text or model just skips its step.
 */
#include "match/Character.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/anim/Animator.h"
#include "platform/fx/ParticleEffect.h"
#include "platform/render/WorldText.h"
#include "platform/tween/Ease.h"

void Character::move() {
    engine::Transform& t = transform();
    const float dt = engine::Time::deltaTime();
    if (canWalk) {
        // Along the runner's own forward axis (a translation in its own coordinates).
        t.setLocalPosition(t.localPosition() + t.localRotation() * glm::vec3(0.0f, 0.0f, movementSpeed * dt));
        return;
    }
    if (showEnded) {
        // The step is a share of the remaining way, so it shrinks as the gap closes: at speed 4
        // and a frame of 0.02 s it is 4% of what is left.
        const glm::vec3 step = (endPos - t.position()) * dt * movementSpeed * 0.5f;
        t.setLocalPosition(t.localPosition() + t.localRotation() * step);
        if (anim) anim->SetTrigger("Grading");
    }
}

void Character::enableRunAnimation() {
    ChangeSpeedRunAnimator(1.1f);
    if (anim) anim->SetBool("runDefault", true);
}

void Character::ChangeSpeedRunAnimator(float speed) {
    if (anim) anim->SetFloat("time", speed);
}

void Character::PlayAnimIdle() {
    if (anim) anim->SetBool("runDefault", false);
}

void Character::startShowPos() {
    if (anim) anim->SetTrigger("Grading");
}

// Only 0 and 1 have a pose; any other number leaves the animation alone.
void Character::SetRandomPoseFinish(int i) {
    if (!anim) return;
    if (i == 0) anim->SetTrigger("PoseOne");
    if (i == 1) anim->SetTrigger("PoseTwo");
}

void Character::FadeName() {
    if (textName) StartCoroutine(FadeNameRoutine());
}

engine::Routine Character::FadeNameRoutine() {
    // Fully visible for 1 s, then out over 0.5 s with the default ease (out-quad).
    co_await engine::Wait(1.0f);
    const float startAlpha = textName ? textName->color.a : 1.0f;
    float elapsed = 0.0f;
    while (textName && elapsed < 0.5f) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // Capping at 1 makes the last frame land on zero alpha however long it was. Halfway, at
        // 0.25 s, k is 0.75 and a quarter of the starting alpha is left.
        const float k = engine::EaseValue(engine::Ease::OutQuad, std::min(1.0f, elapsed / 0.5f));
        if (textName) textName->color.a = startAlpha * (1.0f - k);
    }
}

void Character::HideCountStar() {
    if (objShowStar) objShowStar->SetActive(false);
}

void Character::ShowCoutStar(int numberStar) {
    engine::Log::Error("Number Star " + std::to_string(numberStar));
    if (objShowStar) objShowStar->SetActive(true);
    StartCoroutine(ShowTextStar(0.0f, static_cast<float>(numberStar), 1.2f));
}

engine::Routine Character::ShowTextStar(float startValue, float endValue, float time) {
    co_await engine::Wait(1.5f);
    // Progress is kept in members, not locals, so two counts running at once would advance the
    // same value; start one at a time.
    _inte = 0.0f;
    _rate = time > 0.0f ? 1.0f / time : 0.0f;
    if (_rate <= 0.0f) _inte = 1.0f;  // a zero duration shows the end value at once
    while (_inte < 1.0f) {
        _inte += engine::Time::deltaTime() * _rate;
        // Truncation keeps whole stars on show: counting from 0 to 10, a progress of 0.55 gives 5.
        _value = std::trunc(startValue + (endValue - startValue) * std::clamp(_inte, 0.0f, 1.0f));
        if (textStar) textStar->text = std::to_string(static_cast<int>(_value));
        co_await engine::NextFrame();
    }
    // Covers the zero duration, where the loop never runs. The star value itself is set only now,
    // after the count has been shown.
    if (textStar) textStar->text = std::to_string(static_cast<int>(std::trunc(endValue)));
    SetValueStar(static_cast<int>(std::trunc(endValue)));
}

// All models are hidden first, so at most one shows; an id outside the list leaves none visible.
void Character::ChangeSkin(int id) {
    for (auto& m : modelSkin)
        if (m) m->SetActive(false);
    if (id >= 0 && id < static_cast<int>(modelSkin.size()) && modelSkin[static_cast<std::size_t>(id)])
        modelSkin[static_cast<std::size_t>(id)]->SetActive(true);
}

void Character::PlayFxOutfitSelect() {
    if (currentEffChangeSkin) currentEffChangeSkin->Play();
}
