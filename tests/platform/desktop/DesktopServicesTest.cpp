// The desktop services: only web and mail addresses reach the system browser, haptics fall
// back to a log line without a controller, and the ads service counts what it is asked.
// Desktop build only (DRESSUP_DESKTOP=ON).
#ifdef DRESSUP_HAS_DESKTOP
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/desktop/DesktopServices.h"

namespace {

TEST(DesktopServices, OnlyWebAndMailAddressesAreOpened) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"mailto:help@example.org", true},
        {"https://", false},                        // a scheme and nothing else
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},         // blanks would split an argument list
        {"https://example.org/\n--help", false},
        {"https://example.org;rm -rf ~", false},    // blank
        {"", false},
        {"ftp://example.org", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsOpenableUrl(c.url), c.ok) << c.url;
    EXPECT_FALSE(engine::IsOpenableUrl("https://e.org/" + std::string(3000, 'a')));

    // A refused address is logged and never handed on.
    engine::LogCapture log;
    engine::DesktopAppService app;
    EXPECT_FALSE(app.openURL("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains("open address refused"));
}

TEST(DesktopServices, HapticsWithoutAControllerWriteADebugLine) {
    engine::LogCapture log;
    engine::DesktopHaptics haptics;
    if (haptics.hasController()) GTEST_SKIP() << "a game controller is plugged in";
    haptics.Emphasis(0.85f, 0.05f);
    haptics.HeavyImpact();
    EXPECT_EQ(haptics.requests(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "haptics: emphasis"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "haptics: heavy impact"), 1);
}

TEST(DesktopServices, TheAdsServiceShowsNothingAndCounts) {
    engine::LogCapture log;
    engine::DesktopAds ads;
    ads.ShowInterstitial("play");
    ads.ShowInterstitial();
    EXPECT_EQ(ads.interstitialRequests(), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "interstitial requested"), 2);
}

}  // namespace

#endif  // DRESSUP_HAS_DESKTOP
