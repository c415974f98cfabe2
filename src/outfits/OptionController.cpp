/*
 * Calls the outfit manager before raising the event, so listeners run after the change. Without a
 * manager only the event is raised.
 */
#include "outfits/OptionController.h"

#include <string>

#include "outfits/CharacterOutfitManager.h"
#include "platform/Log.h"

void OptionController::optionSelected() {
    engine::Log::Error("Hereeeee " + std::to_string(index));
    if (CharacterOutfitManager::instance) CharacterOutfitManager::instance->changeOutfit(index, currentIndex, false);
    eventClickChose.Invoke(index);
}
