/*
 * Polls the object's horizontal position against the camera's left and right edges and starts or
 * hides an animation accordingly. canPlay carries the state between checks: true means armed,
 * false means played and waiting to be both finished and out of view.
 */
#include "game/shell/Main_YiLong.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Waits.h"
#include "game/interaction/SceneProperty.h"

void Main_YiLong::Start() { StartCoroutine(Poll()); }

eng::Routine Main_YiLong::Poll() {
    while (true) {
        co_await eng::WaitForSeconds(1);
        Check();
    }
}

void Main_YiLong::Check() {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam || !UAC) return;
    const float left = cam->ViewportToWorldPoint({0, 0, 0}).x;
    const float right = cam->ViewportToWorldPoint({1, 1, 0}).x;
    const float x = transform()->position().x;
    // An edge itself counts as neither inside nor outside: with edges at -9 and 9, x = 9 neither
    // starts nor re-arms the animation.
    if (canPlay && x > left && x < right) {
        canPlay = false;
        UAC->gameObject()->SetActive(true);
        UAC->Play("hd", 1);
    } else if (!canPlay && !UAC->isPlaying() && (x < left || x > right)) {
        canPlay = true;
        UAC->gameObject()->SetActive(false);
    }
}

void Main_YiLong::Reflect(eng::FieldTable<Main_YiLong>& t) {
    t.Field("UAC", &Main_YiLong::UAC).Field("canPlay", &Main_YiLong::canPlay);
}
