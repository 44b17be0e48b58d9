#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/TouchItem.h"

// The pinball machine, on its root: the start button sets the ball's physics going, the flipper
// buttons swing the flippers, and a drain takes the ball back to its start place and lets one
// prize toy drop out of the machine.
class DanzhuManager : public eng::MonoBehaviour {
public:
    static constexpr float kFlipperAngle = 38.42f;
    static constexpr float kFlipperSeconds = 0.2f;
    static constexpr float kPrizeDropY = -1.1f;

    eng::Ref<eng::Rigidbody2D> qiu;
    eng::Ref<MyCollButton> start;
    eng::Ref<TouchItem> left;
    eng::Ref<TouchItem> right;
    eng::Ref<eng::Transform> zuo;
    eng::Ref<eng::Transform> you;
    eng::Vector3 qiu_trans{0, 0, 0};
    eng::Ref<eng::Transform> toys;
    eng::Vector3 offfy{0, 0, 0};

    void Start() override;
    void Launch();
    // Takes the ball out of play and, while prizes are left, drops one.
    void ReStart();

    static void Reflect(eng::FieldTable<DanzhuManager>& t);

private:
    struct Flipper {
        eng::Ref<eng::Transform> body;
        float raisedAngle = 0;
        eng::Tween swing;
    };
    void Raise(Flipper& f);
    void Lower(Flipper& f);
    static void SetFaceEnabled(const Flipper& f, bool on);
    void PutBallBack();
    void DropPrize();
    bool BallAtFullSize() const;

    Flipper flippers_[2];
    eng::Tween squash_;
};
