/*
 * Plays a random praise effect and, when sound is on, the word paired with it. SpawRDEffect draws
 * the index, and WordFor turns it into the name handed to the audio manager, so the spellings in
 * the table serve as sound names.
 */
#include "match/EffectManagerController.h"

#include <string>

#include "audio/AudioManager.h"
#include "persistence/ConstrainsProperty.h"
#include "platform/Log.h"
#include "platform/Random.h"

std::string_view EffectManagerController::WordFor(int index) {
    static constexpr std::string_view kWords[] = {"Amazing",  "Awesome", "Cool",    "Greate", "Like",
                                                  "Nice",     "Wow",     "Pretty",  "Fancy",  "Glamorous",
                                                  "Stunning", "Awesome", "Fabulous"};
    // Checked before halving, because -1 / 2 is 0 and would yield "Amazing".
    if (index < 0) return {};
    // Two neighbouring effects share a word: 6 and 7 both give 3, "Greate".
    const auto pair = static_cast<std::size_t>(index / 2);
    return pair < std::size(kWords) ? kWords[pair] : std::string_view{};
}

void EffectManagerController::SpawRDEffect() {
    // A scene without praise effects plays nothing rather than drawing from an empty range.
    if (deActiveEffDowns.empty()) {
        engine::Log::Warning("EffectManagerController: no praise effects in the scene");
        return;
    }
    const int index = engine::Random::Range(0, static_cast<int>(deActiveEffDowns.size()));
    _temp = index;
    if (const auto& effect = deActiveEffDowns[static_cast<std::size_t>(index)]) effect->PlayEff();
    const std::string_view word = WordFor(index);
    if (ConstrainsProperty::IsSoundOn() && !word.empty())
        if (auto audio = AudioManager::Instance()) audio->Play(std::string(word));
}
