#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class ChangeBG;
class MyCollButton;

// A pulsing arrow of a background picker: pressed it shrinks, released it steps the picture
// (back when isleft) and grows back, then pulses on.
class Changebgitem : public eng::MonoBehaviour {
public:
    static constexpr float kPulseScale = 0.9f;
    static constexpr float kPulseSeconds = 0.5f;

    eng::Ref<ChangeBG> changeBG;
    bool isleft = false;
    eng::Tween tweener;
    eng::Ref<MyCollButton> collButton;

    void Start() override;

    static void Reflect(eng::FieldTable<Changebgitem>& t) { t.Field("isleft", &Changebgitem::isleft); }

private:
    void Pulse();
    void ScaleThenPulse(float to);
};
