#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Goods;
class Vessel;

// What mini figures and mini food share: they are kept inside the zone's area while carried and go
// back to the receptor they were lifted from when dropped on nothing.
class MiniPlayItem {
public:
    // Index of the area the item was last inside.
    int p0Index = -1;
    // The receptor the item was lifted from at its last touch.
    eng::Ref<Vessel> lastInVessel;

    // Before the item's own initialisation: remember the receptor at every touch-down.
    void Hook(Goods& item);
    // After the item's own pick-up: carried under the zone's carrying parent.
    void PickUp(Goods& item) const;
    // Places the item for the finger point p.
    void Follow(Goods& item, const eng::Vector3& p);
    void Drop(Goods& item, const eng::Vector2& p) const;

private:
    bool hooked_ = false;
};
