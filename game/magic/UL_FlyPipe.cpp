/*
 * Keeps an item shuttling along the conveyor's path and hands back what the linked receptor holds
 * when something is put in. LegDone picks the next point from direction, and TurnAtEnd reverses it
 * at either end. direction belongs to the pipe, not the item, so it is reset when an item leaves.
 */
#include "game/magic/UL_FlyPipe.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/Goods.h"

void UL_FlyPipe::Start() {
    ConveyorVessel::Start();
    startDir = direction;
    // An item can be taken out on its way back; the next one must set off in the starting
    // direction.
    onChildRemoved.Add(this, [this](Goods*) { direction = startDir; });
}

Goods* UL_FlyPipe::PutInSth(Goods* inGoods) {
    // An item returned by the conveyor goes first, and the linked receptor then keeps its own.
    if (Goods* out = ConveyorVessel::PutInSth(inGoods)) return out;
    return TakeFromOtherVessel();
}

Goods* UL_FlyPipe::TakeFromOtherVessel() {
    Vessel* other = otherVessel.get();
    if (!other || other->itemCount <= 0) return nullptr;
    // With five children and an itemCount of 2, index is 3, the first of the two held items.
    eng::Transform* holder = other->transform();
    // Held items are the receptor's last children; a count that outgrew the children is bad data.
    const int index = holder->childCount() - other->itemCount;
    if (index < 0) {
        eng::Debug::LogWarning("UL_FlyPipe on " + gameObject()->name() + ": the linked receptor " +
                               other->gameObject()->name() + " counts more items than it has children");
        return nullptr;
    }
    Goods* oldest = holder->GetChild(index)->GetComponent<Goods>();
    if (oldest) other->GetOutVessel(oldest);
    return oldest;
}

void UL_FlyPipe::LegDone(Goods* inGoods, int indexPoint) {
    const int last = PathLength() - 1;
    // With four points last is 3: a leg ending at 3 going right turns left and aims at 3 again,
    // and a later LegDone for 3 heads for 2.
    if (direction == Direction::right && indexPoint + 1 > last) return TurnAtEnd(inGoods, Direction::left, last);
    if (direction == Direction::left && indexPoint - 1 < 0) return TurnAtEnd(inGoods, Direction::right, 0);
    MoveToNext(inGoods->transform(), inGoods, direction == Direction::right ? indexPoint + 1 : indexPoint - 1);
}

void UL_FlyPipe::TurnAtEnd(Goods* inGoods, Direction turnTo, int endIndex) {
    eng::Debug::Log(inGoods->gameObject()->name());
    // Listeners are told at each end, while direction still shows the way the item came.
    onMoveFinished.Invoke(inGoods);
    direction = turnTo;
    MoveToNext(inGoods->transform(), inGoods, endIndex);
}

void UL_FlyPipe::Reflect(eng::FieldTable<UL_FlyPipe>& t) {
    t.Inherit<ConveyorVessel>();
    t.Field("otherVessel", &UL_FlyPipe::otherVessel).Field("startDir", &UL_FlyPipe::startDir);
}
