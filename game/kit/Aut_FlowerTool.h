#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"
#include "game/interaction/Toys.h"

// A garden tool held over the flower bed (seed bag, watering can, manure). Its pour add-on on the
// same object reports what stayed under its spout; each kind of tool moves that patch or plant on.
class Aut_FlowerTool : public Toys {
public:
    // Played looping while the tool is held; none plays nothing.
    SoundType dragPlaySound = SoundType::none;
    AudioSourceItemHandle sourceItem;

    void Start() override;

    static void Reflect(eng::FieldTable<Aut_FlowerTool>& t);

protected:
    virtual void OnReport(eng::BoxCollider* hit) = 0;

private:
    void OnDown();
    void OnUp();
};
