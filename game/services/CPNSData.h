#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/services/Config.h"

// The shared state of the cross-promotion pages: the configuration they show and the hook through
// which they report their analytics events.
class CPNSData {
public:
    static eng::Event<std::string>& OnLogEvent();
    static CPNS::Config& config();
};
