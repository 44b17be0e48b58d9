#pragma once
#include <utility>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/Vessel.h"
#include "game/kit/HintBubble.h"

// The ground base's hexagram stand. A rope raises and lowers the front wall; behind it the back
// room lies dark and frozen until the hexagram is brought from the tool bar and set here, which
// lights the room and brings its props to life for good.
class GB_HexagramVessel : public Vessel {
public:
    static constexpr float kRopePulledY = 2.03f;
    static constexpr float kRopeRestY = 2.541f;
    static constexpr float kRopePullSeconds = 0.3f;
    static constexpr float kRopeBackSeconds = 0.8f;
    static constexpr float kWallUpY = 5.91f;
    static constexpr float kWallDownY = -0.799f;
    static constexpr float kWallSeconds = 3;
    static constexpr int kEnableDelayFrames = 3;
    static constexpr const char* kIdleAnimation = "hd";
    inline static const eng::Color kDarkColor{0.5f, 0.5f, 0.5f, 1};

    eng::Ref<eng::GameObject> hexagramObj;
    eng::Ref<MyCollButton> ropeBtn;
    eng::Ref<eng::Transform> forwardTf;
    eng::Ref<eng::Transform> backTf;
    eng::Ref<eng::Transform> hintBubble;
    bool isUnlock = false;
    bool isMoveUp = false;

    GB_HexagramVessel();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void RopeBtnClick();
    void SwitchWall();
    void SetBackObjsCanUse(bool canUse);
    void SetDarkWhite(bool isDark);
    void ShowHint(float delay);
    void StopHint();
    const HintBubble& bubble() const { return bubble_; }

    static void Reflect(eng::FieldTable<GB_HexagramVessel>& t);

private:
    void Placed(Goods* hexagram);
    void Settled(Goods* hexagram);
    void Freeze();
    void Unfreeze();
    void SetIdlePlaying(bool playing);

    HintBubble bubble_;
    // What the freeze switched off, with its own setting then: a prop that its own logic keeps
    // locked stays locked when the room comes to life.
    std::vector<std::pair<eng::Ref<Goods>, bool>> frozenGoods_;
    std::vector<std::pair<eng::Ref<Vessel>, bool>> frozenVessels_;
    std::vector<std::pair<eng::Ref<eng::BoxCollider>, bool>> frozenQuestColls_;
};
