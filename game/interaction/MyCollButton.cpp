/*
 * Turns mouse events on a collider into press, release and click events. OnMouseDown records where
 * the press began and whether it was accepted; OnMouseUp raises OnPressUp and then decides on
 * OnPressClick from that record and the distance travelled. Both do nothing while the loading mask
 * is on.
 */
#include "game/interaction/MyCollButton.h"

#include <glm/geometric.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/DontDestory.h"

void MyCollButton::Reflect(eng::FieldTable<MyCollButton>& t) {
    t.Field("canClick", &MyCollButton::canClick)
        .Field("ignoreUI", &MyCollButton::ignoreUI)
        .Field("clickPlaySound", &MyCollButton::clickPlaySound)
        .Field("canClickDis", &MyCollButton::canClickDis);
}

void MyCollButton::Start() { EnsureCollider(false); }

void MyCollButton::EnsureCollider(bool twoD) {
    if (GetComponent<eng::BoxCollider>() || GetComponent<eng::Collider2D>()) return;
    if (twoD) gameObject()->AddComponent<eng::BoxCollider2D>();
    else gameObject()->AddComponent<eng::BoxCollider>();
}

void MyCollButton::OnDestroy() {
    OnPressDown.Clear();
    OnPressUp.Clear();
    OnPressClick.Clear();
}

void MyCollButton::OnMouseDown() {
    // Cleared before the checks, so a refused press cannot inherit the acceptance of an earlier
    // one.
    pressAccepted_ = false;
    if (!canClick || MyGlobal::LoadingMaskOn()) return;
    if (clickPlaySound) DontDestory::Instance()->PlayClickSound();
    const eng::Vector3 pointer = eng::Input::mousePosition();
    mouseDownPos = {pointer.x, pointer.y};
    pressAccepted_ = true;
    if (!ignoreUI && DontDestory::IsPointerHitUI(mouseDownPos)) return;
    OnPressDown.Invoke();
}

void MyCollButton::OnMouseUp() {
    if (MyGlobal::LoadingMaskOn()) return;
    const eng::Vector3 pointer = eng::Input::mousePosition();
    if (!ignoreUI && DontDestory::IsPointerHitUI({pointer.x, pointer.y})) return;
    // Raised even when the press was refused or canClick is off; those conditions hold back just
    // the click.
    OnPressUp.Invoke();
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam || !canClick || !pressAccepted_) return;
    // Both screen points go through the camera as it stands now, so a camera that moved during the
    // hold adds nothing to the measured travel.
    const eng::Vector3 down = cam->ScreenToWorldPoint({mouseDownPos.x, mouseDownPos.y, 0});
    const eng::Vector3 up = cam->ScreenToWorldPoint(pointer);
    if (glm::distance(eng::Vector2(down), eng::Vector2(up)) >= canClickDis) return;
    // Set before the event so that handlers can read it; the depth is the button's own.
    clickPos_W = {up.x, up.y, transform()->position().z};
    OnPressClick.Invoke();
}
