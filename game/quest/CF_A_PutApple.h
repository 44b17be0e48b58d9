#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/quest/CF_Drag.h"

// The bowl of cut apple: carried over a hidden slice spot of the pie it fills it, one batch of
// slices a spot (3, 3, then the last 7), in whatever order the spots are reached.
class CF_A_PutApple : public CF_Drag {
public:
    static constexpr int kSpots = 3;
    static constexpr float kBackSeconds = 0.5f;
    static constexpr float kLeaveY = 8;

    int nowPutIndex = 0;

    void OnTouchDrag() override;
    // Fills the spot (-1: the first hidden one).
    void PutApple(int spot);
    void SetApplePieces();

    static void Reflect(eng::FieldTable<CF_A_PutApple>& t);

private:
    void SetUp() override;
    void MouseUp();
    void Leave();
    int FirstHiddenSpot() const;

    eng::Vector3 startLPos{0, 0, 0};
    std::vector<eng::Ref<eng::SpriteRenderer>> applePutSRs;
    std::vector<eng::Ref<eng::Transform>> applePieces;
    eng::Tween moveTween;
};
