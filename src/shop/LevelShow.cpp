#include "shop/LevelShow.h"

#include "platform/prefs/PlayerPrefs.h"

// Until the progress store lands: the same key and default.
std::int32_t ShownLevel() { return engine::PlayerPrefs::GetInt("LevelShow", 1); }
