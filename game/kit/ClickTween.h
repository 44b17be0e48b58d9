#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;

// A tap plays, and the next pauses, the tween the scene data set up on the prop (TweenAnimation).
class ClickTween : public eng::MonoBehaviour {
public:
    bool istrue = false;
    eng::Ref<MyCollButton> collButton;

    void Start() override;

    static void Reflect(eng::FieldTable<ClickTween>&) {}
};
