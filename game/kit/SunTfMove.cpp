/*
 * Ties the object's x to the camera's x by a fixed ratio and reads its y off a polyline. Start
 * subscribes to CloseLoading; the first such event for this object's scene that finds a camera
 * records both starting positions and the ratio. LateUpdate does nothing until then. Afterwards it
 * works from the recorded positions, not from the last frame, so rounding errors do not add up.
 */
#include "game/kit/SunTfMove.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/SceneProperty.h"

void SunTfMove::Start() {
    nameType = MyGlobal::Instance()->ActiveScene_Enum;
    MyEvent::Instance()->CloseLoading.Add(this, [this](SceneNameType scene) { OnCloseLoading(scene); });
}

void SunTfMove::OnCloseLoading(SceneNameType scene) {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (isInit || scene != nameType || !cam) return;
    const eng::Vector3 sun = transform()->position();
    const eng::Vector3 camera = cam->transform()->position();
    sunStartPos_World = {sun.x, sun.y};
    camStartPos_World = {camera.x, camera.y};
    const eng::Transform* right = MyGlobal::Instance()->rightDownRange.get();
    const float halfView = SceneProperty::Instance()->HalfScreenWidth_World();
    // With the right bound at 20, half a view of 5 and the camera at 0, the travel is 15; a sun
    // going from -4 to 8 then moves 12 / 15 = 0.8 per camera unit.
    const float cameraTravel = right ? right->position().x - halfView - camera.x : 0;
    // A room the camera cannot scroll through keeps its sun where it is.
    moveSpeed = cameraTravel > kEpsilon ? (sunEndPosX - sun.x) / cameraTravel : 0;
    isInit = true;
}

void SunTfMove::LateUpdate() {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!isInit || !cam) return;
    eng::Vector3 p = transform()->position();
    p.x = sunStartPos_World.x + (cam->transform()->position().x - camStartPos_World.x) * moveSpeed;
    p.y = PathY(p.x, p.y);
    transform()->set_position(p);
}

float SunTfMove::PathY(float x, float fallback) const {
    for (size_t i = 0; i + 1 < sunPathPoints.size(); ++i) {
        if (!sunPathPoints[i] || !sunPathPoints[i + 1]) continue;
        const eng::Vector3 a = sunPathPoints[i]->position(), b = sunPathPoints[i + 1]->position();
        // Only a segment running left to right can match, and the strict left bound keeps the
        // divisor above zero. Between (0, 1) and (4, 3), x = 1 gives 1.5.
        if (a.x < x && x <= b.x) return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    return fallback;
}

void SunTfMove::Reflect(eng::FieldTable<SunTfMove>& t) {
    t.Field("sunEndPosX", &SunTfMove::sunEndPosX).Field("sunPathPoints", &SunTfMove::sunPathPoints);
}
