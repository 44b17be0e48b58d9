#pragma once
#include <string>

// The one way out of the game: every store page, promotion, rating page and web page a tap can
// open passes here, so that a single guard can stand between a child's tap and the browser.
class OutboundLink {
public:
    // Logs the link and hands it to the platform's opener, which refuses unsafe links.
    static bool Open(const std::string& url);
};
