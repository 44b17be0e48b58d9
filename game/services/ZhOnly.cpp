/*
 * Switches its object off at start unless the language name contains "Chinese", matched with its
 * capital C.
 */
#include "game/services/ZhOnly.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"

namespace CPNS {

void ZhOnly::Start() {
    if (eng::EnumName(eng::Device::systemLanguage()).find("Chinese") == std::string::npos) gameObject()->SetActive(false);
}

}  // namespace CPNS
