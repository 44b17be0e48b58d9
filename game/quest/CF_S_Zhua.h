#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/quest/CF_KneadStep.h"

// The kneading of the steak: the seasoning and the berries work into the sauce and the topping.
class CF_S_Zhua : public CF_KneadStep {
public:
    eng::Vector3 berryStartScale{1, 1, 1};

    static void Reflect(eng::FieldTable<CF_S_Zhua>& t);

private:
    void SetUpDish() override;
    void ShowProgress(float p) override;
    void HideUsedUp() override;
};
