/*
 * Measures half the screen in world units from the camera's position to the viewport corner (0,
 * 0), asking SetMainCam_Func for a camera while none is held.
 */
#include "game/interaction/SceneProperty.h"

#include <cmath>

#include "engine/core/Transform.h"

eng::Camera* SceneProperty::MainCam() {
    if (!mainCam_ && SetMainCam_Func) mainCam_.Reset(SetMainCam_Func());
    return mainCam_.get();
}

float SceneProperty::HalfScreenWidth_World() {
    // Zero means not measured yet: without a camera the call returns 0 and a later call tries
    // again.
    if (halfScreenWidth_World <= 0)
        if (eng::Camera* cam = MainCam())
            halfScreenWidth_World = std::abs(cam->ViewportToWorldPoint({0, 0, 0}).x - cam->transform()->position().x);
    return halfScreenWidth_World;
}

float SceneProperty::HalfScreenHeight_World() {
    if (halfScreenHeight_World <= 0)
        if (eng::Camera* cam = MainCam())
            halfScreenHeight_World = std::abs(cam->ViewportToWorldPoint({0, 0, 0}).y - cam->transform()->position().y);
    return halfScreenHeight_World;
}
