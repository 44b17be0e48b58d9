/*
 * Gathers the engine's component types in the shared ComponentRegistry. Engine's constructor calls
 * this before it creates its World, and RunApp adds the game's own types afterwards, before the
 * start scene loads.
 */
#include "engine/anim/AnimComponents.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioComponents.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CoreComponents.h"
#include "engine/input/InputComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/UiComponents.h"

namespace eng {

// The engine's one registration list: each module registers its own types.
void RegisterEngineComponents() {
    // Each new Engine comes through here again and reaches the same registry instance.
    ComponentRegistry& r = ComponentRegistry::Instance();
    RegisterCoreComponents(r);
    RegisterRenderComponents(r);
    RegisterPhysicsComponents(r);
    RegisterInputComponents(r);
    RegisterAudioComponents(r);
    RegisterTweenComponents(r);
    RegisterAnimComponents(r);
    RegisterUiComponents(r);
}

}  // namespace eng
