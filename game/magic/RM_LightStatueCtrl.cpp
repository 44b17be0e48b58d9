/*
 * Judges a set of turning statues against a list of right directions and brings up a hidden object
 * when they match. Start hands each statue a reference to this controller; a statue calls
 * DecideRight when a turn completes, and the first full match calls RaiseBook. isUnlockOldBook
 * makes that happen once at most.
 */
#include "game/magic/RM_LightStatueCtrl.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/kit/LToolStates.h"
#include "game/kit/ToyCollectInScene.h"

void RM_LightStatueCtrl::Reflect(eng::FieldTable<RM_LightStatueCtrl>& t) {
    t.Field("lightItems", &RM_LightStatueCtrl::lightItems)
        .Field("rightDir", &RM_LightStatueCtrl::rightDir)
        .Field("toyCollectObj", &RM_LightStatueCtrl::toyCollectObj);
}

void RM_LightStatueCtrl::Start() {
    for (const eng::Ref<RM_LightStatueItem>& item : lightItems)
        if (item) item->lightStatue.Reset(this);
    // Hide and ToUse count as not yet unlocked. Any other state means the book has been won
    // before, so solving the statues again does not raise it.
    isUnlockOldBook = LToolStates::Get(LToolsEnum::OldBook) != LToolStatesEnum::Hide &&
                      LToolStates::Get(LToolsEnum::OldBook) != LToolStatesEnum::ToUse;
    if (rightDir.size() != lightItems.size())
        eng::Debug::LogError("RM_LightStatueCtrl " + gameObject()->name() + ": " + std::to_string(rightDir.size()) +
                             " right directions for " + std::to_string(lightItems.size()) +
                             " statues; the puzzle cannot be solved");
}

// A puzzle whose right directions do not name every statue stays unsolved rather than reading past
// its list.
bool RM_LightStatueCtrl::AllRight() const {
    // Directions are matched to statues by position, so both lists must keep the same order.
    if (lightItems.empty() || rightDir.size() != lightItems.size()) return false;
    for (size_t i = 0; i < lightItems.size(); ++i)
        if (!lightItems[i] || lightItems[i]->GetNowLightDir() != rightDir[i]) return false;
    return true;
}

void RM_LightStatueCtrl::DecideRight() {
    if (isUnlockOldBook || !AllRight()) return;
    // Set before the rise, so turns completed later find the puzzle closed.
    isUnlockOldBook = true;
    RaiseBook();
}

void RM_LightStatueCtrl::RaiseBook() {
    if (!toyCollectObj) return;
    auto* book = toyCollectObj->GetComponent<ToyCollectInScene>();
    eng::Transform* t = toyCollectObj->transform();
    const eng::Vector3 place = t->position();
    // The scene position is kept in place first; y and z then both start at kRiseFrom.
    t->set_position({place.x, kRiseFrom, kRiseFrom});
    toyCollectObj->SetActive(true);
    // Dragging is off during the rise, since a drag would compete with the tween for the position.
    if (book) book->SetCanDrag(false);
    eng::Ref<eng::Transform> held(t);
    eng::Ref<ToyCollectInScene> ref(book);
    eng::DOMoveY(t, place.y, kRiseSeconds).OnComplete([held, ref, place] {
        // The tween moves only y, so the whole stored position is written back to restore z as
        // well.
        if (held) held->set_position(place);
        if (ref) ref->SetCanDrag(true);
    });
}
