#include "game/services/CPNSData.h"

#include "game/services/CPManager.h"

eng::Event<std::string>& CPNSData::OnLogEvent() {
    static eng::Event<std::string> onLogEvent;
    return onLogEvent;
}

void CPNSData::RaiseClick(const std::string& event) {
    if (!OnLogEvent().empty()) OnLogEvent().Invoke(event);
}

// Held by the manager, so a configuration lives exactly as long as the run that fetched it.
CPNS::Config& CPNSData::config() { return CPManager::Instance()->config; }
