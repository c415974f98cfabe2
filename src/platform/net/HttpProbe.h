#pragma once
// The connectivity probe: one real HTTP HEAD request (libcurl multi interface), advanced
// without blocking once per frame by a timed routine; no threads of ours, no blocking call.
//
//   component.StartCoroutine(engine::ProbeRoutine(engine::EchoUrl(), [](bool online) {...}));
//
// Online means the request completed and the final status (redirects followed) is 200;
// a network error, the 3 s time-out, or any other status (204 too) means offline.
// The request is released before the callback runs, and also when the routine is
// abandoned (its owner destroyed or deactivated): it lives in the routine's frame.
#include <functional>
#include <string>

#include "platform/Routine.h"

namespace engine {

struct CurlLibrary;

inline constexpr long kProbeTimeoutMs = 3000;
inline constexpr const char* kEchoUrlEnv = "DRESSUP_ECHO_URL";
// A well-known public address that answers HEAD with 200.
inline constexpr const char* kDefaultEchoUrl = "https://example.com/";

// The echo address: the value set by the program (--echo-url), else $DRESSUP_ECHO_URL,
// else kDefaultEchoUrl.
std::string EchoUrl();
// Sets the --echo-url value; an empty text goes back to the environment or the default.
void SetEchoUrl(std::string url);

// One HEAD request. Poll() does one non-blocking step (curl_multi_perform and
// curl_multi_info_read) and tells whether the request has ended.
class HeadRequest {
public:
    explicit HeadRequest(const std::string& url, long timeoutMs = kProbeTimeoutMs);
    ~HeadRequest();
    HeadRequest(const HeadRequest&) = delete;
    HeadRequest& operator=(const HeadRequest&) = delete;

    bool Poll();
    bool done() const { return done_; }
    // The final HTTP status, 0 when no response came.
    long status() const { return status_; }
    // Empty when the transfer itself succeeded (whatever the status), else curl's reason.
    const std::string& error() const { return error_; }
    // Ended without a network error and with status 200.
    bool online() const { return done_ && error_.empty() && status_ == 200; }
    // Frees the handles now (the destructor does it otherwise).
    void Release();

    // Requests alive in the process (tests check that abandoned probes release theirs).
    static int LiveCount();

private:
    const CurlLibrary* curl_ = nullptr;  // null when libcurl could not be loaded
    void* multi_ = nullptr;  // CURLM*
    void* easy_ = nullptr;   // CURL*
    bool done_ = false;
    long status_ = 0;
    std::string error_;
    std::string url_;
};

// Polls one HeadRequest each frame until it ends, releases it, then calls `done(online)`.
Routine ProbeRoutine(std::string url, std::function<void(bool)> done, long timeoutMs = kProbeTimeoutMs);

}  // namespace engine
