#include "game/framework/OutboundLink.h"

#include "engine/core/Debug.h"
#include "engine/platform/Url.h"

bool OutboundLink::Open(const std::string& url) {
    eng::Debug::Log("Leaving the game for " + url);
    return eng::Url::Open(url);
}
