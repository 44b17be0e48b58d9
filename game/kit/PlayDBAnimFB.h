#pragma once
#include <string>

#include "engine/anim/Armature.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

// The direction of the next play, raised when a play completes.
using OnAnimFinished = eng::Event<bool>;

// A tap plays animName forwards, the next tap plays it backwards (a lid that opens and closes);
// taps while it plays are dropped.
class PlayDBAnimFB : public eng::MonoBehaviour {
public:
    static constexpr float kFadeIn = 0.2f;

    // Shown at the start; empty means the armature's own.
    std::string startAnimName;
    std::string animName;
    bool isForword = true;
    bool isPlayDone = true;
    OnAnimFinished onAnimFinished;
    eng::Ref<eng::Armature> UAC;

    void Start() override;
    void PlayDBAmin();

    static void Reflect(eng::FieldTable<PlayDBAnimFB>& t);

private:
    void OnComplete();
};
