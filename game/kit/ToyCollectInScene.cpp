/*
 * Collects an item on touch and keeps the object's visibility in step with LToolStates. Init
 * subscribes to the touch and to UpdateShow_ToyCollInScene, then sets the first state. A touch
 * marks the item as IsUsing, opens parentVessel and hands the object to ToyCollectFlight.
 */
#include "game/kit/ToyCollectInScene.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/TouchFrame.h"
#include "game/kit/LToolStates.h"
#include "game/kit/ToyCollectFlight.h"

void ToyCollectInScene::Reflect(eng::FieldTable<ToyCollectInScene>& t) {
    t.Inherit<TouchItem>();
    t.Field("lToolsEnum", &ToyCollectInScene::lToolsEnum)
        .Field("parentVessel", &ToyCollectInScene::parentVessel)
        .Field("canDragCollect", &ToyCollectInScene::canDragCollect);
}

void ToyCollectInScene::Start() { Init(); }

void ToyCollectInScene::Init() {
    canMove = false;
    MyOnTouchDown.Add(this, [this] { TMouseDown(); });
    MyEvent::Instance()->UpdateShow_ToyCollInScene.Add(this, [this](LToolsEnum tool) { ShowByState(tool); });
    const bool waiting = LToolStates::Get(lToolsEnum) == LToolStatesEnum::ToUse;
    // The event handler was added above, so an object hidden here can be shown again when its item
    // is back at ToUse.
    gameObject()->SetActive(waiting);
    if (parentVessel) parentVessel->SetVesselCanUse(!waiting);
}

void ToyCollectInScene::ShowByState(LToolsEnum tool) {
    if (tool == lToolsEnum) gameObject()->SetActive(LToolStates::Get(tool) == LToolStatesEnum::ToUse);
}

eng::Vector3 ToyCollectInScene::Centre() {
    // The picture's bounds come first, since the transform's origin may lie off its middle; the
    // collider and then the bare position stand in when there is no renderer.
    if (const auto* sr = GetComponent<eng::SpriteRenderer>()) return sr->bounds().center;
    if (const eng::BoxCollider* box = this_Coll()) return box->bounds().center;
    return transform()->position();
}

void ToyCollectInScene::TMouseDown() {
    // Forced release: the router forgets the finger too, so it does not hold the object for good.
    if (TouchFrame::HasInstance()) TouchFrame::Instance()->RemoveTouchItem_Up(this);
    FingerID = -1;
    // The state has to change before the flight, because the arrival step puts the item in the bar
    // only while it is IsUsing.
    LToolStates::Set(lToolsEnum, LToolStatesEnum::IsUsing);
    if (parentVessel) parentVessel->SetVesselCanUse(true);
    const eng::Vector3 centre = Centre();
    SetCanDrag(false);
    eng::GameObject* object = gameObject();
    ToyCollectFlight::Fly(object, centre, lToolsEnum);
    // The wrapper's own sorting group places the whole show, so this order only ranks the object
    // among the wrapper's children, such as the sparkle.
    if (auto* group = GetComponent<eng::SortingGroup>()) group->sortingOrder = ToyCollectFlight::kOwnOrder;
    else if (auto* sr = GetComponent<eng::SpriteRenderer>()) sr->sortingOrder = ToyCollectFlight::kOwnOrder;
}
