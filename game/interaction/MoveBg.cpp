/*
 * Moves a background layer by a fraction of the camera's travel. The origins of layer and camera
 * are recorded when CloseLoading arrives for the layer's own scene, and LateUpdate works from them
 * until GetMyData reports that scene as the last one.
 */
#include "game/interaction/MoveBg.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/DontDestory.h"

void MoveBg::Start() {
    nameType = MyGlobal::Instance()->ActiveScene_Enum;
    MyEvent* hub = MyEvent::Instance();
    hub->CloseLoading.Add(this, [this](SceneNameType scene) { OnCloseLoading(scene); });
    hub->GetMyData.Add(this, [this] { OnGetMyData(); });
}

void MoveBg::OnCloseLoading(SceneNameType scene) {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (scene != nameType || !cam) return;
    startPos_World = eng::Vector2(transform()->position());
    camStartPos_World = eng::Vector2(cam->transform()->position());
    // MyGlobal places the camera before it raises CloseLoading, so the recorded origin is the
    // placed position.
    isInit = true;
}

void MoveBg::OnGetMyData() {
    if (DontDestory::Instance()->lastSceneName == nameType) isInit = false;
}

void MoveBg::LateUpdate() {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!isInit || !cam) return;
    const eng::Vector3 camPos = cam->transform()->position();
    eng::Vector3 p = transform()->position();
    // Computed from the origins rather than added per frame, so no error builds up. With moveSpeed
    // 0.2, a camera 5 units right of its origin puts the layer 1 unit left of its own.
    p.x = startPos_World.x + (camStartPos_World.x - camPos.x) * moveSpeed;
    if (!justX) p.y = startPos_World.y + (camStartPos_World.y - camPos.y) * moveSpeed;
    transform()->set_position(p);
}

void MoveBg::Reflect(eng::FieldTable<MoveBg>& t) {
    t.Field("moveSpeed", &MoveBg::moveSpeed);
    t.Field("justX", &MoveBg::justX);
}
