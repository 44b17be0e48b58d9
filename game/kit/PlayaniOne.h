#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

class MyCollButton;

// A release shows the prop's armature (on its first child) and plays its three animations one
// after another, then hides it again; releases meanwhile are ignored.
class PlayaniOne : public eng::MonoBehaviour {
public:
    bool canclick = false;
    std::vector<std::string> allstate;
    eng::Ref<eng::Armature> armatureComponent;
    eng::Ref<MyCollButton> collButton;

    void Start() override;

    static void Reflect(eng::FieldTable<PlayaniOne>& t) { t.Field("allstate", &PlayaniOne::allstate); }

private:
    void Begin();
    void Next(const eng::AnimationEvent& e);

    size_t step_ = 0;
};
