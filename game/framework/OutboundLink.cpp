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
