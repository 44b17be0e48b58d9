/*
 * Runs a lamp as two alternating steps: Switch plays the transition clip and flips isOpen, and the
 * armature's complete event then brings OnComplete, which starts the clip that holds the new
 * state. The starting animation passes through the same event, so its end also leads into the pose
 * for isOpen.
 */
#include "game/rooms/OpenLightDB.h"

#include "engine/anim/AnimationState.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/MyGlobalLight.h"
#include "game/interaction/MyCollButton.h"

namespace {
constexpr float kFadeIn = 0.2f;
}  // namespace

void OpenLightDB::Start() {
    armature_.Reset(GetComponentInChildren<eng::Armature>(true));
    if (armature_) {
        auto onComplete = [this](const eng::AnimationEvent& e) { OnComplete(e); };
        armature_->AddEventListener(eng::AnimationEvent::kComplete, onComplete, this);
        if (startAnimName.empty()) startAnimName = armature_->lastAnimationName();
        if (!startAnimName.empty())
            armature_->FadeIn(startAnimName, kFadeIn, -1, 0, "", eng::AnimationFadeOutMode::SameLayerAndGroup);
    }
    if (auto* button = GetComponent<MyCollButton>()) button->OnPressClick.Add(this, [this] { Switch(); });
}

void OpenLightDB::Switch() {
    // isOpen still holds the state being left here: closing passes true, opening passes false.
    MyGlobalLight::Instance()->ChangeLight(isOpen, 1);
    if (isOpen) PlayOnce(toCloseName, isCloseBackPlay);
    else PlayOnce(toOpenName, isOpenBackPlay);
    isOpen = !isOpen;
    // Lets the completion of the new transition start its own hold.
    holding_ = false;
}

void OpenLightDB::PlayOnce(const std::string& name, bool backwards) {
    // With an empty name the current animation is left alone, though Switch still flips isOpen.
    if (!armature_ || name.empty()) return;
    if (!backwards) {
        armature_->Play(name, 1);
        return;
    }
    // Starts at progress 1, the end of the clip, and runs at speed -1 back to its beginning.
    if (eng::AnimationState* state = armature_->GotoAndPlayByProgress(name, 1, 1)) state->timeScale = -1;
}

void OpenLightDB::OnComplete(const eng::AnimationEvent&) {
    if (!armature_ || holding_) return;
    holding_ = true;
    if (isOpen) {
        if (!openedName.empty()) armature_->FadeIn(openedName, kFadeIn, 1);
    } else if (!closedName.empty()) {
        armature_->Play(closedName, 1);
    } else if (eng::AnimationState* state = armature_->Play(toOpenName, 1)) {
        // Stopping time right after the start keeps the clip from opening the lamp.
        state->timeScale = 0;
    }
}

void OpenLightDB::Reflect(eng::FieldTable<OpenLightDB>& t) {
    t.Field("startAnimName", &OpenLightDB::startAnimName)
        .Field("isOpenBackPlay", &OpenLightDB::isOpenBackPlay)
        .Field("toOpenName", &OpenLightDB::toOpenName)
        .Field("openedName", &OpenLightDB::openedName)
        .Field("isCloseBackPlay", &OpenLightDB::isCloseBackPlay)
        .Field("toCloseName", &OpenLightDB::toCloseName)
        .Field("closedName", &OpenLightDB::closedName)
        .Field("isOpen", &OpenLightDB::isOpen);
}
