#pragma once
#include <curl/curl.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/HttpResult.h"
#include "engine/platform/PlatformSettings.h"

namespace eng {

// One GET on the calling thread, with the client's policy applied: https only (plain http to a
// loopback host only when the settings allow it), for redirects too; limited redirects; time-outs;
// a low-speed cut-off; a body cap counted as bytes arrive, because libcurl's own file-size limit does
// nothing when the server does not announce a size.
class HttpTransfer {
public:
    // An empty file means the body is kept in memory; otherwise it goes to a temporary file beside
    // it that becomes the file only when the whole body arrived.
    HttpTransfer(const HttpSettings& settings, std::string url, std::filesystem::path file,
                 const std::atomic<bool>& cancelled);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    HttpResult Run();

    // Why the policy refuses an address; empty when it may be fetched.
    static std::string CheckAddress(const HttpSettings& settings, const std::string& url);
    static bool IsLoopbackHost(const std::string& host);

private:
    static size_t OnWrite(char* data, size_t size, size_t count, void* self);
    static int OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    static int OnConnected(void* self, char* peerAddress, char*, int, int);
    size_t Write(const char* data, size_t n);
    void Configure(const std::string& protocols);
    bool OpenTempFile();
    void Classify(CURLcode code);
    void FinishFile();

    const HttpSettings& settings_;
    const std::atomic<bool>& cancelled_;
    HttpResult result_;
    CURL* handle_ = nullptr;
    std::filesystem::path temp_;
    std::FILE* out_ = nullptr;
    size_t cap_;
    size_t received_ = 0;
    bool overCap_ = false;
    bool writeFailed_ = false;
    bool leftLoopback_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace eng
