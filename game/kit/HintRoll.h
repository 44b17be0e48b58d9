#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "game/kit/GlobalHint.h"

// A hint scroll lying in a place: a tap opens its hint picture, over a dark mask when isBgDark.
class HintRoll : public eng::MonoBehaviour {
public:
    static constexpr float kDarkAlpha = 0.85f;

    GlobalHint::HintType hintType = GlobalHint::HintType::Patchment;
    bool isBgDark = false;

    void Start() override;
    void ShowHint();

    static void Reflect(eng::FieldTable<HintRoll>& t);
};
