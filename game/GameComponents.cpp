#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"

void RegisterGameComponents() {
    [[maybe_unused]] eng::ComponentRegistry& r = eng::ComponentRegistry::Instance();
}
