#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/SceneNameType.h"

// A sun that crosses the sky as the camera scrolls through its room: it reaches `sunEndPosX` when
// the camera reaches the room's right end, riding the polyline of `sunPathPoints` for its height.
class SunTfMove : public eng::MonoBehaviour {
public:
    static constexpr float kEpsilon = 1e-4f;

    float sunEndPosX = 0;
    std::vector<eng::Ref<eng::Transform>> sunPathPoints;
    float moveSpeed = 0;
    SceneNameType nameType = SceneNameType::None;
    eng::Vector2 camStartPos_World{0, 0};
    eng::Vector2 sunStartPos_World{0, 0};
    bool isInit = false;

    void Start() override;
    void LateUpdate() override;

    // The path's height at x; `fallback` where no segment of the path spans x.
    float PathY(float x, float fallback) const;

    static void Reflect(eng::FieldTable<SunTfMove>& t);

private:
    void OnCloseLoading(SceneNameType scene);
};
