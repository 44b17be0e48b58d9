#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/interaction/MyCollButton.h"
#include "game/kit/ToyCollectInScene.h"

// Two wings on the dungeon wall that must be pressed in a set order; solved, they give the upper
// left piece of the wall picture, which flies into the tool bar.
class DG_WingPuzzle : public eng::MonoBehaviour {
public:
    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr float kPressedScale = 0.8f;
    static constexpr float kPressSeconds = 0.1f;
    static constexpr float kReleaseSeconds = 0.2f;
    static constexpr float kPieceGrowSeconds = 0.5f;

    std::vector<int> rightWingOrder{kLeft, kRight, kRight, kLeft};
    eng::Ref<MyCollButton> lWingBtn;
    eng::Ref<MyCollButton> rWingBtn;
    eng::Ref<eng::GameObject> finEffect;
    eng::Ref<ToyCollectInScene> puzzle;
    bool isUnlock = false;
    std::vector<int> clickedWing;

    void Start() override;
    void DecUnlockWing(int wing);

    static void Reflect(eng::FieldTable<DG_WingPuzzle>& t);

private:
    void Press(MyCollButton* wing, eng::Tween& scaleTween);
    void Release(MyCollButton* wing, eng::Tween& scaleTween, int index);
    void Solve();

    eng::Tween lwingScaleTween_;
    eng::Tween rWingScaleTween_;
};
