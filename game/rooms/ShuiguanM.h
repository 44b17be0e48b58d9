#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "game/framework/AudioSourceItem.h"
#include "game/interaction/TouchItem.h"

class RopeBridge;

// The nozzle of the water hose: pulled out from the tap (the hose object's origin) it sprays and
// the water runs; it follows the finger within reach of the tap and slides round it beyond, and
// let go it is back on its hook at once.
class ShuiguanM : public TouchItem {
public:
    static constexpr float kFollowReach = 3;
    static constexpr float kHeldReach = 3.1f;
    static constexpr float kHeldNearer = 6;

    eng::Vector3 oldpos{0, 0, 0};
    eng::Ref<eng::LineRenderer> lineRenderer;
    eng::Ref<RopeBridge> ropeBridge;
    AudioSourceItemHandle sourceItem;

    void Start() override;
    void DragMove() override;

    static void Reflect(eng::FieldTable<ShuiguanM>& t);

private:
    void OnDown();
    void OnUp();
    // The hose comes 6 nearer the camera while held, so it is drawn over the garden.
    void ShiftHoseDepth(float dz);
    void ShowSpray(bool on);
};
