#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SoundType.h"
#include "game/interaction/CharaVessel.h"
#include "game/interaction/Toys.h"

class Character;

// A make-up item (lipstick, brush, powder puff). Held with its tip near the same doll's face for
// a fifth of a second, it gives that doll its make-up face for the face's own length, pops a
// sparkle at the face and jumps into the doll's hand. Sleeping dolls and dolls already made up
// are passed over.
class HuaZhuang : public Toys {
public:
    static constexpr float kSampleSeconds = 0.2f;
    static constexpr float kReach = 1.0f;

    SoundType dragPlaySound = SoundType::none;

    void Start() override;
    void OnDisable() override;
    void ToHitAllVessel() override;
    // The head the tip reaches, front-most doll first; null when none qualifies.
    CharaVessel* HitTouOnDrag();

    static void Reflect(eng::FieldTable<HuaZhuang>& t);

private:
    void TouchDown();
    void TouchUp();
    eng::Routine HitTou();
    void MakeUp(CharaVessel* head, Character* doll);
    void ForceRelease();

    eng::Ref<eng::Transform> huaZhuangPoint_;
    eng::Ref<eng::GameObject> effect_;
    AudioSourceItemHandle sourceItem;
    bool canAddWater_ = false;
    bool isHitAllVessel_ = false;
    std::vector<eng::Ref<CharaVessel>> heads_;
};
