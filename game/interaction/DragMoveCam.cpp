/*
 * Moves the main camera sideways while a dragged item sits near a screen edge, faster the further
 * out it is. MouseDrag measures the item in screen pixels against the limits held by TouchFrame,
 * then keeps the result within the scene's range markers.
 */
#include "game/interaction/DragMoveCam.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/TouchFrame.h"
#include "game/interaction/TouchItem.h"

namespace {
constexpr float kMinStep = 0.1f;  // world units a frame once the item is in the edge band
}

void DragMoveCam::Awake() {
    touchItem.Reset(GetComponent<TouchItem>());
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) moveCam.Reset(cam->transform());
}

void DragMoveCam::MouseDrag() {
    if (!canMove) return;
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return;
    moveCam.Reset(cam->transform());
    const TouchFrame* router = TouchFrame::Instance();
    const float s = cam->WorldToScreenPoint(transform()->position()).x;
    eng::Vector3 p = moveCam->position();
    float camX = p.x;
    // With the limit at 1400, centerX_S at 800 and the item at 1600, the step is 200 / 800 + 0.1 =
    // 0.35.
    if (s > router->right_Area_S) camX += (s - router->right_Area_S) / router->centerX_S + kMinStep;
    else if (s < router->left_Area_S) camX -= (router->left_Area_S - s) / router->centerX_S + kMinStep;
    MyGlobal* global = MyGlobal::Instance();
    const float halfW = SceneProperty::Instance()->HalfScreenWidth_World();
    // Half a screen is kept between the camera and each marker so the view does not pass it. The
    // height is looked up after this, for the final x.
    if (global->leftRange) camX = std::max(camX, global->leftRange->position().x + halfW);
    if (global->rightDownRange) camX = std::min(camX, global->rightDownRange->position().x - halfW);
    moveCam->set_position({camX, MoveCam::Instance()->GetYPosInLine(camX), p.z});
}
