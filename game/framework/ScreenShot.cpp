/*
 * Draws a camera once into a temporary target, then copies the result pixel by pixel into a new
 * texture that the caller shares ownership of. The camera's own target is swapped out only for the
 * duration of the draw.
 */
#include "game/framework/ScreenShot.h"

#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

std::shared_ptr<eng::Texture2D> ScreenShot::CaptureCamera(eng::Camera* camera, const eng::Rect& rect) {
    if (!camera) {
        eng::Debug::LogError("ScreenShot.CaptureCamera: no camera");
        return nullptr;
    }
    // Fractions are cut off: a width of 100.9 gives 100 pixels.
    const int width = static_cast<int>(rect.width), height = static_cast<int>(rect.height);
    std::shared_ptr<eng::RenderTexture> previous = camera->targetTexture;
    camera->targetTexture = std::make_shared<eng::RenderTexture>(width, height);
    eng::Texture2D drawn(1, 1);
    const bool ok = camera->RenderToTexture2D(drawn);
    // Put back before the result is checked, so a failed draw also leaves the camera with its
    // former target.
    camera->targetTexture = previous;
    if (!ok) {
        eng::Debug::LogError("ScreenShot.CaptureCamera: the camera could not draw");
        return nullptr;
    }
    auto picture = std::make_shared<eng::Texture2D>(width, height);
    const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int sx = x0 + x, sy = y0 + y;
            // Pixels outside the drawn image become black instead of being read: with x0 = -2,
            // columns 0 and 1 map to -2 and -1.
            const bool inside = sx >= 0 && sy >= 0 && sx < drawn.width() && sy < drawn.height();
            eng::Color c = inside ? drawn.GetPixel(sx, sy) : eng::Color::Black();
            c.a = 1;  // an RGB picture
            picture->SetPixel(x, y, c);
        }
    picture->Apply();
    return picture;
}
