#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/interaction/Toys.h"

// A block of ice from the dragon den's cold place, with an item frozen inside. A tap breaks it and
// frees the item where the block was, unless the block still lies in a cold place. A block thrown
// away (trash, magma) takes its item with it: the item is thrown away too and comes back as thrown
// things do, so a pooled block never brings an old item back.
class DD_Ice : public Toys {
public:
    static constexpr float kFreeSeconds = 0.2f;

    eng::Ref<eng::Transform> childPoint;  // where the frozen item sits; its 2D box is the room for it

    void Start() override;
    // Seals g into the block, shrunk to fit the room (never grown).
    void PutInIce(Goods* g);
    // Back to the pool, out of any receptor, with no item.
    void CollectThis();
    Goods* icedGoods() const { return icedGoods_.get(); }

    static void Reflect(eng::FieldTable<DD_Ice>& t);

private:
    void Break();
    bool InColdPlace() const;
    void ThrowAwayFrozen();

    eng::Ref<eng::BoxCollider2D> rangeColl;
    eng::Ref<Goods> icedGoods_;
};
