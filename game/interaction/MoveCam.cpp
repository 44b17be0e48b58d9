/*
 * Pans the main camera sideways with one finger. TouchDown claims the finger in fingerID, Update
 * feeds its movement to Pan, and a release ends in SpringBack or Fling, both of which run in
 * camTween. moveScale links the steps: Pan lowers it when the finger pushes past a bound, and a
 * value below 1 at release selects the spring-back. The height comes from the scene's path points,
 * reread on LoadSceneDone.
 */
#include "game/interaction/MoveCam.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/TouchFrame.h"
#include "game/interaction/DontDestory.h"

namespace {
constexpr float kSpringBackSeconds = 0.2f;
constexpr float kFlingFrames = 8;
constexpr float kFlingSpeed = 20;  // world units a second
// An infinite bound lets the clamps and comparisons run unchanged when a scene lacks a marker on
// that side.
constexpr float kOpen = std::numeric_limits<float>::infinity();
}

void MoveCam::Awake() {
    MyEvent* hub = MyEvent::Instance();
    hub->LoadSceneDone.Add(this, [this](SceneNameType scene) { OnLoadSceneDone(scene); });
    hub->GetMyData.Add(this, [this] { OnGetMyData(); });
}

void MoveCam::OnLoadSceneDone(SceneNameType) {
    eng::Transform* root = MyGlobal::Instance()->ActiveScene_Tf();
    set_camPath_Tf(root ? root->Find("CamPath") : nullptr);
    SetCanUse(true);
}

void MoveCam::OnGetMyData() {
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) {
        eng::Vector3 p = cam->transform()->position();
        cam->transform()->set_position({p.x, 0, p.z});
    }
}

void MoveCam::SetCanUse(bool use) {
    // Only a scene with a camera range (its "Left" bound) pans. Elsewhere (the start screen) a pan
    // would carry the camera away from all the scene shows, its only button with it.
    eng::Transform* root = MyGlobal::Instance()->ActiveScene_Tf();
    canUse = use && root && root->Find("Left");
}

void MoveCam::set_camPath_Tf(eng::Transform* path) {
    camPath_.Reset(path);
    camPathPoints.clear();
    if (!path) return;
    // The child order is the path order. GetYPosInLine takes the first and last child as the left
    // and right ends, so x should rise along the children.
    for (eng::Transform* child : path->children()) camPathPoints.emplace_back(child);
}

float MoveCam::GetYPosInLine() const {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    return GetYPosInLine(cam ? cam->transform()->position().x : 0);
}

float MoveCam::GetYPosInLine(float x) const {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    const float camY = cam ? cam->transform()->position().y : 0;
    if (!camPath_ || camPathPoints.empty() || !camPathPoints.front() || !camPathPoints.back()) return camY;
    const eng::Vector3 first = camPathPoints.front()->position();
    const eng::Vector3 last = camPathPoints.back()->position();
    if (x <= first.x) return first.y;
    if (x > last.x) return last.y;
    eng::Vector3 a = first, b = first;
    for (size_t i = 0; i + 1 < camPathPoints.size(); ++i) {
        if (!camPathPoints[i] || !camPathPoints[i + 1]) continue;
        // The half-open test gives a shared point to the segment on its left and cannot match a
        // vertical segment.
        const eng::Vector3 p = camPathPoints[i]->position(), q = camPathPoints[i + 1]->position();
        if (p.x < x && x <= q.x) a = p, b = q;
    }
    // Still equal when no segment matched, for example when a destroyed middle point made the loop
    // skip both of its segments; the first point's height is used and a division by zero avoided.
    if (b.x == a.x) return a.y;
    // Linear between the two points: from (0, 0) to (10, 2), x = 4 gives 0.8.
    return a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
}

MoveCam::Range MoveCam::CameraRange() const {
    MyGlobal* global = MyGlobal::Instance();
    // The bounds mark what the screen edges may show, so the camera centre stays half a screen
    // inside. Bounds at -10 and 10 with a half width of 4 give the range -6 to 6.
    const float halfW = SceneProperty::Instance()->HalfScreenWidth_World();
    return {global->leftRange ? global->leftRange->position().x + halfW : -kOpen,
            global->rightDownRange ? global->rightDownRange->position().x - halfW : kOpen};
}

eng::Vector3 MoveCam::ReferencePoint(const eng::Vector2& screen) const {
    if (eng::Camera* ref = MyGlobal::Instance()->referenceCamera.get())
        return ref->ScreenToWorldPoint({screen.x, screen.y, 0});
    // Without the still reference camera, a point relative to the main camera moves the same.
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return {screen, 0};
    // Subtracting the camera position cancels its own motion; otherwise the pan would feed back
    // into the finger movement it is computed from.
    return cam->ScreenToWorldPoint({screen.x, screen.y, 0}) - cam->transform()->position();
}

void MoveCam::TouchDown(const eng::Touch& touch) {
    if (!ignoreUI && DontDestory::IsPointerHitUI(touch.position)) return;
    if (!canUse) return;
    // A second finger cannot take over a running pan. With fingerCount at zero the stored id is a
    // leftover and may be replaced.
    if (fingerID >= 0 && TouchFrame::Instance()->fingerCount > 0) return;
    fingerID = touch.fingerId;
    // A fling or spring-back still running would fight the finger. The handle is emptied too,
    // because ForceTouchUp flings only when camTween is empty.
    camTween.Kill();
    camTween = {};
    // Equal points make the first Pan see no movement, so the camera does not jump to the finger.
    lastRefPos = nowRefPos = ReferencePoint(touch.position);
}

