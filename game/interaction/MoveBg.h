#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "game/framework/SceneNameType.h"

// A parallax layer: shifts against the camera by moveSpeed while its scene is shown.
class MoveBg : public eng::MonoBehaviour {
public:
    float moveSpeed = 0.2f;
    bool justX = true;
    SceneNameType nameType = SceneNameType::None;
    eng::Vector2 camStartPos_World{0, 0};
    eng::Vector2 startPos_World{0, 0};
    bool isInit = false;

    void Start() override;
    void LateUpdate() override;

    static void Reflect(eng::FieldTable<MoveBg>& t);

private:
    void OnCloseLoading(SceneNameType scene);
    void OnGetMyData();
};
