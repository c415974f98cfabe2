#pragma once
// libcurl, loaded when the first request is made rather than linked: the library and the
// thirty-odd it pulls in (TLS, Kerberos, LDAP, SSH...) cost about 6 MiB of resident memory
// and their relocation time at every start, while the game makes its first request, if
// ever, long after the first frame.
#include <curl/curl.h>

#include <string>

namespace engine {

struct CurlLibrary {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_add_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_perform)(CURLM*, int*) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM*, int*) = nullptr;
    CURLMcode (*multi_cleanup)(CURLM*) = nullptr;
    const char* (*multi_strerror)(CURLMcode) = nullptr;

    // The library, loaded and globally initialised on the first call (main thread); null
    // with the reason in `error` when it cannot be loaded (the same reason every time).
    static const CurlLibrary* Get(std::string* error);
};

}  // namespace engine
