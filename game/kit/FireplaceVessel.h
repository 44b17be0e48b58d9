#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/CallBack.h"
#include "game/interaction/Vessel.h"

// A fireplace: whatever lands in it flares the fire ("dj", more sparks) and burns away to come
// back at its start place; the fire then settles to its idle flicker ("hd").
class FireplaceVessel : public Vessel {
public:
    static constexpr float kBurnRate = 8;
    static constexpr float kIdleRate = 2;
    static constexpr float kBurnSeconds = 1;

    eng::Ref<eng::Armature> fireUAC;
    eng::Ref<eng::ParticleSystem> firePart;
    // true when an item has landed, false when the flare has played out.
    CallBack<bool> ChangeFire;

    void Start() override;

    static void Reflect(eng::FieldTable<FireplaceVessel>& t);

private:
    void Burn(Goods* item);
    void Settle();
    void SetRate(float rate);
};
