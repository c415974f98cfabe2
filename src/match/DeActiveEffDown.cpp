/*
 * Plays the particle effect on its own object and hides the object afterwards, with PlayEff
 * starting a coroutine that polls the effect.
 */
#include "match/DeActiveEffDown.h"

#include "platform/GameObject.h"
#include "platform/fx/ParticleEffect.h"

void DeActiveEffDown::Awake() {
    particleSystem = GetComponent<engine::ParticleEffect>();
}

void DeActiveEffDown::PlayEff() {
    gameObject().SetActive(true);
    if (!particleSystem) particleSystem = GetComponent<engine::ParticleEffect>();
    if (particleSystem) particleSystem->Play();
    StartCoroutine(HideWhenDone());
}

engine::Routine DeActiveEffDown::HideWhenDone() {
    // Checked once per frame, starting in this frame.
    for (;;) {
        // A missing effect counts as finished, so the object is hidden at once.
        if (!particleSystem || !particleSystem->isPlaying()) {
            gameObject().SetActive(false);
            co_return;
        }
        co_await engine::NextFrame();
    }
}
