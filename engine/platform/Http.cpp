/*
 * Requests are forwarded to the HTTP client of the running world's platform module; GetFile first
 * has the module's Files resolve the name, so the client is only given a path inside the data
 * folder.
 */
#include "engine/platform/Http.h"

#include "engine/platform/Files.h"
#include "engine/platform/PlatformModule.h"

namespace eng {

namespace {

HttpClient* Client() {
    PlatformModule* platform = PlatformModule::Find("Http");
    return platform ? &platform->http() : nullptr;
}

}  // namespace

void Http::GetText(std::string url, HttpClient::Callback done) {
    // Without a client done is dropped and never called.
    if (HttpClient* c = Client()) c->GetText(std::move(url), std::move(done));
}

void Http::GetBytes(std::string url, HttpClient::Callback done) {
    if (HttpClient* c = Client()) c->GetBytes(std::move(url), std::move(done));
}

void Http::GetFile(std::string url, std::string_view name, HttpClient::Callback done) {
    // Looks up the module itself, since both its files and its client are needed.
    PlatformModule* platform = PlatformModule::Find("Http");
    if (!platform) return;
    if (auto path = platform->files().Resolve(name))
        platform->http().GetFile(std::move(url), *path, std::move(done));
    else
        platform->http().Refuse(std::move(url), "the file \"" + std::string(name) + "\" is outside the data folder",
                                std::move(done));
}

}  // namespace eng
