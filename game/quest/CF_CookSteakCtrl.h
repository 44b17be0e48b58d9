#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/MonoSingleton.h"
#include "game/quest/CF_SteakPlace.h"

class CF_S_Berry;
class CF_S_Cai;
class CF_S_Fire;
class CF_S_Meat;
class CF_S_Spice;
class CF_S_Zhua;

// The steak kitchen: its six steps shown one after the other, each when the one before is done.
class CF_CookSteakCtrl : public MonoSingleton<CF_CookSteakCtrl> {
public:
    eng::Ref<CF_SteakPlace> steakPlace;
    eng::Ref<CF_S_Meat> meat;
    eng::Ref<CF_S_Berry> berry;
    eng::Ref<CF_S_Spice> spice;
    eng::Ref<CF_S_Zhua> zhua;
    eng::Ref<CF_S_Fire> fire;
    eng::Ref<CF_S_Cai> cai;
    eng::Ref<eng::GameObject> allFinPar;
    eng::Ref<eng::ParticleSystem> stepStarPar;

    void Start() override;
    void PlayStepEffect();
    // The plate's pouring area and the plate itself, in world x and y.
    eng::Bounds2D DropArea() const;
    eng::Bounds2D BoardArea() const;

    static void Reflect(eng::FieldTable<CF_CookSteakCtrl>& t);
};
