/*
 * Gives a MyCollButton the same collecting steps that ToyCollectInScene gives a touch item. Start
 * subscribes to the press and to UpdateShow_ToyCollInScene, then sets visibility and parentVessel
 * from the item's state. A press locks the button, changes the state, opens the vessel and starts
 * the flight. Centre is more than a query, so call it only when collecting.
 */
#include "game/kit/ToyCollectInSceneBtn.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/MyEvent.h"
#include "game/kit/LToolStates.h"
#include "game/kit/ToyCollectFlight.h"

void ToyCollectInSceneBtn::Reflect(eng::FieldTable<ToyCollectInSceneBtn>& t) {
    t.Inherit<MyCollButton>();
    t.Field("lToolsEnum", &ToyCollectInSceneBtn::lToolsEnum)
        .Field("parentVessel", &ToyCollectInSceneBtn::parentVessel)
        .Field("canDragCollect", &ToyCollectInSceneBtn::canDragCollect);
}

void ToyCollectInSceneBtn::Start() {
    MyCollButton::Start();
    OnPressDown.Add(this, [this] { TMouseDown(); });
    MyEvent::Instance()->UpdateShow_ToyCollInScene.Add(this, [this](LToolsEnum tool) { ShowByState(tool); });
    const bool waiting = LToolStates::Get(lToolsEnum) == LToolStatesEnum::ToUse;
    gameObject()->SetActive(waiting);
    // An item already at IsUsing makes waiting false, so the button is hidden and the vessel is
    // open from the start.
    if (parentVessel) parentVessel->SetVesselCanUse(!waiting);
}

void ToyCollectInSceneBtn::ShowByState(LToolsEnum tool) {
    // The event names one item, and buttons for other items ignore it.
    if (tool == lToolsEnum) gameObject()->SetActive(LToolStates::Get(tool) == LToolStatesEnum::ToUse);
}

// The collider is switched off on the way, so a second press cannot reach the button.
eng::Vector3 ToyCollectInSceneBtn::Centre() {
    if (auto* box = GetComponent<eng::BoxCollider>()) {
        box->set_enabled(false);
        return box->bounds().center;
    }
    if (auto* coll = GetComponent<eng::Collider2D>()) {
        coll->set_enabled(false);
        // The 2D bounds give only x and y, so the depth comes from the transform.
        return {coll->bounds().center(), transform()->position().z};
    }
    if (const auto* sr = GetComponent<eng::SpriteRenderer>()) return sr->bounds().center;
    return transform()->position();
}

void ToyCollectInSceneBtn::TMouseDown() {
    canClick = false;
    LToolStates::Set(lToolsEnum, LToolStatesEnum::IsUsing);
    if (parentVessel) parentVessel->SetVesselCanUse(true);
    ToyCollectFlight::Fly(gameObject(), Centre(), lToolsEnum);
    auto* group = GetComponent<eng::SortingGroup>();
    // A missing group is added, so that the button and its child renderers sort as one unit inside
    // the wrapper.
    if (!group) group = gameObject()->AddComponent<eng::SortingGroup>();
    group->sortingOrder = ToyCollectFlight::kOwnOrder;
}
