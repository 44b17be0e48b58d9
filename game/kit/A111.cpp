/*
 * Sets the camera's orthographic size once, at start; later changes of the screen's shape are not
 * followed.
 */
#include "game/kit/A111.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

float A111::SizeFor(float aspect) {
    if (aspect > kWide) return kWideSize;
    if (aspect < kNarrow) return kNarrowSize;
    // Aspect 1.5 lies 0.625 of the way to kNarrow, giving 5.4 + 0.625 * 1.8 = 6.525.
    return kWideSize + (aspect - kWide) / (kNarrow - kWide) * (kNarrowSize - kWideSize);
}

void A111::Start() {
    eng::Camera* cam = GetComponent<eng::Camera>();
    if (!cam || eng::Screen::height() <= 0) return;
    const float aspect = static_cast<float>(eng::Screen::width()) / static_cast<float>(eng::Screen::height());
    cam->orthographicSize = SizeFor(aspect);
}
