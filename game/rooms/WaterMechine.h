#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"

class Cup;
class Vessel;

// A drinks dispenser beside its receptor (coffee machine, water tap): an empty cup put under it
// gets a stream and is filled with the dispenser's liquid; taken away early, it stays as it was.
class WaterMechine : public eng::MonoBehaviour {
public:
    static constexpr float kStartSeconds = 0.5f;
    static constexpr float kGrowSeconds = 0.3f;
    static constexpr float kFillAfter = 0.4f;
    static constexpr float kStopAfter = 0.2f;

    std::string waterName = "coffee";
    eng::Ref<eng::Transform> water_Tf;
    float scaleY = 1;
    bool needfire = false;
    std::string firestr = "1";

    void Start() override;
    eng::Routine AddCoffee(eng::Ref<Cup> cup);

    static void Reflect(eng::FieldTable<WaterMechine>& t);

private:
    void HideStream();

    eng::Ref<Vessel> vessel_;
    eng::Tween streamTween_;
    eng::RoutineHandle filling_;
};
