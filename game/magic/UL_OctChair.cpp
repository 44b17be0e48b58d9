/*
 * Builds one endless sway tween in Start, then plays or pauses it, along with the octopus
 * animation, as dolls come and go.
 */
#include "game/magic/UL_OctChair.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/Goods.h"
#include "game/interaction/IChara.h"

namespace {
bool IsDoll(Goods* g) { return dynamic_cast<IChara*>(g) != nullptr; }
}  // namespace

void UL_OctChair::Start() {
    Chair::Start();
    octUAC.Reset(GetComponentInChildren<eng::Armature>(true));
    // Each leg to kSwayX or back takes five seconds; the tween is created paused because nobody is
    // seated yet.
    chairMoveXTween = eng::DOLocalMoveX(transform(), kSwayX, kSwaySeconds)
                          .SetEase(eng::Ease::InOutSine)
                          .SetLoops(-1, eng::LoopType::Yoyo)
                          .Pause();
    onChildAdded.Add(this, [this](Goods* g) {
        if (IsDoll(g)) Seated(true);
    });
    // The doll test keeps the removal of some other item from stopping the sway under a seated
    // doll.
    onChildRemoved.Add(this, [this](Goods* g) {
        if (IsDoll(g)) Seated(false);
    });
}

void UL_OctChair::Seated(bool on) {
    if (octUAC) octUAC->Play(on ? "zuo" : "hd");
    if (on) chairMoveXTween.Play();
    else chairMoveXTween.Pause();
}

void UL_OctChair::Reflect(eng::FieldTable<UL_OctChair>& t) { t.Inherit<Chair>(); }
