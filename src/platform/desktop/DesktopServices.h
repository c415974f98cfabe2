#pragma once
// The desktop's app, haptics and ads services. Screen sleep maps to the screen saver, the
// refresh rate is the window's display's, addresses open in the system browser through
// SDL_OpenURL (no shell is involved, and only web and mail addresses are passed on), haptics
// rumble a game controller when one is plugged in and are a debug line otherwise, and the
// ads service shows nothing but counts what was asked of it.
#include <functional>
#include <string>
#include <string_view>

#include "platform/services/Haptics.h"
#include "platform/services/HeadlessAppService.h"

struct _SDL_GameController;

namespace engine {

class DesktopAppService final : public HeadlessAppService {
public:
    explicit DesktopAppService(AppSettings settings = {}) : HeadlessAppService(std::move(settings)) {}

    void setSleepTimeout(int seconds) override;
    int refreshRate() const override;
    bool openURL(std::string_view url) override;

    // The window's refresh rate; unset: the settings' value.
    std::function<int()> refreshRateSource;
};

// Whether an address may be handed to the system browser: http, https or mailto, no
// control characters or blanks, at most 2048 bytes.
bool IsOpenableUrl(std::string_view url);

class DesktopHaptics final : public HapticsService {
public:
    DesktopHaptics();
    ~DesktopHaptics() override;
    DesktopHaptics(const DesktopHaptics&) = delete;
    DesktopHaptics& operator=(const DesktopHaptics&) = delete;

    void Emphasis(float amplitude, float frequency) override;
    void HeavyImpact() override;
    bool hasController() const { return controller_ != nullptr; }
    int requests() const { return requests_; }

private:
    void Rumble(float low, float high, int milliseconds, const char* what);
    _SDL_GameController* controller_ = nullptr;
    bool started_ = false;
    int requests_ = 0;
};

// Interstitials on the desktop: nothing is shown; requests are counted and logged.
class DesktopAds {
public:
    void ShowInterstitial(std::string_view placement = {});
    int interstitialRequests() const { return interstitials_; }

private:
    int interstitials_ = 0;
};

}  // namespace engine
