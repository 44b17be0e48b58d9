#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/services/Config.h"

// The shared state of the cross-promotion pages: the configuration they show and the hook through
// which they report their analytics events.
class CPNSData {
public:
    static eng::Event<std::string>& OnLogEvent();
    // Raises a click event of the pages, when anything listens.
    static void RaiseClick(const std::string& event);
    static CPNS::Config& config();
};
