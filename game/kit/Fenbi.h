#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/CallBack.h"

// A chalk whose colour buttons are wired in the scene data but change nothing.
class Fenbi : public eng::MonoBehaviour {
public:
    CallBack<> Change = [] {};
    eng::Ref<eng::Transform> target;

    void Changecolor1() {}
    void Changecolor2() {}

    static void Reflect(eng::FieldTable<Fenbi>& t) { t.Field("target", &Fenbi::target); }
};
