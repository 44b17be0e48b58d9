#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The lab's arrival animation: the left armature plays, then the right one; once both have played
// the game remembers it and the animation goes. A scene switch that starts before then takes it
// away unwatched, so it plays again at the next arrival.
class ULAnim : public eng::MonoBehaviour {
public:
    static constexpr float kFirstDelay = 0.8f;
    static constexpr float kGap = 0.5f;

    eng::Ref<eng::Armature> lUAC, rUAC;

    void Start() override;
    // Bound to the start of every scene switch.
    void StartLoadScene();

    static void Reflect(eng::FieldTable<ULAnim>& t);

private:
    void OnComplete(const eng::AnimationEvent& e);
    // Runs the step after the delay on the shared host, unless the animation is gone by then.
    void After(float seconds, void (ULAnim::*step)());
    void PlayLeft();
    void PlayRight();
    void Watched();
};
