#pragma once
#include "engine/time/Routine.h"
#include "game/shell/LoadingTips.h"

// The loading screen of the main scene. Switched on by a scene request, it runs the switch as a
// routine on the shared host: it loads the target's scene object the first time, waits at least
// delayTime - 0.5 s, switches scenes and announces each step.
class Loading : public LoadingTips {
public:
    float delayTime = 3;

    void OnEnable() override;
    void CloseLoading();

    static void Reflect(eng::FieldTable<Loading>& t);

private:
    eng::Routine LoadScene();
    // Closes the screen and lets the next request in.
    void EndSwitch();
};
