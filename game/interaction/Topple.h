#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/framework/AudioSourceItem.h"
#include "game/interaction/FoodEnum.h"

// The pour add-on beside a held item (a TouchItem): while the child holds it, it tilts, shows its
// pouring effect, plays the pouring sound and reports each food marker of the kinds in hitEnum
// that stayed under its spout (the child "HitColl") for holdDuration seconds. What a hit means
// (a plant watered, a torch lit) is the business of the handlers on onHitIn.
class Topple : public eng::MonoBehaviour {
public:
    static constexpr float kTiltSeconds = 0.2f;

    eng::Ref<eng::Transform> dragRotateTf;
    float DragRotate_Z = 45;
    float holdDuration = 0.5f;
    std::vector<FoodEnum> hitEnum{FoodEnum::water};
    eng::Event<eng::BoxCollider*> onHitIn;

    eng::Ref<eng::GameObject> effect;
    eng::Ref<eng::BoxCollider> toHit_Coll;
    bool canAddWater = false;
    eng::Tween rotate_Tween;
    // The previous sample.
    std::vector<eng::Ref<eng::BoxCollider>> hitColls;
    AudioSourceItemHandle sourceItem;

    void Start() override;
    void OnTouchDown();
    void OnTouchUp();

    static void Reflect(eng::FieldTable<Topple>& t);

private:
    eng::Routine AddWater();
    void Sample();

    // Scratch for each sample, reused.
    std::vector<eng::BoxCollider*> sample_;
};
