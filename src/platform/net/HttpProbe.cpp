/*
 * Checks whether a web address answers, in small steps that do not wait for the network.
 * ProbeRoutine owns a HeadRequest and polls it each frame; the constructor sets up the curl
 * handles, Poll drives the transfer and Release frees them. A failure at any of these stages sets
 * both error_ and done_, so the caller has a single way to see the end.
 */
#include "platform/net/HttpProbe.h"

#include <cstdlib>
#include <utility>

#include "platform/Log.h"
#include "platform/net/CurlLibrary.h"

namespace engine {

namespace {
// Built on first use, so it is ready even for a call made during static initialisation.
std::string& EchoOverride() {
    static std::string url;
    return url;
}

// A plain int, so the count holds only while requests are made and released on one thread.
int g_liveRequests = 0;

CURL* Easy(void* p) {
    return static_cast<CURL*>(p);
}
CURLM* Multi(void* p) {
    return static_cast<CURLM*>(p);
}
}  // namespace

std::string EchoUrl() {
    if (!EchoOverride().empty()) return EchoOverride();
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv(kEchoUrlEnv); env && *env) return env;
    return kDefaultEchoUrl;
}

void SetEchoUrl(std::string url) {
    EchoOverride() = std::move(url);
}

HeadRequest::HeadRequest(const std::string& url, long timeoutMs) : url_(url) {
    std::string why;
    curl_ = CurlLibrary::Get(&why);
    if (!curl_) {
        error_ = why;
        done_ = true;
        return;
    }
    multi_ = curl_->multi_init();
    easy_ = curl_->easy_init();
    // Counts easy handles, since Release subtracts one only when it cleans up such a handle.
    if (easy_) ++g_liveRequests;
    if (!multi_ || !easy_) {
        error_ = "could not create an HTTP request";
        done_ = true;
        // One handle may exist without the other; Release frees whichever is there.
        Release();
        return;
    }
    CURL* e = Easy(easy_);
    const auto set = curl_->easy_setopt;
    set(e, CURLOPT_URL, url_.c_str());
    set(e, CURLOPT_NOBODY, 1L);  // HEAD
    set(e, CURLOPT_TIMEOUT_MS, timeoutMs);
    set(e, CURLOPT_NOSIGNAL, 1L);
    // The status that counts is the final one; the echo address may redirect.
    set(e, CURLOPT_FOLLOWLOCATION, 1L);
    set(e, CURLOPT_MAXREDIRS, 5L);
    // The address is a setting from outside: web protocols only, never file:// and the like.
    set(e, CURLOPT_PROTOCOLS_STR, "http,https");
    set(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(e, CURLOPT_USERAGENT, "Dressup connectivity probe");
    if (curl_->multi_add_handle(Multi(multi_), e) != CURLM_OK) {
        error_ = "could not start the HTTP request";
        done_ = true;
        Release();
    }
}

HeadRequest::~HeadRequest() {
    Release();
}

void HeadRequest::Release() {
    // The easy handle leaves the multi handle before either is cleaned up. Both pointers are null
    // afterwards, so a second call, such as the destructor's, does nothing.
    if (multi_ && easy_) curl_->multi_remove_handle(Multi(multi_), Easy(easy_));
    if (easy_) {
        curl_->easy_cleanup(Easy(easy_));
        --g_liveRequests;
    }
    if (multi_) curl_->multi_cleanup(Multi(multi_));
    easy_ = nullptr;
    multi_ = nullptr;
}

int HeadRequest::LiveCount() {
    return g_liveRequests;
}

bool HeadRequest::Poll() {
    if (done_) return true;
    if (!multi_) {
        error_ = "the HTTP request was released before it ended";
        done_ = true;
        return true;
    }
    int running = 0;
    const CURLMcode mc = curl_->multi_perform(Multi(multi_), &running);
    if (mc != CURLM_OK) {
        error_ = curl_->multi_strerror(mc);
        done_ = true;
        return true;
    }
    int queued = 0;
    // multi_perform only says that the transfers were driven; the result of the request itself
    // arrives as a message.
    while (CURLMsg* msg = curl_->multi_info_read(Multi(multi_), &queued)) {
        if (msg->msg != CURLMSG_DONE || msg->easy_handle != Easy(easy_)) continue;
        if (msg->data.result != CURLE_OK) error_ = curl_->easy_strerror(msg->data.result);
        // The status is read even after a failed transfer, which is why online() also checks the
        // error.
        long code = 0;
        curl_->easy_getinfo(Easy(easy_), CURLINFO_RESPONSE_CODE, &code);
        status_ = code;
        done_ = true;
    }
    return done_;
}

// The text and callback are taken by value so that they live in the routine's frame across the
// waits.
Routine ProbeRoutine(std::string url, std::function<void(bool)> done, long timeoutMs) {
    bool online = false;
    {
        HeadRequest request(url, timeoutMs);
        while (!request.Poll()) co_await NextFrame();
        online = request.online();
        Log::Info("connectivity probe: HEAD " + url + " -> " +
                  (request.error().empty() ? "status " + std::to_string(request.status()) : request.error()) +
                  (online ? " (online)" : " (offline)"));
    }  // the request is released here, before the callback
    if (done) done(online);
}

}  // namespace engine
