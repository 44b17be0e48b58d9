#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// On a scene root: fits the "Left"/"Right" bounds of a scene narrower than the screen to the
// screen, with a small rubber band, and hands its rubber band to the camera while enabled.
class FitLeftRightPoint : public eng::MonoBehaviour {
public:
    float camSmothDis = 1;
    bool isInit = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(eng::FieldTable<FitLeftRightPoint>& t);
};
