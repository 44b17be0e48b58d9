/*
 * Awake scales the camera's size once by the screen's height-to-width ratio over the design's,
 * then halves the result.
 */
#include "game/shell/CameraUtil.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

void CameraUtil::Awake() {
    auto* cam = GetComponent<eng::Camera>();
    if (!cam || eng::Screen::width() <= 0) return;
    eng::Debug::Log("aa:" + std::to_string(cam->orthographicSize));
    const float screenRatio = static_cast<float>(eng::Screen::height()) / static_cast<float>(eng::Screen::width());
    const float s = cam->orthographicSize * (screenRatio / (height / width));
    eng::Debug::Log("bb:" + std::to_string(s));
    // With a size of 10, a 16:9 screen gives 5, and a 4:3 screen gives 13.33 * 0.5, about 6.67.
    cam->orthographicSize = s * 0.5f;
}

void CameraUtil::Reflect(eng::FieldTable<CameraUtil>& t) {
    t.Field("width", &CameraUtil::width).Field("height", &CameraUtil::height);
}
