#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/interaction/MyCollButton.h"

// A guard's eye by the prison gate: a tap turns its eyeball to the other side (open or closed),
// and while shown the eyeball glances up and down now and then.
class DG_GuardEyeItem : public MyCollButton {
public:
    // Open: the eyeball stands at local x -xLRange; closed: at +xLRange.
    bool isOpened = false;
    eng::Ref<eng::Transform> eyeballTf;
    float xLRange = 0.2f;
    float yLRange = 0.1f;
    // Raised each time a sideways eyeball move ends.
    eng::Event<> oneyeMove;
    eng::Tween moveXTween;

    void Start() override;
    void OnEnable() override;
    void MosueCLick();

    static void Reflect(eng::FieldTable<DG_GuardEyeItem>& t);

private:
    float EyeballX() const { return isOpened ? -xLRange : xLRange; }
    eng::Routine Glance();
};
