/*
 * Keeps a treasure from being dragged until the purple dragon reports the catch, and hides the box
 * at the first touch after arming. Arm can run before Start and again on a reused copy, so the
 * parts are wired once while arming can be repeated.
 */
#include "game/quest/DD_FishTreasureItem.h"

#include "engine/core/GameObject.h"
#include "game/interaction/MyGlobal.h"
#include "game/quest/DD_FishTreasureBox.h"
#include "game/quest/DD_PurpleDragon.h"

void DD_FishTreasureItem::Start() {
    FindParts();
    // Arming a second time here would lock a treasure that had already been fished up.
    if (!armed_) Arm();
}

void DD_FishTreasureItem::FindParts() {
    if (wired_) return;
    wired_ = true;
    // The box arms its treasure before it shows itself.
    treasureBox.Reset(gameObject()->GetComponentInParent<DD_FishTreasureBox>(true));
    touchItem.Reset(GetComponent<TouchItem>());
    if (touchItem) touchItem->MyOnTouchDown.Add(this, [this] { MouseDown(); });
}

void DD_FishTreasureItem::Arm() {
    FindParts();
    armed_ = true;
    if (touchItem) touchItem->SetCanDrag(false);
    if (!treasureBox || !treasureBox->purpleDragon) return;
    eng::Event<>& fished = treasureBox->purpleDragon->onFishedTreasure;
    // Removed first, so that arming twice leaves one subscription.
    fished.RemoveOwner(this);
    fished.Add(this, [this] { FishedTreasure(); });
}

void DD_FishTreasureItem::FishedTreasure() {
    if (treasureBox && treasureBox->purpleDragon) treasureBox->purpleDragon->onFishedTreasure.RemoveOwner(this);
    if (touchItem) touchItem->SetCanDrag(true);
}

void DD_FishTreasureItem::MouseDown() {
    // Later touches must not hide the box, which may hold another treasure by then.
    if (!armed_) return;
    armed_ = false;
    // Out of the box before it hides, or the treasure in the finger would hide with it.
    if (treasureBox && transform()->IsChildOf(treasureBox->transform()))
        transform()->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    if (treasureBox) treasureBox->Hide();
}
