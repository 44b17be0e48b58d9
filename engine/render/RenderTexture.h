#pragma once
#include "engine/render/Texture.h"

namespace eng {

// A texture cameras draw into (Camera::targetTexture). Its pixels live in the backend; read them
// back with RenderModule::ReadPixels or Camera::RenderToTexture2D.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height) : Texture(width > 0 ? width : 1, height > 0 ? height : 1) {}
    // Counts frames drawn into it, so sprites over it know to refresh.
    void MarkDrawn() { ++revision_; }
};

}  // namespace eng
