#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "game/quest/CF_KneadStep.h"

// The kneading of the apple pie: flour, sugar and butter shrink away while the dough grows.
class CF_A_Zhua : public CF_KneadStep {
public:
    eng::Vector3 butterStartScale{1, 1, 1};

    static void Reflect(eng::FieldTable<CF_A_Zhua>& t);

private:
    void SetUpDish() override;
    void ShowProgress(float p) override;
    void HideUsedUp() override;
};
