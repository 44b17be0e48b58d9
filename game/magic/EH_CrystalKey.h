#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/kit/ToyCollectInScene.h"

// The crystal key hidden inside the elves' grown plant: touchable but unseen until a finger finds
// it, when it shows itself and flies into the tool bar.
class EH_CrystalKey : public ToyCollectInScene {
public:
    eng::Ref<eng::SpriteRenderer> SR;

    void Init() override;
    void TMouseDown() override;

    static void Reflect(eng::FieldTable<EH_CrystalKey>& t);
};
