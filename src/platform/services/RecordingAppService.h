/*
 * Stands in for the platform so a test can choose the answers and then inspect what the code under
 * test asked for. The sleep and frame rate setters keep both the latest value, which the matching
 * getter returns, and the history of calls. Getters leave no record.
 */
#pragma once
// A fake app service for tests: every answer is a public field to set, every call is
// recorded. Install it with AppService::Install(std::make_unique<RecordingAppService>()).
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/AppService.h"

namespace engine {

class RecordingAppService final : public AppService {
public:
    // Answers.
    int refresh = 60;
    std::string product = "Dressup";
    std::string data = "/app/data";
    std::string persistent = "/app/files";
    // A plain field, so DRESSUP_SDK_INT in the environment does not affect it.
    int sdk = 33;
    bool sdkFails = false;  // sdkInt() throws, as a failing Android bridge would
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    bool openSucceeds = true;

    // State and calls.
    int sleep = SleepTimeout::SystemSetting;
    int targetFps = -1;
    std::vector<int> sleepTimeoutsSet;
    std::vector<int> frameRatesSet;
    std::vector<bool> logSwitches;
    std::vector<std::string> openedUrls;

    int sleepTimeout() const override { return sleep; }
    void setSleepTimeout(int seconds) override {
        sleep = seconds;
        sleepTimeoutsSet.push_back(seconds);
    }
    int refreshRate() const override { return refresh; }
    int targetFrameRate() const override { return targetFps; }
    void setTargetFrameRate(int framesPerSecond) override {
        targetFps = framesPerSecond;
        frameRatesSet.push_back(framesPerSecond);
    }
    std::string productName() const override { return product; }
    std::string dataPath() const override { return data; }
    std::string persistentDataPath() const override { return persistent; }
    int sdkInt() const override {
        // Checked before the answer, so `sdk` has no effect while `sdkFails` is set.
        if (sdkFails) throw std::runtime_error("the Android runtime bridge failed (fake)");
        return sdk;
    }
    NetworkReachability internetReachability() const override { return reachability; }
    // Only noted down: the real log switch is left alone, so the test's own log lines are not
    // turned off by it.
    void setLogEnabled(bool enabled) override { logSwitches.push_back(enabled); }
    bool openURL(std::string_view url) override {
        // Stores a copy, because the view may point at text that is gone when the test looks. The
        // address is recorded even when `openSucceeds` is false.
        openedUrls.emplace_back(url);
        return openSucceeds;
    }
};

}  // namespace engine
