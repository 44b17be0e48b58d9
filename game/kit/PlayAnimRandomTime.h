#pragma once
#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/framework/SoundType.h"

// An idle prop that now and then (on a timer, or on a tap) plays one of its extra animations once
// and goes back to its idle loop. An extra animation only starts while the prop is idle.
class PlayAnimRandomTime : public eng::MonoBehaviour {
public:
    static constexpr float kFadeIn = 0.2f;

    // The idle animation; empty means the armature's own.
    std::string startAnimName;
    std::string lastAnimName;
    std::vector<std::string> animNames;
    // true: on a timer; false: on a tap.
    bool randomPlay = false;
    float delayTime1 = 4, delayTime2 = 7;
    // Timed plays before the timer stops; -1 never stops.
    int loopsTimes = -1;
    eng::Ref<eng::Armature> UAC;
    eng::Event<> onTargetAnimPlay;
    eng::Event<> onAnimBackPlay;
    SoundType playSoundType = SoundType::none;
    float soundDely = 0;

    void Start() override;
    // One random extra animation, when the prop is idle.
    void PlayDBAmin();
    // This animation once, at once: no fade, no idle check, no event, no sound.
    void PlayDBAmin(const std::string& animName);

    static void Reflect(eng::FieldTable<PlayAnimRandomTime>& t);

protected:
    virtual void StartProp();

private:
    eng::Routine PlayOnTimer();
    void OnComplete(const eng::AnimationEvent& e);
};
