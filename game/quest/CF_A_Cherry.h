#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/quest/CF_CarryStep.h"

// The cherry holder of the apple pie: once its "hit" box covers the cherry's spot on the pie, it lets
// the cherry drop onto the pie and leaves.
class CF_A_Cherry : public CF_CarryStep {
public:
    static constexpr float kDropSeconds = 0.5f;

    void OnTouchDrag() override;

    static void Reflect(eng::FieldTable<CF_A_Cherry>& t);

private:
    void SetUp() override;
    void DropCherry();

    eng::Ref<eng::Transform> tarCherry;
};
