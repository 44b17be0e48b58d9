#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/Vessel.h"
#include "game/kit/ToyCollectInScene.h"

// A wall of the dragon den that cracks a little further with every tap and breaks for good (saved)
// at the last one, freeing what lies behind it: a quest object to collect and a receptor.
class DD_Wall : public MyCollButton {
public:
    std::vector<eng::Ref<eng::GameObject>> walls;    // the crack stages; stage 0 is the whole wall
    eng::Ref<ToyCollectInScene> toyCollectInScene;  // the quest object behind the wall
    eng::Ref<Vessel> wallVessel;                     // the receptor behind the wall
    eng::Ref<eng::ParticleSystem> par;               // the dust of a blow
    int clickCount = 0;

    void Start() override;

    static void Reflect(eng::FieldTable<DD_Wall>& t);

private:
    void Knock();
    void ShowStage(int stage);
    // The wall as it stands (false) or gone (true): what lies behind can be used only once it is gone.
    void SetBroken(bool broken);
};
