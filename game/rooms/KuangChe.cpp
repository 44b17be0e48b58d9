#include "game/rooms/KuangChe.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/DragMoveCam.h"
#include "game/rooms/Band.h"

namespace {
// The left end bounds from below, the right end from above (a rail authored the wrong way round
// pins the cart to its right end instead of failing).
float Clamp(float v, float left, float right) { return std::min(std::max(v, left), right); }

// Where the line through a and b is at `at` along the first coordinate; a rail with no span there
// keeps a's second coordinate, so an upright or flat rail never divides by zero.
float AlongLine(float at, float a0, float a1, float b0, float b1) {
    return b0 == a0 ? a1 : a1 + (at - a0) / (b0 - a0) * (b1 - a1);
}
}  // namespace

KuangChe::KuangChe() { canMove = true; }

void KuangChe::Start() {
    lWheel.Reset(FindHelper::FindChild(transform(), "WheelL"));
    rWheel.Reset(FindHelper::FindChild(transform(), "WheelR"));
    if (!left_Tf || !right_Tf)
        eng::Debug::LogError("KuangChe " + gameObject()->name() + ": left_Tf or right_Tf missing, the cart stays free");
    MyOnTouchDown.Add(this, [this] { TouchDown(); });
    MyOnTouchUp.Add(this, [this] { TouchUp(); });
}

void KuangChe::TouchDown() {
    // The cart keeps the point where it was taken under the finger.
    offset = transform()->position() - startTouchPos_W;
    Band::StopOwn(sourceItem, moveSound);
    if (moveSound != SoundType::none) sourceItem = AudioManager::Instance()->PlaySound(moveSound, true);
    lastPos = startTouchPos_W;
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = true;
}

void KuangChe::TouchUp() {
    Band::StopOwn(sourceItem, moveSound);
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = false;
}

void KuangChe::SetPosition(const eng::Vector3& posW) {
    TouchItem::SetPosition(posW);
    if (!left_Tf || !right_Tf) return;
    OnKuangCheMove();
    const eng::Vector3 p = transform()->position();
    TurnWheels(p.x);
    const eng::Vector2 held = OnRail(eng::Vector2(p));
    transform()->set_position({held.x, held.y, freezeZ ? p.z : held.y});
    lastPos = touchPos_W;
    if (lWheel && rWheel) rWheel->set_localRotation(lWheel->localRotation());
}

void KuangChe::TurnWheels(float cartX) {
    const float left = left_Tf->position().x, right = right_Tf->position().x;
    if (!lWheel || cartX <= left || cartX >= right) return;
    lWheel->Rotate({0, 0, -(touchPos_W.x - lastPos.x) * wheelRotate});
}

eng::Vector2 KuangChe::OnRail(const eng::Vector2& p) const {
    const eng::Vector3 l = left_Tf->position(), r = right_Tf->position();
    switch (moveType) {
        case MoveType::area:
            return {Clamp(p.x, l.x, r.x), Clamp(p.y, l.y, r.y)};
        case MoveType::line2: {
            const float y = Clamp(p.y, l.y, r.y);
            return {AlongLine(y, l.y, l.x, r.y, r.x), y};
        }
        case MoveType::line:
        default: {
            const float x = Clamp(p.x, l.x, r.x);
            return {x, AlongLine(x, l.x, l.y, r.x, r.y)};
        }
    }
}

void KuangChe::Reflect(eng::FieldTable<KuangChe>& t) {
    t.Inherit<TouchItem>()
        .Field("left_Tf", &KuangChe::left_Tf)
        .Field("right_Tf", &KuangChe::right_Tf)
        .Field("wheelRotate", &KuangChe::wheelRotate)
        .Field("freezeZ", &KuangChe::freezeZ)
        .Field("moveType", &KuangChe::moveType)
        .Field("moveSound", &KuangChe::moveSound);
}
