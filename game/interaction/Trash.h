#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Vessel.h"

// The trash can: its lid opens while something that may be thrown away hovers over it; an item put
// in drops to its bottom, shrinks away and then comes back at its start place.
class Trash : public Vessel {
public:
    eng::Ref<eng::Transform> gaizi;  // the lid; its child "Gaizi" when not set
    float gaiziStartLPosY = 0;

    void Start() override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;
    void InHitSth_Drag() override;
    void RemoveHitSth_Drag() override;

    static void Reflect(eng::FieldTable<Trash>& t);

private:
    void MoveLid(float localY, float delay);
    float OpenY() const { return gaiziStartLPosY + kLidRise; }

    static constexpr float kLidRise = 0.3f;
    eng::Tween lidTween_;
};
