#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/shell/Start_Anim.h"

// The first thing the start scene runs: it starts the promotion and tracking services, reads the
// save record and then lets the start screen (Anim, disabled in the data) begin.
class Begin : public eng::MonoBehaviour {
public:
    eng::Ref<Start_Anim> Anim;
    static inline eng::Ref<Begin> instence;

    void Start() override;

    static void Reflect(eng::FieldTable<Begin>& t);

private:
    eng::Routine Run();
};
