#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/interaction/CharaVessel.h"

// A doll's back: it wears one pair of wings by their "Point"; new wings push the worn pair off.
// Its hit point is the receptor itself.
class CharaWingVessel : public CharaVessel {
public:
    CharaWingVessel();

    bool CanInVessel(Goods* item) override;
    void PutInVessel(Goods* item) override { InWing(item); }
    void InWing(Goods* item);
    // Wings put in another way (a respawn) attach the same way.
    void HowDoInVessel(Goods* item, const eng::Vector3& dropPos) override;
    // Wings authored on the back are worn at the end of the first frame.
    void Start() override;

    static void Reflect(eng::FieldTable<CharaWingVessel>& t);

private:
    void Attach(Goods* item);
};
