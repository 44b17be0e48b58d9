#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/kit/ConveyorVessel.h"

// The lab's flying pipe: what is dropped in flies back and forth between its two ends for as long
// as it stays in, and dropping something in throws out what lies in the linked receptor.
class UL_FlyPipe : public ConveyorVessel {
public:
    eng::Ref<Vessel> otherVessel;
    Direction startDir = Direction::right;

    void Start() override;
    Goods* PutInSth(Goods* inGoods) override;

    static void Reflect(eng::FieldTable<UL_FlyPipe>& t);

protected:
    // The ride turns round at each end instead of letting the item go.
    void LegDone(Goods* inGoods, int indexPoint) override;

private:
    // The oldest item of the linked receptor, taken out of it; nullptr when it holds none.
    Goods* TakeFromOtherVessel();
    void TurnAtEnd(Goods* inGoods, Direction turnTo, int endIndex);
};
