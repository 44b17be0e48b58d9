#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/RoutineHandle.h"
#include "game/interaction/WaterVessel.h"

// The spring pool of the dragon den: water whose tint follows the spring's colour, and where
// bathing dolls give off a stream of bubbles. A stream outlives its doll's bath by 7 s, so that
// its last bubbles rise; a doll back in the water within that time keeps the same stream.
class DD_SpringWaterVessel : public WaterVessel {
public:
    static constexpr float kBubbleRate = 15;
    static constexpr float kStreamAfterBath = 7;

    std::string dragBubble;  // the bubble stream template resource (a particle system)
    std::vector<eng::Ref<Goods>> inGoodsList;

    void Start() override;
    // Every item in the pool is tinted again, each keeping its own water line.
    void ChangeWaterColor(const eng::Color& k);
    void BackBan(Goods* chara) override;
    void BackScene(Goods* chara) override;

    static void Reflect(eng::FieldTable<DD_SpringWaterVessel>& t);

private:
    struct Disposal {
        eng::Ref<eng::GameObject> stream;
        eng::RoutineHandle handle;
    };

    void Entered(Goods* g);
    void Left(Goods* g);
    void StartBubbles(Goods* doll);
    eng::GameObject* StreamOf(Goods* doll, bool make);
    void CancelDisposal(const eng::GameObject* stream);
    void PruneList();

    std::vector<Disposal> disposals_;
};
