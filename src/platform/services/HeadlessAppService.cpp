/*
 * Builds the settings from the environment, fills in missing folders and then answers from that
 * copy. The environment is read while the settings are built, not on each query.
 */
#include "platform/services/HeadlessAppService.h"

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "platform/Log.h"
#include "platform/prefs/PrefsLocation.h"

namespace engine {

int SdkIntFromEnvironment() {
    const char* raw = std::getenv(kSdkIntEnv);
    if (!raw || !*raw) return kDefaultSdkInt;
    const std::string_view text(raw);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "33abc" gives 33 with no error;
    // comparing `end` with the end of the text is what rejects it.
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 1000) {
        Log::Warning(std::string("environment ") + kSdkIntEnv + "=\"" + std::string(text) +
                     "\" is not a whole number from 1 to 1000; the SDK level is " + std::to_string(kDefaultSdkInt));
        return kDefaultSdkInt;
    }
    return value;
}

AppSettings AppSettings::FromEnvironment(const std::string& dataDirFlag) {
    AppSettings s;
    s.sdkInt = SdkIntFromEnvironment();
    s.persistentDataPath = ResolveDataDir(dataDirFlag).string();
    return s;
}

HeadlessAppService::HeadlessAppService(AppSettings settings) : settings_(std::move(settings)) {
    // Only empty paths are filled in, so folders chosen by the caller or by FromEnvironment stay
    // as they are.
    if (settings_.dataPath.empty()) settings_.dataPath = std::string(DRESSUP_SOURCE_DIR) + "/assets";
    if (settings_.persistentDataPath.empty()) settings_.persistentDataPath = ResolveDataDir().string();
}

void HeadlessAppService::setLogEnabled(bool enabled) {
    Log::SetEnabled(enabled);
}

bool HeadlessAppService::openURL(std::string_view url) {
    Log::Info("open address (headless build, no browser): " + std::string(url));
    return false;
}

}  // namespace engine
