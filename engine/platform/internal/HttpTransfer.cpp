/*
 * Performs one blocking download with libcurl and reports it as a result value. Run checks the
 * address, opens a temporary file if one is wanted, configures the handle and performs the
 * transfer. During that call libcurl runs the static callbacks, which store bytes or stop the
 * transfer and leave flags saying why. Classify then turns the curl code and those flags into an
 * outcome, and FinishFile commits or removes the temporary file accordingly. Run moves the result
 * out, so an object serves for one run, and the settings and the cancel flag are held by reference
 * and must outlive it.
 */
#include "engine/platform/internal/HttpTransfer.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <memory>
#include <string_view>

#include "engine/platform/AtomicFile.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Host and scheme of an address as libcurl reads it; false when it does not parse.
bool SplitAddress(const std::string& url, std::string& scheme, std::string& host) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
    char* s = nullptr;
    char* h = nullptr;
    bool ok = parsed && curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK &&
              curl_url_get(parsed.get(), CURLUPART_SCHEME, &s, 0) == CURLUE_OK &&
              curl_url_get(parsed.get(), CURLUPART_HOST, &h, 0) == CURLUE_OK;
    // The outputs are written only on success, and copied before the curl strings are freed below.
    if (ok) {
        scheme = s;
        host = h;
    }
    curl_free(s);
    curl_free(h);
    return ok;
}

}  // namespace

// The cap is chosen from the file parameter in the initialiser list, before the body moves that
// parameter into the result.
HttpTransfer::HttpTransfer(const HttpSettings& settings, std::string url, fs::path file,
                           const std::atomic<bool>& cancelled)
    : settings_(settings), cancelled_(cancelled),
      cap_(file.empty() ? settings.maxBodyBytes : settings.maxFileBytes) {
    result_.url = std::move(url);
    result_.file = std::move(file);
}

bool HttpTransfer::IsLoopbackHost(const std::string& host) {
    // The URL parser gives an IPv6 host in brackets, while a connected peer's address comes
    // without them, so both forms are needed.
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    in_addr v4{};
    return inet_pton(AF_INET, host.c_str(), &v4) == 1 && (ntohl(v4.s_addr) >> 24) == 127;
}

// Returns the reason for a refusal, with an empty string meaning allowed. Loopback http gets its
// own message when only the setting stands in the way.
std::string HttpTransfer::CheckAddress(const HttpSettings& settings, const std::string& url) {
    std::string scheme, host;
    if (!SplitAddress(url, scheme, host)) return "the address does not parse";
    if (scheme == "https") return {};
    if (scheme == "http" && settings.allowLoopbackHttp && IsLoopbackHost(host)) return {};
    if (scheme == "http" && IsLoopbackHost(host)) return "plain http to loopback is not enabled";
    return "only https is allowed";
}

HttpResult HttpTransfer::Run() {
    // Checked before any handle or file exists, so a refused address touches neither network nor
    // disk.
    const std::string refusal = CheckAddress(settings_, result_.url);
    if (!refusal.empty()) {
        result_.outcome = HttpOutcome::Refused;
        result_.error = refusal;
        return std::move(result_);
    }
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    handle_ = handle.get();
    if (!handle_ || (!result_.file.empty() && !OpenTempFile())) {
        result_.outcome = HttpOutcome::Failed;
        // OpenTempFile may already have left a more exact error, which is kept.
        if (result_.error.empty()) result_.error = "could not start the transfer";
        return std::move(result_);
    }
    // Plain http is only ever allowed towards loopback, so only then may redirects use it.
    const bool plainAllowed = !result_.url.starts_with("https:");
    Configure(plainAllowed ? "http,https" : "https");
    if (plainAllowed) {
        // A redirect may name any host; check each plain-http connection's real peer.
        curl_easy_setopt(handle_, CURLOPT_PREREQFUNCTION, &HttpTransfer::OnConnected);
        curl_easy_setopt(handle_, CURLOPT_PREREQDATA, this);
    }
    // Blocks until the transfer ends. The callbacks run on this same thread inside the call, so
    // their flags need no locking; only the cancel flag is set from elsewhere and is atomic.
    Classify(curl_easy_perform(handle_));
    // Has to follow Classify, because it decides by the outcome whether the file is kept.
    if (!result_.file.empty()) FinishFile();
    return std::move(result_);
}

// curl_easy_setopt is variadic and does not convert its arguments, so numeric options must be
// passed as exactly long or curl_off_t; hence the casts and L suffixes.
void HttpTransfer::Configure(const std::string& protocols) {
    const bool toFile = !result_.file.empty();
    const double total = toFile ? settings_.fileTimeoutSeconds : settings_.totalTimeoutSeconds;
    curl_easy_setopt(handle_, CURLOPT_URL, result_.url.c_str());
    curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, protocols.c_str());
    // The option above covers the first request; this one holds redirects to the same schemes.
    curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, protocols.c_str());
    curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, settings_.maxRedirects);
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 requires the certificate to match the host name, in addition to the chain check
    // above.
    curl_easy_setopt(handle_, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connectTimeoutSeconds * 1000));
    // Fractions of a second survive the conversion: 2.5 becomes 2500 milliseconds.
    curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, static_cast<long>(total * 1000));
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_LIMIT, settings_.lowSpeedBytesPerSecond);
    curl_easy_setopt(handle_, CURLOPT_LOW_SPEED_TIME, settings_.lowSpeedSeconds);
    // Ends a transfer early when the announced length is over the cap; Write catches the rest.
    curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(cap_));
    // Worker threads: no signals for name-resolution time-outs.
    curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
    // libcurl writes into this buffer while the handle is in use, so it has to be a member. It
    // starts zeroed, which lets Classify tell whether a message was written.
    curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, errorText_);
    curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnWrite);
    curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this);
    // libcurl calls the progress function only when this is 0; otherwise cancelling would have no
    // effect.
    curl_easy_setopt(handle_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle_, CURLOPT_XFERINFOFUNCTION, &HttpTransfer::OnProgress);
    curl_easy_setopt(handle_, CURLOPT_XFERINFODATA, this);
}

