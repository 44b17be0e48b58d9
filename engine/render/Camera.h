#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ray.h"

namespace eng {

class RenderTexture;
class Texture2D;

ENG_ENUM(CameraClearFlags, int, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4)

// An orthographic camera looking along its forward axis (+z by default). Screen points are pixels
// with the origin at the bottom-left of the screen (or of its target texture); z of a screen or
// viewport point is the distance in front of the camera. The object's scale is ignored: it scales
// the camera's children, not what the camera sees.
class Camera : public Behaviour {
public:
    float orthographicSize = 5;
    bool orthographic = true;
    float depth = 0;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    int cullingMask = -1;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Normalised viewport over the screen; clipped to it when drawn and converted.
    Rect rect{0, 0, 1, 1};
    // Draws into this texture instead of the screen when set.
    std::shared_ptr<RenderTexture> targetTexture;

    // The first enabled camera tagged "MainCamera" (nullptr when none).
    static Camera* main();
    // Enabled cameras on active objects, in draw order (depth, then creation).
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    // Pixel rectangle on its target (bottom-left origin).
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }
    float aspect() const;
    // Size of the target (screen or texture) in pixels.
    Vector2 targetSize() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    // World → pixels of its target (bottom-left origin).
    Matrix4x4 worldToPixelMatrix() const;
    // True when the world point's distance along the view lies in [near, far].
    bool InDepthRange(const Vector3& world) const;

    // Draws this camera now into targetTexture (or the screen when none); then, when out is set,
    // reads the target back into it (resized to the target). Needs a render module.
    bool Render();
    bool RenderToTexture2D(Texture2D& out);

    static void Reflect(FieldTable<Camera>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Camera pose without scale.
    Matrix4x4 viewMatrix() const;
};

}  // namespace eng
