#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/framework/LToolsEnum.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/Vessel.h"

// A quest item that is a collider button: pressed rather than touched, otherwise collected like
// ToyCollectInScene.
class ToyCollectInSceneBtn : public MyCollButton {
public:
    LToolsEnum lToolsEnum = LToolsEnum::Patchment;
    eng::Ref<Vessel> parentVessel;
    bool canDragCollect = true;

    void Start() override;
    virtual void TMouseDown();

    static void Reflect(eng::FieldTable<ToyCollectInSceneBtn>& t);

private:
    void ShowByState(LToolsEnum tool);
    eng::Vector3 Centre();
};
