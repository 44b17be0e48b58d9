#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "game/framework/MonoSingleton.h"
#include "game/framework/SceneNameType.h"

// The lab's welcome: the first time the loading screen lifts on the lab, the arrival animation
// (a canvas carrying ULAnim) is shown over it, until it has once played to its end.
class UL_Arrival : public MonoSingleton<UL_Arrival> {
public:
    // Resource path of the arrival animation's template.
    std::string INAnim;

    void Start() override;

    static void Reflect(eng::FieldTable<UL_Arrival>& t);

private:
    void OnCloseLoading(SceneNameType scene);
};
