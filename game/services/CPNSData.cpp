#include "game/services/CPNSData.h"

eng::Event<std::string>& CPNSData::OnLogEvent() {
    static eng::Event<std::string> onLogEvent;
    return onLogEvent;
}
