// The connectivity probe against a real HTTP server on this machine (127.0.0.1 only).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/Engine.h"
#include "platform/net/HttpProbe.h"
#include "platform/prefs/PrefsTestUtil.h"

namespace {

using Clock = std::chrono::steady_clock;

// A socket bound to a free loopback port; listening (it accepts connections into the
// backlog but nobody ever answers) or closed again (a port that refuses).
class LoopbackPort {
public:
    // Port 0 lets the kernel choose a free port, and getsockname then reads back which one it was.
    // The number is kept after closing, so Url() still names the port that now refuses.
    explicit LoopbackPort(bool listen) {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // The parameter hides the socket function of the same name, hence the leading :: in the
        // call. Once listening, the kernel completes connections by itself, so a client connects
        // and then waits for a reply.
        if (listen)
            ::listen(fd_, 16);
        else
            Close();
    }
    ~LoopbackPort() { Close(); }
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    // Resetting fd_ makes a second call harmless: the destructor runs after the constructor may
    // have closed the socket, and that number could belong to another descriptor by then.
    void Close() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }
    int fd_ = -1;
    int port_ = 0;
};

// A component to run the probe on.
class ProbeHost : public engine::Component {};

struct ProbeRun {
    std::optional<bool> online;  // empty: the callback never came
    double seconds = 0.0;        // wall time until the callback
};

