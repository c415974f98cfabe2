#pragma once
// The application and display service: screen sleep, refresh rate, target frame rate,
// product name, data folders, the system's SDK level, network reachability, the log switch
// and opening an address in the system browser. The program installs the frontend's
// implementation at start-up; tests install a RecordingAppService; with nothing installed
// the headless one is used.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// Screen sleep time-outs in seconds, or one of these.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class AppService {
public:
    AppService() = default;
    virtual ~AppService() = default;
    AppService(const AppService&) = delete;
    AppService& operator=(const AppService&) = delete;

    virtual int sleepTimeout() const = 0;
    virtual void setSleepTimeout(int seconds) = 0;  // seconds, or a SleepTimeout value

    // The display's current refresh rate in Hz.
    virtual int refreshRate() const = 0;
    virtual int targetFrameRate() const = 0;
    virtual void setTargetFrameRate(int framesPerSecond) = 0;

    virtual std::string productName() const = 0;
    // The application's packaged, read-only data folder (no trailing '/').
    virtual std::string dataPath() const = 0;
    // The application's writable data folder (no trailing '/'): where prefs.db lives.
    virtual std::string persistentDataPath() const = 0;

    // The system's API level (on Android the static field SDK_INT of android.os.Build$VERSION).
    // Throws std::runtime_error when the platform cannot tell; the caller sees that error.
    virtual int sdkInt() const = 0;

    virtual NetworkReachability internetReachability() const = 0;

    // The platform's "log off": while false, log lines are dropped.
    virtual void setLogEnabled(bool enabled) = 0;

    // Opens `url` in the system browser, without a shell. False when it could not.
    virtual bool openURL(std::string_view url) = 0;

    // ---- the installed service
    static AppService& Current();
    // Installs `service` (replacing the previous one) and returns it.
    template <class T>
    static T& Install(std::unique_ptr<T> service) {
        T& ref = *service;
        InstallService(std::move(service));
        return ref;
    }
    // Back to a fresh headless service with default settings (tests).
    static void Reset();

private:
    static void InstallService(std::unique_ptr<AppService> service);
};

}  // namespace engine
