/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen.
 * Conversions pass through viewport space: viewMatrix and orthographicSize link it to the world,
 * and pixelRect links it to the pixels of the target. The z value is carried through unchanged as
 * distance along the view. Drawing and reading back are left to the current render module.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/InsertionSort.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

namespace eng {
namespace {
// Enabled cameras in the order they were enabled; sorted copy in draw order.
std::vector<Camera*>& Enabled() {
    // A local static is built on first use, so the list exists whenever the first camera
    // registers.
    static std::vector<Camera*> cameras;
    return cameras;
}
std::vector<Camera*>& Sorted() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::Reflect(FieldTable<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("orthographic", &Camera::orthographic)
        .Field("depth", &Camera::depth)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Property<Vector4>(
            "rect", [](const Camera& c) { return Vector4(c.rect.x, c.rect.y, c.rect.width, c.rect.height); },
            [](Camera& c, const Vector4& v) { c.rect = {v.x, v.y, v.z, v.w}; });
}

void Camera::OnEnable() { Enabled().push_back(this); }

void Camera::OnDisable() {
    auto& list = Enabled();
    // remove keeps the order of the remaining cameras, on which main and the sorting of equal
    // depths depend.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// Goes by the order of enabling, not by depth, so re-enabling a tagged camera moves it behind the
// others.
Camera* Camera::main() {
    for (Camera* c : Enabled())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

// Rebuilds one shared list and returns a reference to it. The next call, including one through
// allCamerasCount, overwrites it, so copy the list before looping over code that may ask again.
const std::vector<Camera*>& Camera::allCameras() {
    auto& sorted = Sorted();
    sorted = Enabled();
    InsertionSort(sorted.begin(), sorted.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return sorted;
}

Vector2 Camera::targetSize() const {
    if (targetTexture) return {static_cast<float>(targetTexture->width()), static_cast<float>(targetTexture->height())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// Clamps the edges, not the width: a rect with x -0.25 and width 0.5 on an 800 pixel wide target
// runs from 0 to 0.25, giving 200 pixels. A negative width or height becomes 0.
Rect Camera::pixelRect() const {
    const Vector2 size = targetSize();
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return {x0 * size.x, y0 * size.y, std::max(0.0f, x1 - x0) * size.x, std::max(0.0f, y1 - y0) * size.y};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // Uses the clipped rectangle; an empty one gives 1, which avoids a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

// Inverts translation times rotation. No axis is flipped, so points in front of the camera have
// positive z.
Matrix4x4 Camera::viewMatrix() const {
    const Transform* t = transform();
    return glm::inverse(glm::translate(Matrix4x4(1.0f), t->position()) * glm::mat4_cast(t->rotation()));
}

// With size 5 and aspect 2 the half width is 10, so a point 5 units to the right maps to (0.5 + 1)
// * 0.5 = 0.75. There is no perspective divide.
Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector4 c = viewMatrix() * Vector4(world, 1);
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {(c.x / halfW + 1) * 0.5f, (c.y / halfH + 1) * 0.5f, c.z};
}

// Reverses WorldToViewportPoint: 0.75 becomes 0.5 * 10 = 5 units to the right, before the camera's
// pose is applied.
Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    const Vector4 local{(viewport.x * 2 - 1) * halfW, (viewport.y * 2 - 1) * halfH, viewport.z, 1};
    return Vector3(glm::inverse(viewMatrix()) * local);
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = pixelRect();
    // An empty rectangle gives 0 on that axis instead of dividing by zero.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    // The caller's z is replaced by the near plane distance. Rays differ only in origin, since all
    // share the camera's forward direction.
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    return Ray(origin, transform()->forward());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

Matrix4x4 Camera::worldToPixelMatrix() const {
    const Rect r = pixelRect();
    // Pixels per world unit: 600 pixels at size 5 give 60. One scale serves both axes because the
    // visible width follows from the aspect.
    const float scale = orthographicSize > 0 ? r.height / (2 * orthographicSize) : 0;
    Matrix4x4 m = glm::translate(Matrix4x4(1.0f), Vector3(r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0));
    m = glm::scale(m, Vector3(scale, scale, 1));
    // Applied from right to left: into view space, then scaled, then moved to the centre of the
    // pixel rectangle.
    return m * viewMatrix();
}

bool Camera::InDepthRange(const Vector3& world) const {
    const float z = (viewMatrix() * Vector4(world, 1)).z;
    return z >= nearClipPlane && z <= farClipPlane;
}

bool Camera::Render() {
    RenderModule* module = RenderModule::Current();
    return module && module->RenderCamera(*this);
}

bool Camera::RenderToTexture2D(Texture2D& out) {
    RenderModule* module = RenderModule::Current();
    // Drawing has to succeed before the read, or out would be filled from an image this call did
    // not draw.
    if (!module || !module->RenderCamera(*this)) return false;
    return targetTexture ? module->ReadTexture(*targetTexture, out) : module->ReadScreen(out);
}

}  // namespace eng
