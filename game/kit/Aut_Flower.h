#pragma once
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/kit/FlowerStates.h"

class Aut_FlowerLand;
class DragToCreateSth;

// A plant standing on a flower-bed patch (one template per stage and kind). It plays its grow
// animation, then its finishing one; a plant with a spawner is picked by a touch once grown in,
// which leaves the patch empty.
class Aut_Flower : public eng::MonoBehaviour {
public:
    static constexpr float kFinishFade = 0.2f;
    static constexpr float kPickedLifetime = 1;

    std::string growingAnimName = "dj";
    std::string finishAnimName = "hd";
    // True: the finishing animation plays once and holds its last pose; false: it repeats.
    bool isGrownPause = true;
    eng::Ref<DragToCreateSth> dragToCreate;
    eng::Ref<Aut_FlowerLand> flowerLand;
    eng::Ref<eng::Armature> UAC;

    void Awake() override;
    void Start() override;
    // Asks the patch for the stage after this plant's own; any other request is ignored.
    void CreatFlower(FlowerStates nextStates);
    void PlayGrowAnim();

    static void Reflect(eng::FieldTable<Aut_Flower>& t);

private:
    void OnAnimComplete(const eng::AnimationEvent& e);
    void Pick();

    // Set when the grow animation has completed: from then on the plant may be picked.
    bool grownIn_ = false;
};
