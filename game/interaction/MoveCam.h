#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/SceneNameType.h"

namespace eng {
class Camera;
}

// The side-scrolling camera: a one-finger pan with rubber-band edges, spring-back and fling, and
// the scene's "CamPath" height profile.
class MoveCam : public MonoSingleton<MoveCam> {
public:
    float moveScale = 1;
    float smothDis = 1;
    eng::Vector3 lastRefPos{0, 0, 0};
    eng::Vector3 nowRefPos{0, 0, 0};
    float disBetweenFrame = 0;
    eng::Tween camTween;
    bool canUse = false;
    bool ignoreUI = false;
    int fingerID = -1;
    std::vector<eng::Ref<eng::Transform>> camPathPoints;

    // Offers a new finger that no draggable item kept; the camera may refuse it.
    void TouchDown(const eng::Touch& touch);
    void TouchUp(const eng::Touch& touch);
    // Lets the finger go now: spring back when pushed past a bound, else fling.
    void ForceTouchUp();
    // The finger now carries an item: the camera stops panning with it and does not glide on.
    void LetGo(int finger);
    // True pans only in a scene root with a "Left" child.
    void SetCanUse(bool use);
    void SetIgnoreUI(bool ignore) { ignoreUI = ignore; }
    // The camera height along the path at x; outside the path the nearest end's height; without a
    // path the camera's own height.
    float GetYPosInLine(float camPosX_W) const;
    float GetYPosInLine() const;
    eng::Transform* camPath_Tf() const { return camPath_.get(); }
    void set_camPath_Tf(eng::Transform* path);

    void Awake() override;
    void Update() override;

    static void Reflect(eng::FieldTable<MoveCam>& t);

private:
    struct Range {
        float lo, hi;
    };
    // The camera x range [left + halfW, right - halfW]; a missing bound leaves its side open.
    Range CameraRange() const;
    eng::Vector3 ReferencePoint(const eng::Vector2& screen) const;
    void Pan(const eng::Touch& touch, eng::Camera* cam);
    void UpdateMoveScale(float newX, const Range& range);
    void SpringBack(eng::Camera* cam);
    void Fling(eng::Camera* cam);
    void OnLoadSceneDone(SceneNameType scene);
    void OnGetMyData();

    eng::Ref<eng::Transform> camPath_;
};
