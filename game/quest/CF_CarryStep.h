#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "game/quest/CF_Drag.h"

// A holder that comes down from above the screen, is carried over the dish (never lower than
// kMinY), slides back to its rest place whenever it is let go, and rises out of the screen once its
// goal on the dish is reached.
class CF_CarryStep : public CF_Drag {
public:
    static constexpr float kAwayY = 10;
    static constexpr float kMinY = 3.4f;
    static constexpr float kMoveSeconds = 1;
    static constexpr float kBackSeconds = 0.5f;

    void SetPosition(const eng::Vector3& posW) override;

    static void Reflect(eng::FieldTable<CF_CarryStep>& t);

protected:
    void SetUp() override;
    virtual void MouseDown() { moveTween.Kill(); }
    virtual void MouseUp();
    // Stars, then up and out of the screen; hidden there, the step is done.
    void Finished();

    eng::Vector3 startLPos{0, 0, 0};
    eng::Ref<eng::BoxCollider2D> hitColl2D;
    eng::Tween moveTween;
};
