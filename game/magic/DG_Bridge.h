#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/Vessel.h"
#include "game/magic/DG_Crank.h"

// The dungeon's drawbridge: each turn of the crank raises or lowers it, and raising it lets
// whatever lies on it fall to what lies below.
class DG_Bridge : public eng::MonoBehaviour {
public:
    eng::Ref<MyCollButton> crankBtn;
    eng::Ref<DG_Crank> crank;
    eng::Ref<eng::GameObject> downBridge;
    eng::Ref<eng::GameObject> upBridge;
    // The first receptor below the lowered bridge.
    eng::Ref<Vessel> bridgeVessel;
    bool isBridgeUp = true;

    void Start() override;
    void CrankBtnClick();

    static void Reflect(eng::FieldTable<DG_Bridge>& t);

private:
    void ShowBridge();
    void DropItemsOnBridge();
};
