/*
 * Shows or hides the waterfall on a press and turns the lever to the matching angle.
 */
#include "game/quest/DD_SpringSwitch.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"

void DD_SpringSwitch::Reflect(eng::FieldTable<DD_SpringSwitch>& t) {
    t.Inherit<MyCollButton>();
    t.Field("pubuObj", &DD_SpringSwitch::pubuObj)
        .Field("ganTf", &DD_SpringSwitch::ganTf)
        .Field("leftRotateZ", &DD_SpringSwitch::leftRotateZ)
        .Field("isOpened", &DD_SpringSwitch::isOpened);
}

void DD_SpringSwitch::Start() {
    MyCollButton::Start();
    // Read before any tap can turn the lever, since Toggle comes back to this angle.
    if (ganTf) rightRotateZ = ganTf->localEulerAngles().z;
    OnPressClick.Add(this, [this] { Toggle(); });
}

void DD_SpringSwitch::Toggle() {
    isOpened = !isOpened;
    if (pubuObj) pubuObj->SetActive(isOpened);
    if (!ganTf) return;
    // A quick second tap would otherwise leave two turns pulling at the same lever.
    rotateTween.Kill();
    rotateTween = eng::DOLocalRotate(ganTf.get(), {0, 0, isOpened ? rightRotateZ : leftRotateZ}, kTurnSeconds);
}
