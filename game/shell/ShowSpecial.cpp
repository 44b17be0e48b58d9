/*
 * Replays a reveal on each enable: the halo grows while it spins, and the shown object follows.
 * Init runs once and builds the spin tween, which later enables restart and disables rewind.
 */
#include "game/shell/ShowSpecial.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"

namespace TazuEffect {

void ShowSpecial::Init() {
    if (isInit) return;
    isInit = true;
    if (eng::Transform* halo = transform()->Find("guang")) {
        guang_Tf.Reset(halo);
        halo->set_localScale({0, 0, 0});
        // Incremental loops add 90 degrees per second without end. The tween is kept from being
        // killed and starts paused, because OnEnable and OnDisable reuse it.
        rotateTween = eng::DORotate(halo, {0, 0, 90}, 1)
                          .SetEase(eng::Ease::Linear)
                          .SetLoops(-1, eng::LoopType::Incremental)
                          .SetAutoKill(false)
                          .Pause();
    }
    if (showObj) showObj->transform()->set_localScale({0, 0, 0});
}

void ShowSpecial::OnEnable() {
    Init();
    if (guang_Tf) scaleTween = eng::DOScale(guang_Tf.get(), 1.0f, 0.5f);
    rotateTween.Restart();
    // The 0.2 s delay plus 0.3 s of growth ends together with the halo's 0.5 s.
    if (showObj) eng::DOScale(showObj->transform(), 1.0f, 0.3f).SetDelay(0.2f);
}

void ShowSpecial::OnDisable() {
    scaleTween.Kill();
    rotateTween.Rewind();
    if (guang_Tf) guang_Tf->set_localScale({0, 0, 0});
    if (showObj) showObj->transform()->set_localScale({0, 0, 0});
}

void ShowSpecial::Reflect(eng::FieldTable<ShowSpecial>& t) { t.Field("showObj", &ShowSpecial::showObj); }

}  // namespace TazuEffect
