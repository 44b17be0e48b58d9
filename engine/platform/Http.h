#pragma once
#include <string>
#include <string_view>

#include "engine/platform/HttpClient.h"

namespace eng {

// The running world's HTTP client. Callbacks run on the main thread at the start of a later frame.
// Without a platform module the request is not made and an error is logged.
class Http {
public:
    static void GetText(std::string url, HttpClient::Callback done);
    static void GetBytes(std::string url, HttpClient::Callback done);
    // `name` is a file in the data folder; a name that leaves the folder is never fetched, and done
    // gets the refusal.
    static void GetFile(std::string url, std::string_view name, HttpClient::Callback done);
};

}  // namespace eng
