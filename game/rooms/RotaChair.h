#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/framework/AudioSourceItem.h"
#include "engine/core/MonoBehaviour.h"

class Chair;
class Goods;

// The swing: with a doll on its seat (a Chair below it) it rocks from side to side, or in its
// bouncing form springs up and down, to a looping creak; empty again it hangs still and upright.
class RotaChair : public eng::MonoBehaviour {
public:
    static constexpr float kRockAngle = 5;
    static constexpr float kRockInSeconds = 0.5f;
    static constexpr float kRockSeconds = 1;
    static constexpr float kBounceScaleY = 0.8f;
    static constexpr float kBounceSeconds = 1.1f;

    eng::Ref<Chair> chair;
    eng::Tween tweener;
    bool updown = false;
    AudioSourceItemHandle sourceItem;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    static void Reflect(eng::FieldTable<RotaChair>& t);

private:
    void SitDown();
    void StandUp();
    void PlayCreak();
    void StopCreak();
    eng::Transform* MovingPart() const;

    bool subscribed_ = false;
};