bool HttpTransfer::OpenTempFile() {
    std::error_code ec;
    // A failure here is not tested, because fopen below then fails and sets the error.
    fs::create_directories(result_.file.parent_path(), ec);
    temp_ = AtomicFile::TempPathFor(result_.file);
    // The "e" flag closes the file on exec, so child processes started meanwhile do not inherit
    // it.
    out_ = std::fopen(temp_.c_str(), "wbe");
    if (!out_) result_.error = "cannot create " + temp_.string();
    return out_ != nullptr;
}

size_t HttpTransfer::OnWrite(char* data, size_t size, size_t count, void* self) {
    return static_cast<HttpTransfer*>(self)->Write(data, size * count);
}

int HttpTransfer::OnProgress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A non-zero return makes libcurl stop with CURLE_ABORTED_BY_CALLBACK. It also calls this
    // while no data arrive, so a stalled transfer can be cancelled.
    return static_cast<HttpTransfer*>(self)->cancelled_.load() ? 1 : 0;
}

// Runs once a connection is ready but before the request is sent, so a rejected hop receives no
// request. It judges the address really connected to, not the host name; https hops pass whatever
// their peer.
int HttpTransfer::OnConnected(void* self, char* peerAddress, char*, int, int) {
    auto* transfer = static_cast<HttpTransfer*>(self);
    char* url = nullptr;
    curl_easy_getinfo(transfer->handle_, CURLINFO_EFFECTIVE_URL, &url);
    const bool plain = url && std::string_view(url).starts_with("http:");
    if (plain && !IsLoopbackHost(peerAddress)) {
        // Tells Classify that this abort was a refusal and not a cancellation, since both give the
        // same curl code.
        transfer->leftLoopback_ = true;
        return CURL_PREREQFUNC_ABORT;
    }
    return CURL_PREREQFUNC_OK;
}

// Returning anything but n makes libcurl end the transfer with CURLE_WRITE_ERROR. The count is
// checked before storing: with a cap of 1000 and 900 bytes received, a block of 200 is dropped
// whole, while one of 100 still fits.
size_t HttpTransfer::Write(const char* data, size_t n) {
    received_ += n;
    if (received_ > cap_) {
        overCap_ = true;
        return 0;
    }
    long status = 0;
    // The headers come before the body, so the status is already known at the first block.
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    // An error answer's body is kept for the caller, never written as the file.
    if (!out_ || status >= 400) {
        result_.body.append(data, n);
        return n;
    }
    if (std::fwrite(data, 1, n, out_) != n) {
        writeFailed_ = true;
        return 0;
    }
    return n;
}

void HttpTransfer::Classify(CURLcode code) {
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &result_.statusCode);
    // Prefers the detailed text from the error buffer to the generic one for the code; some cases
    // below replace it.
    result_.error = errorText_[0] ? errorText_ : curl_easy_strerror(code);
    switch (code) {
        case CURLE_OK:
            // CURLOPT_FAILONERROR is not set, so a 404 arrives as CURLE_OK and has to be told
            // apart by its status.
            result_.outcome = result_.statusCode >= 400 ? HttpOutcome::HttpError : HttpOutcome::Success;
            result_.error = result_.statusCode >= 400 ? "HTTP status " + std::to_string(result_.statusCode) : "";
            return;
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            // Write gives the same curl code for an exceeded cap and a failed disk write; the
            // flags separate them.
            if (overCap_ || code == CURLE_FILESIZE_EXCEEDED) {
                result_.outcome = HttpOutcome::TooLarge;
                result_.error = "the body is larger than " + std::to_string(cap_) + " bytes";
            } else {
                result_.outcome = HttpOutcome::Failed;
                if (writeFailed_) result_.error = "cannot write " + temp_.string();
            }
            return;
        case CURLE_OPERATION_TIMEDOUT:
            // The connect, total and low-speed limits all end here.
            result_.outcome = HttpOutcome::Timeout;
            return;
        case CURLE_COULDNT_CONNECT:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR:
            result_.outcome = HttpOutcome::ConnectionFailed;
            return;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_TOO_MANY_REDIRECTS:
            // A redirect to a scheme outside the configured list also ends here.
            result_.outcome = HttpOutcome::Refused;
            return;
        case CURLE_ABORTED_BY_CALLBACK:
            result_.outcome = leftLoopback_ ? HttpOutcome::Refused : HttpOutcome::Cancelled;
            if (leftLoopback_) result_.error = "plain http is only allowed to loopback";
            return;
        default:
            result_.outcome = HttpOutcome::Failed;
            return;
    }
}

// Closing comes first because it flushes buffered bytes, so a full disk may show only now. The
// file is committed only if both transfer and close succeeded; otherwise the temporary file is
// removed.
void HttpTransfer::FinishFile() {
    bool closed = std::fclose(out_) == 0;
    out_ = nullptr;
    if (result_.ok() && closed && AtomicFile::Commit(temp_, result_.file)) return;
    std::error_code ec;
    fs::remove(temp_, ec);
    // Only a transfer that had succeeded is changed to Failed; an earlier outcome such as Timeout
    // keeps its own error.
    if (result_.ok()) {
        result_.outcome = HttpOutcome::Failed;
        result_.error = "cannot complete " + result_.file.string();
    }
    // An empty path tells the caller that no file was produced.
    result_.file.clear();
}

}  // namespace eng
