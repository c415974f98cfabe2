#pragma once
// Praise effects: a random prepared effect with the spoken word that belongs to it, played
// when the player applies a garment worth 7 points or more.
#include <string_view>
#include <vector>

#include "match/DeActiveEffDown.h"
#include "persistence/Singleton.h"

class EffectManagerController : public Fernquill::Utils::SingletonMono<EffectManagerController> {
public:
    std::vector<engine::Ref<DeActiveEffDown>> deActiveEffDowns;  // effects 2k and 2k+1 share a word
    int _temp = 0;                                               // index of the effect played last

    void SpawRDEffect();

    // The praise word of an effect index ("Amazing", ...), or empty from index 26 on.
    static std::string_view WordFor(int index);
};
