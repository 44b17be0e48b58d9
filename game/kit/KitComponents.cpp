#include "game/kit/KitComponents.h"

#include "game/kit/DragInDoor.h"

void RegisterKitComponents(eng::ComponentRegistry& r) {
    r.Register<DragInDoor>("DragInDoor");
}
