#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

// An ambient animation that plays "hd" once each time its object scrolls into view, and re-arms
// once it has finished and scrolled out again. It looks once a second.
class Main_YiLong : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Armature> UAC;
    bool canPlay = true;

    void Start() override;

    static void Reflect(eng::FieldTable<Main_YiLong>& t);

private:
    eng::Routine Poll();
    void Check();
};
