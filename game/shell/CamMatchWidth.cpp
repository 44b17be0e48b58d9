/*
 * Awake rescales the camera once, and only with isExpand set, so later changes of screen size are
 * not followed.
 */
#include "game/shell/CamMatchWidth.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

void CamMatchWidth::Awake() {
    auto* cam = GetComponent<eng::Camera>();
    if (!cam || eng::Screen::height() <= 0) return;
    const float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    // A 4:3 screen gives 1.778 / 1.333, so a size of 5 becomes about 6.67.
    if (isExpand && aspect < width / height) cam->orthographicSize *= (width / height) / aspect;
}

void CamMatchWidth::Reflect(eng::FieldTable<CamMatchWidth>& t) {
    t.Field("width", &CamMatchWidth::width).Field("height", &CamMatchWidth::height).Field("isExpand", &CamMatchWidth::isExpand);
}
