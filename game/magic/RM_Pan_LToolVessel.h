#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/LToolsEnum.h"
#include "game/interaction/Vessel_PRS.h"
#include "game/magic/RM_Pan.h"

// A statue's stand at the pan: it takes its one relic out of the tool bar, uses it up for good and
// turns its statue golden with a rising glow. Its child 0 is both the relic's landing point and the
// relic picture shown on later visits.
class RM_Pan_LToolVessel : public Vessel_PRS {
public:
    static constexpr float kGlowSeconds = 2;
    static constexpr float kUnlockDelay = 2;

    eng::Ref<RM_Pan> pan;
    LToolsEnum toolsEnum = LToolsEnum::OldBook;
    // Child 1 is the golden statue, child 2 the plain statue drawn over it.
    eng::Ref<eng::Transform> tarStatue;
    eng::Ref<eng::GameObject> goldenStatue;
    eng::Ref<eng::SpriteRenderer> defStatueSR;

    void Start() override;
    void ChildAddedFin(Goods* goods);

    static void Reflect(eng::FieldTable<RM_Pan_LToolVessel>& t);

private:
    void Take(Goods* goods);
    void Glow();
};
