/*
 * Switches a lamp on release and plays a timed swing around the height stored at Start. The isend
 * flag is true while a swing runs; Swing clears it at the end, and OnDisable clears it when the
 * swing is cut short.
 */
#include "game/rooms/Zhuzhaideng.h"

#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/MyGlobalLight.h"

namespace {
constexpr float kLeg = 0.5f;
}  // namespace

void Zhuzhaideng::Start() {
    oldy = transform()->localPosition().y;
    collButton.Reset(MyUtil::AddOrGetComponent<MyCollButton>(gameObject()));
    // The release, not the click: a lamp pulled and let go elsewhere still switches.
    collButton->OnPressUp.Add(this, [this] { OnRelease(); });
}

void Zhuzhaideng::OnRelease() {
    if (transform()->childCount() == 0) return;
    eng::GameObject* light = transform()->GetChild(0)->gameObject();
    light->SetActive(!light->activeSelf());
    // The light has just been flipped, so this passes true when the lamp is now off and false when
    // it is now on.
    MyGlobalLight::Instance()->ChangeLight(!light->activeSelf(), 1);
    if (isend) return;
    isend = true;
    StartCoroutine(Swing());
}

void Zhuzhaideng::OnDisable() {
    if (!isend) return;
    StopAllCoroutines();
    // Stopping the coroutine leaves the current move tween alive, so it is killed too before the
    // height is put back.
    eng::Tweens::Kill(transform());
    MyUtil::SetLocalY(transform(), oldy);
    isend = false;
}

eng::Routine Zhuzhaideng::Swing() {
    // Offsets count from oldy, not from the last stop: with oldy 2 the lamp goes to 1.7, 2.8 and
    // 2. Each move takes 0.5 seconds and each wait 1, so isend holds for about 3 seconds.
    for (const float offset : {-0.3f, 0.8f, 0.0f}) {
        eng::DOLocalMoveY(transform(), oldy + offset, kLeg);
        co_await eng::WaitForSeconds(2 * kLeg);
    }
    isend = false;
}
