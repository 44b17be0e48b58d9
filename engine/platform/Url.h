#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Opens links in the desktop's browser. Only https:// links and store links
// (market://details?id=<package>, optionally followed by exactly "&showAllReviews=true", shown as
// the store's web page) are opened; anything else is refused with a log line. The browser is
// started with xdg-open and an argument vector, never through a shell.
class Url {
public:
    // True when the link was handed to the browser (or recorded, when the platform records links).
    static bool Open(std::string_view link);
    // The https address to open for a link, or nullopt with the reason when it is refused.
    static std::optional<std::string> ToBrowserAddress(std::string_view link, std::string& reason);
    static bool IsPackageName(std::string_view id);

private:
    static bool Launch(const std::string& address);
};

}  // namespace eng
