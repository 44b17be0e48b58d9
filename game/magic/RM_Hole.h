#pragma once
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/interaction/ICharaVessel_LoadScene.h"
#include "game/interaction/Vessel.h"

// One of the paired pits of the ruins: an item dropped in jumps out of the partner pit and lands on
// a random spot of its floor. A doll has its landing spot reserved as it falls in, so a doll sent
// to the tray while it falls is found there on return.
class RM_Hole : public Vessel, public ICharaVessel_LoadScene {
public:
    static constexpr float kJumpAbove = 0.5f;
    static constexpr float kRiseSeconds = 0.5f;
    static constexpr float kLandSeconds = 0.5f;
    static constexpr float kAcrossSeconds = 1;

    eng::Ref<RM_Hole> tarHole;
    // The floor line of the landing area, in ascending x.
    std::vector<eng::Ref<eng::Transform>> points;
    eng::Vector2 minMaxX{0, 0};
    std::unordered_map<const Goods*, eng::Vector2> inCharas;

    void Start() override;
    void MoveUp(Goods* goods);
    // The floor's height at x (a random x of the floor when none is given).
    eng::Vector2 GetEndPos(std::optional<float> x = std::nullopt) const;
    void BackBan(Goods* chara) override;
    void BackScene(Goods*) override {}

    static void Reflect(eng::FieldTable<RM_Hole>& t);

private:
    std::vector<eng::Vector2> FloorPoints() const;
    eng::Vector2 LandingOf(const Goods* goods) const;
};
