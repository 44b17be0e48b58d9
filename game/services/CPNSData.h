#pragma once
#include <string>

#include "engine/core/Event.h"

// The promotion data's hook through which the promotion pages report their analytics events.
class CPNSData {
public:
    static eng::Event<std::string>& OnLogEvent();
};
