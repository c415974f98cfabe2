#pragma once
// Object templates of the runway: one platform part (an outfit station) and the end
// platform with the finish show.
#include "platform/Prefab.h"

namespace dressup::gameplay {

engine::Prefab PlatformPartTemplate();
engine::Prefab EndPlatformTemplate();

}  // namespace dressup::gameplay