// Starts the probe on a component and steps the engine until the callback fires (or 10 s of
// wall time have passed). Real time passes between frames, as in the game.
ProbeRun RunProbe(const std::string& url) {
    engine::Engine engine;
    auto& host = engine.CreateGameObject("host").AddComponent<ProbeHost>();
    ProbeRun run;
    const auto start = Clock::now();
    host.StartCoroutine(engine::ProbeRoutine(url, [&](bool online) { run.online = online; }));
    while (!run.online && Clock::now() - start < std::chrono::seconds(10)) {
        engine.StepFixed();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // When the 10 s limit ends the loop, this is the time waited and run.online stays empty, which
    // keeps "no callback" apart from "called with false".
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return run;
}

// Runs an HTTP server on its own thread for each test, with one path per kind of answer. The
// handlers record request methods on the server's threads while the test reads them through
// Methods(), so mutex_ guards the list. Binding comes before the thread starts, so port_ is
// settled by the time Url() needs it.
class HttpProbe : public prefstest::PlatformStateTest {
protected:
    void SetUp() override {
        PlatformStateTest::SetUp();
        // A proxy set in the environment must not see loopback requests.
        noProxy_.emplace("no_proxy", "127.0.0.1,localhost");
        // Builds a handler for a fixed status. The code is captured by value because the handler
        // outlives this call.
        auto status = [this](int code) {
            return [this, code](const httplib::Request& req, httplib::Response& res) {
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    methods_.push_back(req.method);
                }
                res.status = code;
            };
        };
        // httplib serves HEAD requests through its Get routes too, so these also answer a probe
        // that sends HEAD.
        server_.Get("/ok", status(200));
        server_.Get("/nocontent", status(204));
        server_.Get("/missing", status(404));
        server_.Get("/broken", status(500));
        // The redirects record nothing themselves; the request that follows to the target is what
        // reaches the list.
        server_.Get("/moved", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
        server_.Get("/moved-nocontent",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/nocontent"); });
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() does nothing before the server runs: wait for it, or TearDown would hang.
        const auto start = Clock::now();
        while (!server_.is_running() && Clock::now() - start < std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(server_.is_running());
    }
    void TearDown() override {
        // stop() makes listen_after_bind return, so the join can finish. GoogleTest calls TearDown
        // even after a fatal failure in SetUp, when the thread may never have started, hence the
        // joinable check.
        server_.stop();
        if (thread_.joinable()) thread_.join();
        PlatformStateTest::TearDown();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    // Returns a copy, so the caller can walk it without holding the lock.
    std::vector<std::string> Methods() {
        std::lock_guard<std::mutex> lock(mutex_);
        return methods_;
    }

    std::optional<prefstest::ScopedEnv> noProxy_;
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::vector<std::string> methods_;
};

// A 204 is a success in HTTP but still counts as offline here, and a redirect is judged by where
// it ends: /moved reaches 200, /moved-nocontent reaches 204.
TEST_F(HttpProbe, OnlineOnlyWhenTheFinalStatusIs200) {
    const struct {
        const char* path;
        bool online;
    } cases[] = {
        {"/ok", true},      {"/nocontent", false}, {"/missing", false},
        {"/broken", false}, {"/moved", true},      {"/moved-nocontent", false},
    };
    for (const auto& c : cases) {
        const ProbeRun run = RunProbe(Url(c.path));
        ASSERT_TRUE(run.online.has_value()) << c.path << ": the callback never came";
        EXPECT_EQ(*run.online, c.online) << c.path;
    }
    const auto methods = Methods();
    ASSERT_FALSE(methods.empty());
    for (const auto& m : methods) EXPECT_EQ(m, "HEAD");
    // Each RunProbe has returned and destroyed its engine, so no request may be left alive.
    EXPECT_EQ(engine::HeadRequest::LiveCount(), 0);
}

TEST_F(HttpProbe, ARefusedPortIsOffline) {
    LoopbackPort refused(false);
    const ProbeRun run = RunProbe(refused.Url());
    ASSERT_TRUE(run.online.has_value());
    EXPECT_FALSE(*run.online);
}

TEST_F(HttpProbe, AServerThatNeverAnswersIsOfflineAfterTheTimeOut) {
    LoopbackPort silent(true);
    const ProbeRun run = RunProbe(silent.Url());
    // RunProbe itself gives up only after 10 s, so a value here means that the probe ended on its
    // own.
    ASSERT_TRUE(run.online.has_value()) << "the 3 s time-out must end the probe";
    EXPECT_FALSE(*run.online);
    // The 0.1 s below the time-out is slack for timing; the check is that the probe really waited.
    EXPECT_GE(run.seconds, 2.9) << "the probe gave up before its 3 s time-out";
    EXPECT_EQ(engine::HeadRequest::LiveCount(), 0);
}

TEST_F(HttpProbe, AnAbandonedProbeReleasesItsRequestAndNeverCallsBack) {
    LoopbackPort silent(true);
    engine::Engine engine;
    auto& object = engine.CreateGameObject("host");
    auto& host = object.AddComponent<ProbeHost>();
    bool called = false;
    host.StartCoroutine(engine::ProbeRoutine(silent.Url(), [&](bool) { called = true; }));
    // A few frames let the coroutine start its request. The silent server keeps it pending, so
    // exactly one is alive when the object is destroyed.
    engine.RunFrames(5);
    EXPECT_EQ(engine::HeadRequest::LiveCount(), 1);
    engine.Destroy(object);
    // Stepping on after Destroy gives the removal time to take effect and a stray callback the
    // chance to show itself.
    engine.RunFrames(2);
    EXPECT_EQ(engine::HeadRequest::LiveCount(), 0);
    EXPECT_FALSE(called);
}

// The inner block ends the first override of the variable before the second one begins. The
// address given to SetEchoUrl outranks the environment, and the last call drops it, so the
// environment's value shows again.
TEST_F(HttpProbe, EchoAddressIsTheFlagThenTheEnvironmentThenTheDefault) {
    {
        prefstest::ScopedEnv env("DRESSUP_ECHO_URL", std::nullopt);
        EXPECT_EQ(engine::EchoUrl(), "https://example.com/");
    }
    prefstest::ScopedEnv env("DRESSUP_ECHO_URL", "http://127.0.0.1:9/env");
    EXPECT_EQ(engine::EchoUrl(), "http://127.0.0.1:9/env");
    engine::SetEchoUrl("http://127.0.0.1:9/flag");
    EXPECT_EQ(engine::EchoUrl(), "http://127.0.0.1:9/flag");
    engine::SetEchoUrl("");
    EXPECT_EQ(engine::EchoUrl(), "http://127.0.0.1:9/env");
}

// Uses the request directly, without a coroutine, so the test has to call Poll() itself until it
// reports the end. The 5 s limit turns a request that never ends into a failed check instead of a
// hang. A refused scheme must finish as offline with an error text.
TEST(HttpProbeRequest, OnlyWebAddressesAreFetched) {
    engine::HeadRequest request("file:///etc/hostname");
    const auto start = Clock::now();
    while (!request.Poll() && Clock::now() - start < std::chrono::seconds(5))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(request.done());
    EXPECT_FALSE(request.online());
    EXPECT_FALSE(request.error().empty());
}

}  // namespace
