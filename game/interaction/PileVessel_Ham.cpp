/*
 * Stacks food slices on a bun and keeps the colliders as tall as the stack. Awake records the
 * starting heights and boxes, HowDoInVessel places each arriving slice through Stack, and Stack
 * raises the next height, the top bun and both colliders. OnRemoved frees a slice that leaves and
 * restores the recorded values once the stack is empty.
 */
#include "game/interaction/PileVessel_Ham.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/Food_Cut.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MyGlobal.h"

void PileVessel_Ham::Reflect(eng::FieldTable<PileVessel_Ham>& t) {
    t.Inherit<Vessel>();
    t.Field("nextFoodY", &PileVessel_Ham::nextFoodY)
        .Field("foodUpItem", &PileVessel_Ham::foodUpItem)
        .Field("stackMoveY", &PileVessel_Ham::stackMoveY);
}

eng::BoxCollider2D* PileVessel_Ham::ThisColl2D() {
    if (!thisColl2D_) thisColl2D_.Reset(GetComponent<eng::BoxCollider2D>());
    return thisColl2D_.get();
}

eng::BoxCollider* PileVessel_Ham::BunColl() const { return hamFoodCut ? hamFoodCut->this_Coll() : nullptr; }

void PileVessel_Ham::Awake() {
    // The search starts at the parent, so a Food_Cut on this object itself is not taken.
    hamFoodCut.Reset(transform()->parent() ? transform()->parent()->gameObject()->GetComponentInParent<Food_Cut>()
                                           : nullptr);
    if (foodUpItem) foodUpStartLocalY = foodUpItem->localPosition().y;
    // These starting values must be recorded before the first slice, because Stack changes the
    // live ones and OnRemoved restores from the copies.
    startNextFoodY = nextFoodY;
    if (const eng::BoxCollider* bun = BunColl()) foodCollStartBounds = {bun->center(), bun->size()};
    if (eng::BoxCollider2D* own = ThisColl2D())
        thisCollStartBounds = {eng::Vector3(own->offset(), 0), eng::Vector3(own->size(), 0)};
}

void PileVessel_Ham::Start() {
    Vessel::Start();
    onChildRemoved.Add(this, [this](Goods* g) { OnRemoved(g); });
}

void PileVessel_Ham::HowDoInVessel(Goods* inGoods, const eng::Vector3&) {
    Stack(inGoods);
    // A slice that arrives carrying slices brings them along, bottom first; bounded by its count.
    if (auto* slice = dynamic_cast<Food_Cut*>(inGoods); slice && slice->pileVessel) {
        Vessel* carried = slice->pileVessel.get();
        // The count taken at the start limits the passes, so the loop ends even if itemCount does
        // not fall.
        for (int left = carried->itemCount; left > 0 && carried->itemCount > 0; --left) {
            // The children before pointCount are passed over. The same index serves each pass, as
            // the next slice moves into it once the one before has left.
            const int index = carried->pointCount;
            if (index < 0 || index >= carried->transform()->childCount()) break;
            Food* next = carried->transform()->GetChild(index)->gameObject()->GetComponent<Food>();
            if (!next) break;
            next->OutVessel(true);
            InVessel(next);
        }
    }
    const FoodTitle* title = inGoods->GetComponent<FoodTitle>();
    const eng::BoxCollider* box = inGoods->this_Coll();
    if (title && title->foodInfo && box)
        HitSth::Instance()->CreateFoodEffect(MyGlobal::Instance()->Smoke_Food(), box->bounds().center,
                                             title->foodInfo->GetColor());
}

// With nextFoodY at 0 and stackMoveY at 0.1, the first slice sits at 0 and the second at 0.1, and
// the top bun stands 0.2 above its start. The sorting order rises with each slice, so later ones
// draw in front.
void PileVessel_Ham::Stack(Goods* slice) {
    ++nowStackCount;
    slice->SetCanDrag(false);
    // A stacked slice stops taking items in its own vessel; OnRemoved allows it again.
    if (auto* cut = dynamic_cast<Food_Cut*>(slice); cut && cut->pileVessel) cut->pileVessel->SetVesselCanUse(false);
    slice->KillTweens();
    slice->set_ThisSortingOrder(nowStackCount);
    slice->transform()->set_localPosition({0, nextFoodY, 0});
    nextFoodY += stackMoveY;
    if (foodUpItem) MyUtil::SetLocalY(foodUpItem.get(), nextFoodY + foodUpStartLocalY);
    Grow(stackMoveY);
}

void PileVessel_Ham::Grow(float dy) {
    if (eng::BoxCollider* bun = BunColl()) {
        // Moving the centre by half the growth keeps the bottom edge still: centre 0 and size 1
        // grown by 0.1 become 0.05 and 1.1, so the bottom stays at -0.5 and the top rises to 0.6.
        bun->set_center(bun->center() + eng::Vector3(0, dy / 2, 0));
        bun->set_size(bun->size() + eng::Vector3(0, dy, 0));
    }
    if (eng::BoxCollider2D* own = ThisColl2D()) {
        own->set_offset(own->offset() + eng::Vector2(0, dy / 2));
        own->set_size(own->size() + eng::Vector2(0, dy));
    }
}

void PileVessel_Ham::OnRemoved(Goods* slice) {
    if (slice) {
        slice->SetCanDrag(true);
        if (auto* cut = dynamic_cast<Food_Cut*>(slice); cut && cut->pileVessel) cut->pileVessel->SetVesselCanUse(true);
    }
    // While slices remain, the heights and colliders stay as they are; only an empty stack is
    // reset.
    if (itemCount > 0) return;
    nowStackCount = 0;
    nextFoodY = startNextFoodY;
    if (foodUpItem) MyUtil::SetLocalY(foodUpItem.get(), foodUpStartLocalY);
    if (eng::BoxCollider* bun = BunColl()) {
        bun->set_center(foodCollStartBounds.center);
        bun->set_size(foodCollStartBounds.size);
    }
    if (eng::BoxCollider2D* own = ThisColl2D()) {
        own->set_offset(eng::Vector2(thisCollStartBounds.center));
        own->set_size(eng::Vector2(thisCollStartBounds.size));
    }
}
