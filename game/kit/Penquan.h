#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;

// A fountain switched by releases: on (allstate[0] once, then allstate[1] running) and off
// (allstate[2] once, then allstate[3] idle). Its armature is on its first child.
class Penquan : public eng::MonoBehaviour {
public:
    bool state = false;
    std::vector<std::string> allstate;
    eng::Ref<eng::Armature> armatureComponent;
    eng::Ref<MyCollButton> collButton;

    void Start() override;

    static void Reflect(eng::FieldTable<Penquan>& t) { t.Field("allstate", &Penquan::allstate); }

private:
    void Switch();
    // What follows a switching animation: running when on, idle when off.
    void Settle();
};
