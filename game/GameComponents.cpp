/*
 * Fills the engine's component registry by handing the same instance to one registration function
 * per game area. A new area's function has to be called here too, or this list leaves its
 * component types out.
 */
#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/dolls/DollsComponents.h"
#include "game/framework/FrameworkComponents.h"
#include "game/interaction/InteractionComponents.h"
#include "game/kit/KitComponents.h"
#include "game/magic/MagicComponents.h"
#include "game/quest/QuestComponents.h"
#include "game/rooms/RoomsComponents.h"
#include "game/services/ServicesComponents.h"
#include "game/shell/ShellComponents.h"

void RegisterGameComponents() {
    eng::ComponentRegistry& r = eng::ComponentRegistry::Instance();
    RegisterFrameworkComponents(r);
    RegisterInteractionComponents(r);
    RegisterDollsComponents(r);
    RegisterKitComponents(r);
    RegisterRoomsComponents(r);
    RegisterQuestComponents(r);
    RegisterMagicComponents(r);
    RegisterServicesComponents(r);
    RegisterShellComponents(r);
}
