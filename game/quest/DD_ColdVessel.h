#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/time/RoutineHandle.h"
#include "game/interaction/Vessel.h"

class DD_Ice;

// The dragon den's cold place: whatever is dropped into it, or held over it across two looks 0.3 s
// apart, is sealed into a block of ice, which then falls to what lies below (or, when held, stays
// on the finger). Dolls and ice blocks are never frozen. One block always waits, out of sight,
// for the next item.
class DD_ColdVessel : public Vessel {
public:
    static constexpr float kSampleSeconds = 0.3f;

    std::vector<std::string> iceObjs;  // block template resources, each with a DD_Ice

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;

    // Makes the next waiting block.
    void InitIceGo();
    // Freezes an item that a finger still holds: the finger then holds the block.
    void IceGoods(Goods* g);
    // The held items over the receptor that may be frozen.
    std::vector<Goods*> hitGoods();
    DD_Ice* iceGo() const { return iceGo_.get(); }

    static void Reflect(eng::FieldTable<DD_ColdVessel>& t);

private:
    eng::Routine HitGoods();
    static bool CanFreeze(Goods* g);
    static void MoveBlockTo(DD_Ice* block, const Goods* g);

    eng::Ref<DD_Ice> iceGo_;
    eng::RoutineHandle sampling_;
};
