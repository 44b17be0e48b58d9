#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/time/Routine.h"

// The app-info list of the promotion service ("/appinfo/getVantorInfo/"), which each more-apps
// strip fetches for itself, and the pictures it names, fetched straight from the service.
namespace AppInfo {

struct app {
    std::string icon;
    std::string link;
};

struct ServerData {
    std::string baseUrl;
    std::vector<app> apps;
    std::string more;
};

inline constexpr const char* kPath = "/appinfo/getVantorInfo/";
// A picture that does not come is asked for again, this many times in all, this far apart.
inline constexpr int kPictureTries = 5;
inline constexpr float kRetrySeconds = 2.0f;

// The answer, or nullopt with a log line naming `where` when it is no list of apps.
std::optional<ServerData> Parse(std::string_view body, std::string_view where);
// Asks the service for the list; `done` hears it, or nullopt when none came.
void Fetch(std::function<void(std::optional<ServerData>)> done);
// One picture; `done` hears its sprite, or null when it did not come or is no picture.
void FetchPicture(const std::string& url, std::function<void(std::shared_ptr<eng::Sprite>)> done);
// Awaitable: fetches the picture, trying again as above, into *out (null, with a warning naming
// `what`, when every try failed). *out must outlive the routine.
eng::Routine FetchPictureTrying(std::string url, std::shared_ptr<eng::Sprite>* out, std::string what);

}  // namespace AppInfo
