#pragma once
#include <vector>

#include "engine/anim/Armature.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interaction/Toys.h"
#include "game/interaction/Vessel.h"
#include "game/kit/HintBubble.h"
#include "game/kit/ToyCollectInScene.h"

// The dungeon's throne: it waits for the crown. Brought from the tool bar, the crown lights the
// throne for good: the pink toy changes its look, coloured streams rise, the blue crystal is handed
// out, and the seat and the toy can be used.
class DG_throne : public eng::MonoBehaviour {
public:
    static constexpr float kStreamSeconds = 3;
    static constexpr int kEnableDelayFrames = 3;
    static constexpr int kCrystalDelayFrames = 2;
    static constexpr const char* kLookSlot = "wu";
    inline static const eng::Vector3 kStreamEnd{-0.013f, 1.303f, 0};

    eng::Ref<Vessel> chair;
    eng::Ref<Vessel> crownVessel;
    eng::Ref<Toys> pinkToys;
    eng::Ref<ToyCollectInScene> blueCrystal_ToyColl;
    eng::Ref<eng::Transform> hintBubble;
    std::vector<eng::Ref<eng::Transform>> colorTfs;
    bool isUnlock = false;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void StartColorTween();
    void ShowHint(float delay);
    void HideHint();

    static void Reflect(eng::FieldTable<DG_throne>& t);

private:
    void CrownAdded(Goods* crown);
    void CrownLanded();
    void SetLook(int display);
    void SetUsable(bool usable);
    void AfterEnabled();

    eng::Ref<eng::Armature> pinkUAC_;
    HintBubble bubble_;
    std::vector<eng::Tween> colorTfMoveTweens_;
};
