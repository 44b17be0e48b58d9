/*
 * Turns a statue's beam through its own list of directions, one step a click. NextDir advances
 * lightDirIndex and RotateLight tweens the beam to the matching angle; when that tween completes,
 * the controller in lightStatue is asked to judge the puzzle. The controller sets that reference
 * in its own Start, and without it the beam turns but nothing is judged.
 */
#include "game/magic/RM_LightStatueItem.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/magic/RM_LightStatueCtrl.h"

void RM_LightStatueItem::Reflect(eng::FieldTable<RM_LightStatueItem>& t) {
    t.Inherit<MyCollButton>();
    t.Field("lightTf", &RM_LightStatueItem::lightTf)
        .Field("rotateZ", &RM_LightStatueItem::rotateZ)
        .Field("lightDirIndex", &RM_LightStatueItem::lightDirIndex)
        .Field("rotateOrder", &RM_LightStatueItem::rotateOrder);
}

void RM_LightStatueItem::Start() {
    MyCollButton::Start();
    // An empty order is a scene fault: such a statue keeps its beam at the centre and never turns.
    if (rotateOrder.empty()) {
        eng::Debug::LogError("RM_LightStatueItem " + gameObject()->name() + ": no rotateOrder; the beam stays centred");
        rotateOrder.push_back(lightDir::center);
    }
    if (lightDirIndex < 0 || static_cast<size_t>(lightDirIndex) >= rotateOrder.size()) lightDirIndex = 0;
    OnPressClick.Add(this, [this] { NextDir(); });
    RotateLight(GetNowLightDir(), true);
}

lightDir RM_LightStatueItem::GetNowLightDir() const {
    // Covers a call that comes before Start has filled an empty order.
    if (rotateOrder.empty()) return lightDir::center;
    return rotateOrder[static_cast<size_t>(lightDirIndex)];
}

void RM_LightStatueItem::NextDir() {
    // The index moves before the tween runs, so GetNowLightDir tells where the beam is heading.
    // Start leaves at least one entry, which keeps the divisor above zero; with 3 entries, index 2
    // goes back to 0. Since a place in the list is stored, a direction may appear in it twice.
    lightDirIndex = (lightDirIndex + 1) % static_cast<int>(rotateOrder.size());
    RotateLight(GetNowLightDir(), false);
}

// With rotateZ at 30, left gives -30, right 30 and center 0.
float RM_LightStatueItem::AngleOf(lightDir dir) const {
    if (dir == lightDir::left) return -rotateZ;
    if (dir == lightDir::right) return rotateZ;
    return 0;
}

void RM_LightStatueItem::RotateLight(lightDir dir, bool isInit) {
    rotateTween.Kill();
    if (!lightTf) return;
    rotateTween = eng::DOLocalRotate(lightTf.get(), {0, 0, AngleOf(dir)}, isInit ? 0 : kTurnSeconds);
    // The first placing is not a player's turn, so it gets no completion handler and does not ask
    // the puzzle.
    if (isInit) return;
    // A turn cut short by the next tap is killed, so only the last completed turn is judged.
    eng::Ref<RM_LightStatueItem> self(this);
    rotateTween.OnComplete([self] {
        if (self && self->lightStatue) self->lightStatue->DecideRight();
    });
}
