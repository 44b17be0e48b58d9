#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Bounds2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/MonoSingleton.h"
#include "game/quest/CF_ApplePlace.h"
#include "game/quest/CF_PiePlace.h"

class CF_A_Butter;
class CF_A_Cherry;
class CF_A_CutHand;
class CF_A_Fire;
class CF_A_Flour;
class CF_A_PutApple;
class CF_A_Sugar;
class CF_A_Zhua;

// The apple-pie kitchen: its eight steps shown one after the other, each when the one before is
// done; cutting happens on the apple board, which slides in while the pie board slides out.
class CF_CookApplePieCtrl : public MonoSingleton<CF_CookApplePieCtrl> {
public:
    static constexpr float kBoardSeconds = 1;
    static constexpr float kBoardMargin = 5;

    eng::Ref<CF_PiePlace> piePlace;
    eng::Ref<CF_ApplePlace> applePlace;
    std::vector<eng::Ref<eng::Transform>> applePieces;
    eng::Ref<eng::GameObject> allFinPar;
    eng::Ref<eng::ParticleSystem> stepStarPar;
    eng::Ref<CF_A_Flour> flour;
    eng::Ref<CF_A_Sugar> sugar;
    eng::Ref<CF_A_Butter> butter;
    eng::Ref<CF_A_Zhua> zhua;
    eng::Ref<CF_A_CutHand> cutHand;
    eng::Ref<CF_A_PutApple> putApple;
    eng::Ref<CF_A_Fire> fire;
    eng::Ref<CF_A_Cherry> cherry;

    void Start() override;
    void PlayStepEffect();
    // The pie board's pouring area and the board itself, in world x and y.
    eng::Bounds2D DropArea() const;
    eng::Bounds2D BoardArea() const;

    static void Reflect(eng::FieldTable<CF_CookApplePieCtrl>& t);

private:
    void ToAppleBoard();
    void BackToPie();
};
