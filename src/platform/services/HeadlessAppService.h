#pragma once
// The app service of the headless build, and the desktop's settings that stand in for what a
// phone reports: the refresh rate, the SDK level (env DRESSUP_SDK_INT, default 33) and the
// network reachability. Screen sleep and frame rate are only remembered; addresses are not
// opened (there is no browser), only logged.
#include <string>

#include "platform/services/AppService.h"

namespace engine {

inline constexpr int kDefaultSdkInt = 33;
inline constexpr const char* kSdkIntEnv = "DRESSUP_SDK_INT";

// DRESSUP_SDK_INT as a whole number; 33 when unset, and 33 with a warning naming the
// variable when it is not a whole number from 1 to 1000.
int SdkIntFromEnvironment();

struct AppSettings {
    std::string productName = "Dressup";
    std::string dataPath;            // empty: the game's assets folder
    std::string persistentDataPath;  // empty: the resolved data folder (PrefsLocation.h)
    int refreshRate = 60;
    int sdkInt = kDefaultSdkInt;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;

    // Defaults, with the SDK level from the environment and the data folder from
    // `dataDirFlag` (--data-dir) or the environment.
    static AppSettings FromEnvironment(const std::string& dataDirFlag = {});
};

class HeadlessAppService : public AppService {
public:
    explicit HeadlessAppService(AppSettings settings = {});

    int sleepTimeout() const override { return sleepTimeout_; }
    void setSleepTimeout(int seconds) override { sleepTimeout_ = seconds; }
    int refreshRate() const override { return settings_.refreshRate; }
    int targetFrameRate() const override { return targetFrameRate_; }
    void setTargetFrameRate(int framesPerSecond) override { targetFrameRate_ = framesPerSecond; }
    std::string productName() const override { return settings_.productName; }
    std::string dataPath() const override { return settings_.dataPath; }
    std::string persistentDataPath() const override { return settings_.persistentDataPath; }
    int sdkInt() const override { return settings_.sdkInt; }
    NetworkReachability internetReachability() const override { return settings_.reachability; }
    void setLogEnabled(bool enabled) override;
    bool openURL(std::string_view url) override;

private:
    AppSettings settings_;
    int sleepTimeout_ = SleepTimeout::SystemSetting;
    int targetFrameRate_ = -1;  // -1: the platform's default
};

}  // namespace engine
