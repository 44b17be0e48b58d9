#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/interaction/OpenCloseShelf.h"
#include "game/kit/ToyCollectInScene.h"

// A quest item waiting in a case of the elves' hole: it floats gently up and down with a glow and a
// star sparkle until it is collected. Once collected, its case shows itself open from the start
// (when the case may be opened by then).
class EH_CollectInScene : public ToyCollectInScene {
public:
    static constexpr float kFloatHeight = 0.15f;
    static constexpr float kFloatSeconds = 1;

    eng::Ref<OpenCloseShelf> openCloseShelf;
    eng::Ref<eng::GameObject> effect;
    eng::Ref<eng::ParticleSystem> yellowStarPart;
    eng::Tween moveTween;

    void OnEnable() override;
    void OnDisable() override;
    void Init() override;
    void TMouseDown() override;

    static void Reflect(eng::FieldTable<EH_CollectInScene>& t);

private:
    void HideGlow();
};
