#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Ref.h"
#include "game/interaction/MyCollButton.h"

// A mushroom that a tap opens ("zhang", then a flourish "dj" and the idle "hd") and the next tap
// closes ("zhang" backwards); taps wait until the opening flourish or the closing has ended.
class EH_NiMushroom : public MyCollButton {
public:
    static constexpr float kFadeIn = 0.2f;

    eng::Ref<eng::Armature> UAC;
    bool isShow = false;

    void Start() override;

    static void Reflect(eng::FieldTable<EH_NiMushroom>& t) { t.Inherit<MyCollButton>(); }

private:
    void Tap();
    void AnimationDone(const std::string& animationName);
};
