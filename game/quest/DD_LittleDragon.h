#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/interaction/Vessel.h"
#include "game/kit/HintBubble.h"

class DD_RedDragon;
class Goods;

// A baby dragon of the den that eats whatever is dropped into its mouth, and says so in a thought
// bubble until it has been fed. Fed the first time, it flies back to its mother and tells her; that
// it was fed is saved.
class DD_LittleDragon : public eng::MonoBehaviour {
public:
    static constexpr float kFlySeconds = 2;

    bool isUnlock = true;  // fed at least once; set by Init
    eng::Ref<Vessel> mouthVessel;
    eng::Vector3 backToMomLPos{0, 0, 0};  // its seat by the mother, local to her
    eng::Ref<DD_RedDragon> redDragon;
    eng::Ref<eng::Transform> hintBubble;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Called by the mother on her first frame with whether this baby was fed in an earlier game.
    void Init(bool fed, DD_RedDragon* mom);
    void ShowHint(float delay) { bubble_.ShowHint(delay); }
    void HideHint() { bubble_.HideHint(); }
    const HintBubble& bubble() const { return bubble_; }

    static void Reflect(eng::FieldTable<DD_LittleDragon>& t);

private:
    void Eat(Goods* g);
    void FlyToMother();

    HintBubble bubble_;
};
