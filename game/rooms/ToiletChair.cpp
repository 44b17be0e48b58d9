/*
 * The button's canClick is derived from the seat's itemCount, once at start and again whenever an
 * item is added or removed.
 */
#include "game/rooms/ToiletChair.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/Vessel.h"

void ToiletChair::Start() {
    // A button set in the scene data wins over the one found among the parents.
    if (!myCollButton) myCollButton.Reset(GetComponentInParent<MyCollButton>());
    seat_.Reset(GetComponent<Vessel>());
    if (!seat_) return;
    seat_->onChildAdded.Add(this, [this](Goods*) { LockWhileSeated(); });
    seat_->onChildRemoved.Add(this, [this](Goods*) { LockWhileSeated(); });
    // Covers a seat that already holds someone before the first event.
    LockWhileSeated();
}

// Counted rather than toggled, so the button stays locked until the last sitter has left.
void ToiletChair::LockWhileSeated() {
    if (myCollButton && seat_) myCollButton->canClick = seat_->itemCount == 0;
}

void ToiletChair::Reflect(eng::FieldTable<ToiletChair>& t) { t.Field("myCollButton", &ToiletChair::myCollButton); }
