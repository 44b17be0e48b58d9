#pragma once
#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/Vessel.h"
#include "game/kit/ToyCollectInScene.h"
#include "game/quest/DD_LittleDragon.h"

// The mother dragon of the den. She stands guard (and bristles when tapped) until both her babies
// have been fed; then she crouches, so that dolls can ride on her back, and the quest object she
// guards can be taken. The feedings are saved, so a later game starts where this one left off.
class DD_RedDragon : public eng::MonoBehaviour {
public:
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr int kCrouchedSortingOrder = 20;

    eng::Ref<DD_LittleDragon> dragon1, dragon2;
    eng::Ref<MyCollButton> dragonMomBtn;
    eng::Ref<Vessel> rideVessel;                 // the riding place on her back, off until she crouches
    eng::Ref<ToyCollectInScene> collectInScene;  // the quest object she guards

    void Start() override;
    // Records that the baby has been fed; the second one makes her crouch.
    void UnlockADragon(DD_LittleDragon* baby);
    void Unlock();
    bool BothFed() const;

    static void Reflect(eng::FieldTable<DD_RedDragon>& t);

private:
    void Bristle();
    void AnimationDone(const std::string& name);
    void SwapBackVessels();
    void OpenBack();

    eng::Ref<eng::Armature> UAC;
};
