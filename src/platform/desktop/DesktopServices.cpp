/*
 * Connects the engine's app, haptics and ads services to SDL. The app service extends the headless
 * one, calling its base for the sleep setting and, when no source is set, for the refresh rate.
 * Addresses must pass IsOpenableUrl before they reach SDL_OpenURL. Both haptic effects go through
 * Rumble, which counts the request and logs it when no motor took it.
 */
#include "platform/desktop/DesktopServices.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/Log.h"

namespace engine {

// The base call comes first, so it happens even when SDL video is not running; the screen saver is
// then left alone.
void DesktopAppService::setSleepTimeout(int seconds) {
    HeadlessAppService::setSleepTimeout(seconds);
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (seconds == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

int DesktopAppService::refreshRate() const {
    return refreshRateSource ? refreshRateSource() : HeadlessAppService::refreshRate();
}

bool IsOpenableUrl(std::string_view url) {
    if (url.empty() || url.size() > 2048) return false;
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return false;
    }
    std::string lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto starts = [&](std::string_view p) { return lower.rfind(p, 0) == 0 && url.size() > p.size(); };
    return starts("https://") || starts("http://") || starts("mailto:");
}

bool DesktopAppService::openURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("open address refused (only http, https and mailto addresses without blanks): " + std::string(url));
        return false;
    }
    // SDL_OpenURL needs a terminated string, which a string_view does not promise.
    const std::string text(url);
    if (SDL_OpenURL(text.c_str()) != 0) {
        Log::Warning("open address failed: " + text + ": " + SDL_GetError());
        return false;
    }
    Log::Info("open address: " + text);
    return true;
}

DesktopHaptics::DesktopHaptics() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    started_ = true;
    // Keeps the first controller that opens. The search runs once, so a controller plugged in
    // later is not picked up.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        if ((controller_ = SDL_GameControllerOpen(i))) break;
    }
}

DesktopHaptics::~DesktopHaptics() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void DesktopHaptics::Rumble(float low, float high, int milliseconds, const char* what) {
    ++requests_;
    // Clamping first keeps sums above 1, which Emphasis can produce, inside Uint16; 0.5 becomes
    // lround(32767.5) = 32768.
    const auto level = [](float v) { return static_cast<Uint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f)); };
    if (controller_ && SDL_GameControllerRumble(controller_, level(low), level(high), static_cast<Uint32>(milliseconds)) == 0)
        return;
    Log::Info(std::string("haptics: ") + what);
}

void DesktopHaptics::Emphasis(float amplitude, float frequency) {
    // Frequency 0..1 shifts the pulse from the heavy (low) motor to the light (high) one.
    const float f = std::clamp(frequency, 0.0f, 1.0f);
    // Amplitude 1 at frequency 0.5 gives 0.5 low and 0.5 + 0.3 = 0.8 high. The 0.3 share keeps the
    // light motor turning even at frequency 0.
    Rumble(amplitude * (1.0f - f), amplitude * f + amplitude * 0.3f, 60,
           ("emphasis amplitude " + std::to_string(amplitude) + " frequency " + std::to_string(frequency)).c_str());
}

void DesktopHaptics::HeavyImpact() { Rumble(1.0f, 0.6f, 120, "heavy impact"); }

void DesktopAds::ShowInterstitial(std::string_view placement) {
    ++interstitials_;
    Log::Info("ads: interstitial requested" + (placement.empty() ? std::string() : " (" + std::string(placement) + ")") +
              ", nothing shown on the desktop; requests so far " + std::to_string(interstitials_));
}

}  // namespace engine