void MoveCam::TouchUp(const eng::Touch& touch) {
    if (canUse && touch.fingerId == fingerID) ForceTouchUp();
}

void MoveCam::Update() {
    const int touches = eng::Input::touchCount();
    // Covers a finger that vanished without a TouchUp, which would otherwise keep the camera
    // claimed.
    if (touches == 0 && fingerID >= 0) ForceTouchUp();
    if (fingerID < 0 || !canUse || touches == 0) return;
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    const eng::Touch* touch = eng::Input::FindTouch(fingerID);
    if (cam && touch) Pan(*touch, cam);
}

void MoveCam::Pan(const eng::Touch& touch, eng::Camera* cam) {
    nowRefPos = ReferencePoint(touch.position);
    // Over UI the movement is held back and caught up once the finger is off it again.
    if (!ignoreUI && DontDestory::IsPointerHitUI(touch.position)) return;
    eng::Transform* tf = cam->transform();
    const eng::Vector3 pos = tf->position();
    const float y = GetYPosInLine(pos.x);
    const Range range = CameraRange();
    // The camera moves against the finger, so the scene appears to follow it. moveScale here is
    // the value the previous Pan left.
    float newX = pos.x - (nowRefPos.x - lastRefPos.x) * moveScale;
    // The camera may overshoot a bound by up to smothDis while the finger holds it.
    newX = std::clamp(newX, range.lo - smothDis, range.hi + smothDis);
    UpdateMoveScale(newX, range);
    tf->set_position({newX, y, pos.z});
    // Positive when the camera is heading right; Fling extends this last step.
    disBetweenFrame = lastRefPos.x - nowRefPos.x;
    lastRefPos = nowRefPos;
}

void MoveCam::UpdateMoveScale(float newX, const Range& range) {
    // Resistance grows with the overshoot d: with smothDis 1 the factor is 0.1 at the bound, 0.05
    // at 1 unit past it and 0 beyond that.
    auto band = [this](float d) { return d > smothDis ? 0.0f : 0.1f / (d + smothDis); };
    // Past the left bound, a finger moving right pushes further out and is damped; otherwise the
    // scale returns to 1 so the way back is not slowed.
    if (newX < range.lo) moveScale = nowRefPos.x > lastRefPos.x ? band(std::abs(newX - range.lo)) : 1.0f;
    else if (newX > range.hi) moveScale = nowRefPos.x < lastRefPos.x ? band(std::abs(newX - range.hi)) : 1.0f;
}

// Ends the pan without a fling, and ignores fingers other than the panning one.
void MoveCam::LetGo(int finger) {
    if (finger != fingerID) return;
    fingerID = -1;
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (cam && moveScale < 1) SpringBack(cam);
    moveScale = 1;
}

void MoveCam::ForceTouchUp() {
    fingerID = -1;
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return;
    if (moveScale < 1) {
        SpringBack(cam);
        moveScale = 1;
    } else if (!camTween) {
        Fling(cam);
    }
}

void MoveCam::SpringBack(eng::Camera* cam) {
    MyGlobal* global = MyGlobal::Instance();
    const Range range = CameraRange();
    eng::Transform* tf = cam->transform();
    // Compares the visible screen edge with the marker; the target is the camera centre that puts
    // the two together. With neither edge past its marker no tween starts.
    if (global->leftRange && cam->ViewportToWorldPoint({0, 0, 0}).x < global->leftRange->position().x)
        camTween = eng::DOMoveX(tf, range.lo, kSpringBackSeconds);
    else if (global->rightDownRange && cam->ViewportToWorldPoint({1, 1, 0}).x > global->rightDownRange->position().x)
        camTween = eng::DOMoveX(tf, range.hi, kSpringBackSeconds);
}

void MoveCam::Fling(eng::Camera* cam) {
    eng::Transform* tf = cam->transform();
    const float x = tf->position().x;
    const Range range = CameraRange();
    // A last step of 0.5 units carries the camera 4 units further, in 0.2 s at kFlingSpeed. The
    // clamp also brings home a camera let go past a bound with moveScale at 1.
    const float endX = std::clamp(x + disBetweenFrame * kFlingFrames, range.lo, range.hi);
    eng::Ref<eng::Transform> camRef(tf);
    eng::Ref<MoveCam> self(this);
    // The tween drives x alone, so the height is reset from the path on each update. Refs are
    // captured because the tween may outlive the camera or this component.
    camTween = eng::DOMoveX(tf, endX, std::abs(x - endX) / kFlingSpeed).OnUpdate([self, camRef] {
        if (!camRef || !self) return;
        eng::Vector3 p = camRef->position();
        camRef->set_position({p.x, self->GetYPosInLine(p.x), p.z});
    });
}

void MoveCam::Reflect(eng::FieldTable<MoveCam>& t) {
    t.Field("smothDis", &MoveCam::smothDis);
    t.Field("ignoreUI", &MoveCam::ignoreUI);
}
