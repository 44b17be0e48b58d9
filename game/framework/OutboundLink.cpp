#include "game/framework/OutboundLink.h"

#include "engine/core/Debug.h"
#include "engine/platform/Url.h"

OutboundGuard*& OutboundLink::Guard() {
    static OutboundGuard* guard = nullptr;
    return guard;
}

void OutboundLink::Open(const std::string& url) {
    if (url.empty()) {
        eng::Debug::LogWarning("An empty link was tapped: nothing opens");
        return;
    }
    // A link the opener would refuse (a server's link to another scheme, control characters, a
    // bad store id) is dropped before it can bring up the gate for nothing.
    std::string reason;
    if (!eng::Url::ToBrowserAddress(url, reason)) {
        eng::Debug::LogWarning("Not leaving the game for " + url + ": " + reason);
        return;
    }
    OutboundGuard* guard = Guard();
    if (!guard) {
        eng::Debug::LogWarning("No parents' gate in this scene: not leaving the game for " + url);
        return;
    }
    guard->Ask([url] {
        eng::Debug::Log("Leaving the game for " + url);
        eng::Url::Open(url);
    });
}

void OutboundLink::InstallGuard(OutboundGuard* guard) { Guard() = guard; }

void OutboundLink::RemoveGuard(const OutboundGuard* guard) {
    if (Guard() == guard) Guard() = nullptr;
}
