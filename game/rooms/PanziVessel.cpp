/*
 * Reacts to the vessel's child events with tweens stored on the item itself, so a later event can
 * cancel what an earlier one began.
 */
#include "game/rooms/PanziVessel.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/Goods.h"

PanziVessel::PanziVessel() { Mytitle = _MyTitleEnum::panzi; }

void PanziVessel::Start() {
    Vessel::Start();
    onChildAdded.Add(this, [this](Goods* item) { Pose(item); });
    onChildRemoved.Add(this, [this](Goods* item) { Unpose(item); });
}

void PanziVessel::Pose(Goods* item) {
    if (!item) return;
    item->rotateTween.Kill();
    item->move_Tween.Kill();
    // The item may be gone before the delayed start, so the callback holds a Ref it can test.
    eng::Ref<Goods> posed(item);
    // The pose takes over from the landing fall, so the two never write the place at once.
    item->move_Tween = eng::DOLocalMove(item->transform(), pos, kPoseSeconds).SetDelay(kPoseAfter).OnStart([posed] {
        if (!posed) return;
        posed->moveX_Tween.Kill();
        posed->moveY_Tween.Kill();
    });
    // Turns in step with the move: both begin after 0.2 s and end at 0.7 s.
    item->rotateTween = eng::DOLocalRotate(item->transform(), rot, kPoseSeconds).SetDelay(kPoseAfter);
}

void PanziVessel::Unpose(Goods* item) {
    if (!item) return;
    // A pose turn still waiting or running would tilt the item again after it left.
    item->rotateTween.Kill();
    item->rotateTween = eng::DOLocalRotate(item->transform(), {0, 0, 0}, kPoseSeconds);
}

void PanziVessel::Reflect(eng::FieldTable<PanziVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("rot", &PanziVessel::rot).Field("pos", &PanziVessel::pos);
}
