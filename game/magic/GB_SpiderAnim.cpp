/*
 * Steps an armature round four animations: a tap starts a climb that plays once, and that climb's
 * completion event starts the matching rest animation and allows taps again.
 */
#include "game/magic/GB_SpiderAnim.h"

#include "engine/core/FieldTable.h"

void GB_SpiderAnim::Reflect(eng::FieldTable<GB_SpiderAnim>& t) {
    t.Inherit<MyCollButton>();
    t.Field("spiderUAC", &GB_SpiderAnim::spiderUAC);
}

void GB_SpiderAnim::Start() {
    MyCollButton::Start();
    if (spiderUAC)
        spiderUAC->AddEventListener(eng::AnimationEvent::kComplete,
                                    [this](const eng::AnimationEvent& e) { Climbed(e.animationName); }, this);
    OnPressClick.Add(this, [this] { Tap(); });
}

// Locked only when a climb has started: a tap at any other moment leaves the spider tappable.
void GB_SpiderAnim::Tap() {
    if (!spiderUAC) return;
    // The armature's last animation is the only record of where the spider is: after "hd" a tap
    // plays "dj", Climbed follows with "dj1", and the next tap plays "dj2".
    const std::string& last = spiderUAC->lastAnimationName();
    if (last == kUp) spiderUAC->Play(kClimbDown, 1);
    else if (last == kDown) spiderUAC->Play(kClimbUp, 1);
    else return;
    canClick = false;
}

void GB_SpiderAnim::Climbed(const std::string& animationName) {
    if (animationName == kClimbDown) spiderUAC->Play(kDown);
    else if (animationName == kClimbUp) spiderUAC->Play(kUp);
    else return;
    canClick = true;
}
