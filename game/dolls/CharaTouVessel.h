#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/interaction/CharaVessel.h"
#include "game/interaction/TouShiType.h"

// A doll's head: it wears one piece of each headwear kind at once (hat, glasses, eye mask, face
// mask), a new piece replacing the worn one of its kind; any other item is worn as a hat.
class CharaTouVessel : public CharaVessel {
public:
    // The kinds worn now: those of every piece, "hat" for a worn item that is no headwear.
    std::vector<TouShiType> wearTouShiType;
    // The worn items, oldest first.
    std::vector<eng::Ref<Goods>> hatGoodss;
    eng::Ref<eng::Transform> glassesPoint;

    CharaTouVessel();
    eng::Transform* HitPointTf() override;
    bool CanInVessel(Goods* item) override;
    void PutInVessel(Goods* item) override;
    using Vessel::InVessel;
    void InVessel(Goods* item, const eng::Vector3& dropPos) override;
    // Wears the item and returns the pieces it pushed off (not through maxCount).
    std::vector<Goods*> PutInSthList(Goods* item);
    void HowDoInVessel(Goods* item, const eng::Vector3& dropPos) override;
    void Start() override;

    static void Reflect(eng::FieldTable<CharaTouVessel>& t);

private:
    void PutSthOutHead(Goods* item);
    bool Wears(TouShiType kind) const;
    void Wear(Goods* item, const eng::Vector3& at, int sortingOrder, eng::Transform* parent);

    eng::Ref<eng::Transform> hitHeadTf_;
};
