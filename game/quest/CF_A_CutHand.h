#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/quest/CF_Drag.h"

// The knife hand of the apple pie: pulled down over each of the four lines of the apple board, it
// cuts the apples there, and the pieces jump into the pan (2, 3, 3 and 5 pieces: 13 in all). It
// only ever moves down.
class CF_A_CutHand : public CF_Drag {
public:
    static constexpr float kFinPosY = -1.268f;
    static constexpr float kShowSeconds = 1;
    static constexpr float kNextLineSeconds = 0.5f;
    static constexpr float kPieceGap = 0.1f;

    eng::Ref<eng::Transform> hitPoint;
    eng::Ref<eng::Transform> panTf;
    float finPosY = kFinPosY;
    int nowCutIndex = 0;
    int nextApplePicesIndex = 0;

    void SetPosition(const eng::Vector3& posW) override;
    void OnTouchDrag() override;

    static void Reflect(eng::FieldTable<CF_A_CutHand>& t);

private:
    void SetUp() override;
    void Show();
    // Brings the blade's tip onto the current line in `seconds`, then takes the finger again.
    void ToLine(float seconds);
    void FinCutOne();
    void Leave();
    bool SceneDataComplete() const;
};
