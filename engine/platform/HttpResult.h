#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "engine/core/Enum.h"

namespace eng {

ENG_ENUM(HttpOutcome, int,
         Success,           // 2xx/3xx final answer
         HttpError,         // the server answered with a status of 400 or more; body kept
         ConnectionFailed,  // no answer: refused, unknown host, TLS or certificate failure, reset
         Timeout,           // connect or total time-out, or the transfer stalled below the low-speed limit
         TooLarge,          // the body passed the size cap
         Refused,           // the address breaks the policy (not https, too many redirects)
         Failed,            // anything else, e.g. the file could not be written
         Cancelled)         // the client shut down first

struct HttpResult {
    std::string url;
    HttpOutcome outcome = HttpOutcome::Failed;
    long statusCode = 0;
    // The body of a text or bytes request, and of any answer with an error status.
    std::string body;
    // Where a file download was written (only on success).
    std::filesystem::path file;
    std::string error;

    bool ok() const { return outcome == HttpOutcome::Success; }
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
    }
};

}  // namespace eng
