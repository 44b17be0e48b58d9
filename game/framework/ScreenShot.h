#pragma once
#include <memory>

#include "engine/core/RectTransform.h"

namespace eng {
class Camera;
class Texture2D;
}  // namespace eng

// A snapshot of what a camera draws.
class ScreenShot {
public:
    // A new opaque picture of the pixel rectangle as the camera draws it into a target of the
    // rectangle's size; nothing (logged) without a camera or a render module.
    static std::shared_ptr<eng::Texture2D> CaptureCamera(eng::Camera* camera, const eng::Rect& rect);
};
