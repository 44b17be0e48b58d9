#include "game/rooms/ShuiguanM.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/interaction/MoveCam.h"
#include "game/rooms/RopeBridge.h"

void ShuiguanM::Start() {
    oldpos = transform()->localPosition();
    ropeBridge.Reset(GetComponentInParent<RopeBridge>());
    lineRenderer.Reset(GetComponentInParent<eng::LineRenderer>());
    MyOnTouchDown.Add(this, [this] { OnDown(); });
    MyOnTouchUp.Add(this, [this] { OnUp(); });
    canMove = true;
}

void ShuiguanM::OnDown() {
    if (lineRenderer) lineRenderer->set_enabled(true);
    MoveCam::Instance()->SetCanUse(false);
    ShiftHoseDepth(-kHeldNearer);
    ShowSpray(true);
    sourceItem = AudioManager::Instance()->PlaySound(SoundType::shuiguan, true);
}

void ShuiguanM::OnUp() {
    // A stale handle (the pooled player went on to another sound) stops nothing.
    sourceItem = AudioManager::Instance()->StopSound(sourceItem);
    if (lineRenderer) lineRenderer->set_enabled(false);
    MoveCam::Instance()->SetCanUse(true);
    ShowSpray(false);
    ShiftHoseDepth(kHeldNearer);
    transform()->set_localPosition(oldpos);
}

void ShuiguanM::DragMove() {
    TouchItem::DragMove();
    const eng::Transform* tap = ropeBridge ? ropeBridge->StartPoint.get() : nullptr;
    if (!tap) return;
    const eng::Vector3 finger{touchPos_W.x, touchPos_W.y, transform()->position().z};
    // Within reach the nozzle is under the finger; beyond, it stays on a circle round the tap in
    // the finger's direction (in the picture plane: the hose lies flat in it).
    const eng::Vector2 pull{finger.x - tap->position().x, finger.y - tap->position().y};
    const float reach = glm::length(pull);
    if (reach < kFollowReach) {
        transform()->set_position(finger);
        return;
    }
    const eng::Vector2 rim = pull / reach * kHeldReach;
    transform()->set_localPosition({rim.x, rim.y, transform()->localPosition().z});
}

void ShuiguanM::ShiftHoseDepth(float dz) {
    eng::Transform* hose = transform()->parent();
    if (!hose) return;
    const eng::Vector3 p = hose->position();
    hose->set_position({p.x, p.y, p.z + dz});
}

void ShuiguanM::ShowSpray(bool on) {
    if (transform()->childCount() > 0) transform()->GetChild(0)->gameObject()->SetActive(on);
}

void ShuiguanM::Reflect(eng::FieldTable<ShuiguanM>& t) { t.Inherit<TouchItem>(); }
