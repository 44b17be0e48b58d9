/*
 * Routes fingers to items once per frame. Update sends a new finger through TouchBegan, which
 * offers it to the items along its ray and then to the camera, and any other phase through
 * TouchHeld, which moves the item and handles the release. pressedTouchItems and each item's
 * FingerID together record who holds what, and other code can change them through the Add and
 * Remove methods, even from inside a touch event. For that reason an item is taken off the list
 * before its touch-up is sent.
 */
#include "game/interaction/TouchFrame.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/AreaFirebase.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/MyCollButton.h"

namespace {
// A squared distance: the finger must end within 0.00001 world units of its start, in effect on
// the same spot, to count as a click.
constexpr float kClickEpsilonSq = 1e-10f;
}

void TouchFrame::Start() { FitScreenAreas(); }

void TouchFrame::FitScreenAreas() {
    // The halving is done in integers. A width of 1920 gives a centre of 960, a right border of
    // 1680 and a left border of 240.
    centerX_S = static_cast<float>(eng::Screen::width() / 2);
    right_Area_S = centerX_S * 1.75f;
    left_Area_S = centerX_S * 0.25f;
}

void TouchFrame::Update() {
    // Switching touches off counts as having no fingers, so whatever is held is released in the
    // next Update.
    touchCount = allTouchCanUse ? eng::Input::touchCount() : 0;
    if (touchCount == 0) {
        ReleaseAll();
    } else {
        for (int i = 0; i < touchCount; ++i) {
            const eng::Touch touch = eng::Input::GetTouch(i);
            if (touch.phase == eng::TouchPhase::Began) TouchBegan(touch);
            else TouchHeld(touch);
        }
    }
    // Runs after all the fingers are handled, so an area met by one finger stays out of the way of
    // the others for the rest of the frame.
    RestoreAreas();
}

eng::Vector3 TouchFrame::FingerWorld(const eng::Vector2& screen) const {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    // Without a camera the pixel position itself stands in for the world position.
    return cam ? cam->ScreenToWorldPoint({screen.x, screen.y, 0}) : eng::Vector3(screen, 0);
}

TouchItem* TouchFrame::FindPressed(int fingerId) const {
    for (const auto& ref : pressedTouchItems)
        if (TouchItem* item = ref.get(); item && item->FingerID == fingerId) return item;
    return nullptr;
}

bool TouchFrame::IsPressed(const TouchItem* item) const {
    return std::any_of(pressedTouchItems.begin(), pressedTouchItems.end(),
                       [item](const eng::Ref<TouchItem>& r) { return r == item; });
}

void TouchFrame::TouchHeld(const eng::Touch& touch) {
    if (TouchItem* item = FindPressed(touch.fingerId)) {
        const eng::Vector3 world = FingerWorld(touch.position);
        // Both positions are written before DragMove, which reads touchPos_W, and also on the
        // ending touch, so the click test below sees the final position.
        item->touchPos = touch.position;
        item->touchPos_W = {world.x, world.y, transform()->position().z};
        if (!item->hitUI) {
            // An item marked as under UI keeps its finger but neither moves nor hears the drag.
            if (item->canMove) item->DragMove();
            item->OnTouchDrag();
        }
    }
    if (touch.phase != eng::TouchPhase::Ended) return;
    ReleaseEnded(touch.fingerId);
    MoveCam* cam = MoveCam::Instance();
    if (cam->canUse && cam->fingerID == touch.fingerId) cam->ForceTouchUp();
}

void TouchFrame::ReleaseEnded(int fingerId) {
    // Handlers may add or remove items, so the length is read again on every step.
    for (size_t i = 0; i < pressedTouchItems.size();) {
        TouchItem* item = pressedTouchItems[i].get();
        if (!item || item->FingerID != fingerId) {
            if (!item) pressedTouchItems.erase(pressedTouchItems.begin() + static_cast<long>(i));
            else ++i;
            continue;
        }
        // Kept from going below zero, because other code may already have lowered the count.
        fingerCount = std::max(0, fingerCount - 1);
        pressedTouchItems.erase(pressedTouchItems.begin() + static_cast<long>(i));
        LetGo(item);
        // A press blocked by UI gives no click, and the search goes on for another item of this
        // finger; otherwise the first item found ends it.
        if (item->hitUI && !item->ignoreUI) continue;
        // Depth is left out: the start holds the item's own depth and the current position the
        // router's, so they would differ without any movement.
        const eng::Vector2 moved = eng::Vector2(item->startTouchPos_W) - eng::Vector2(item->touchPos_W);
        if (glm::dot(moved, moved) < kClickEpsilonSq) item->MyOnTouchClick.Invoke();
        return;
    }
}

void TouchFrame::TouchBegan(const eng::Touch& touch) {
    // An area lets only its own ray through to the buttons behind it, not other fingers' rays.
    raycast.Reset();
    // The loading mask swallows every new finger, for the items and the camera alike.
    if (MyGlobal::LoadingMaskOn()) return;
    // With touchItemCanUse off, new fingers go straight to the camera. It also gets a finger
    // claimed by an item that cannot move, so pressing such an item can still scroll the room.
    if (touchItemCanUse && ClaimAlongRay(touch)) return;
    MoveCam::Instance()->TouchDown(touch);
}

bool TouchFrame::ClaimAlongRay(const eng::Touch& touch) {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!cam) return false;
    const auto hits = eng::Physics::RaycastAll(cam->ScreenPointToRay({touch.position.x, touch.position.y, 0}));
    for (const eng::RaycastHit& hit : hits) {
        // Set once this ray has passed an area, so each collider after the area is tried as a
        // button. The test comes before MeetArea, so the first area is not tried itself.
        if (raycast) ClickButtonBehindArea(hit.collider);
        TouchItem* item = hit.collider->GetComponent<TouchItem>();
        if (!item) continue;
        eng::Debug::Log(item->gameObject()->name());
        // The object's name alone makes it an area, and an area is not claimed whatever its
        // canTouch says.
        if (item->gameObject()->name() == "area") {
            MeetArea(item);
            continue;
        }
        // Only a claimable item learns about UI under the finger: an item another finger carries
        // must keep following that finger.
        if (!item->canTouch || item->FingerID != -1) continue;
        item->hitUI = !item->ignoreUI && DontDestory::IsPointerHitUI(touch.position);
        // An item covered by UI keeps its hitUI mark and is passed over, but those further along
        // the ray can still be claimed.
        if (item->hitUI) continue;
        // Read before the claim, because the touch-down handlers run inside it and may change the
        // item.
        const bool draggable = item->canMove;
        Claim(item, touch);
        return draggable;
    }
    return false;
}

void TouchFrame::ClickButtonBehindArea(eng::BoxCollider* collider) {
    if (MyCollButton* button = collider->GetComponent<MyCollButton>()) {
        eng::Debug::Log("==========" + button->gameObject()->name());
        button->OnPressClick.Invoke();
    } else {
        eng::Debug::Log("==========");
    }
}

void TouchFrame::MeetArea(TouchItem* area) {
    eng::GameObject* go = area->gameObject();
    eng::Debug::Log("==========" + go->name());
    raycast.Reset(go);
    if (AreaFirebase* analytics = go->GetComponent<AreaFirebase>()) analytics->Firebase();
    // Takes the area out of later raycasts in this frame. RestoreAreas puts it on layer 0 whatever
    // layer it had, so areas have to live on that layer.
    go->layer = eng::kIgnoreRaycastLayer;
    areasThisFrame_.emplace_back(go);
}

void TouchFrame::Claim(TouchItem* item, const eng::Touch& touch) {
    DontDestory::Instance()->PlayClickSound();
    // Counted here and not in Hold, so a hand-over leaves the count alone: a finger claims one
    // item (1), passes to another (still 1) and lifts (0).
    ++fingerCount;
    Hold(item, touch.fingerId, touch.position);
}

void TouchFrame::Hold(TouchItem* item, int fingerId, const eng::Vector2& screen) {
    item->FingerID = fingerId;
    // Listed before the touch-down event, so that a handler can already release the item or hand
    // its finger on.
    pressedTouchItems.emplace_back(item);
    const eng::Vector3 world = FingerWorld(screen);
    item->startTouchPos_W = {world.x, world.y, item->transform()->position().z};
    item->touchOn = true;
    item->MyOnTouchDown.Invoke();
}

void TouchFrame::LetGo(TouchItem* item) {
    // Freed before the touch-up event, so a handler sees an item without a finger and may give it
    // a new one.
    item->FingerID = -1;
    item->touchOn = false;
    item->MyOnTouchUp.Invoke();
}

bool TouchFrame::AddTouchItem_Down(TouchItem* hitTouchItem, int fingerID) {
    if (!hitTouchItem) return false;
    // An item already held counts as success and stays with its present finger, even if that is
    // not fingerID.
    if (IsPressed(hitTouchItem)) return true;
    const eng::Touch* touch = eng::Input::FindTouch(fingerID);
    if (!touch || touch->phase == eng::TouchPhase::Ended || touch->phase == eng::TouchPhase::Canceled) return false;
    // A pooled or spawned item may carry a stale flag that would stop it following.
    hitTouchItem->hitUI = false;
    // A draggable item keeps the camera out, also when the finger is handed to it.
    if (hitTouchItem->canMove) MoveCam::Instance()->LetGo(fingerID);
    Hold(hitTouchItem, fingerID, touch->position);
    return true;
}

void TouchFrame::RemoveTouchItem_Up(TouchItem* hitTouchItem) {
    auto it = std::find_if(pressedTouchItems.begin(), pressedTouchItems.end(),
                           [hitTouchItem](const eng::Ref<TouchItem>& r) { return r == hitTouchItem; });
    // The null test is needed as well as the search: a null argument could match an emptied
    // reference in the list.
    if (it == pressedTouchItems.end() || !hitTouchItem) return;
    pressedTouchItems.erase(it);
    LetGo(hitTouchItem);
}

void TouchFrame::RemoveAllTouchItems_Up() {
    // A release may drop or hand over other items, so the list is read again after each one.
    while (!pressedTouchItems.empty()) {
        // A copy, since the list entry it came from is erased during the release.
        const eng::Ref<TouchItem> first = pressedTouchItems.front();
        if (first) RemoveTouchItem_Up(first.get());
        else pressedTouchItems.erase(pressedTouchItems.begin());
    }
}

void TouchFrame::ReleaseAll() {
    // With no finger on the screen nothing can be held, whatever the count says (forced releases
    // and props that lower the count by hand would otherwise leave it off for good).
    while (!pressedTouchItems.empty()) {
        eng::Ref<TouchItem> ref = pressedTouchItems.front();
        pressedTouchItems.erase(pressedTouchItems.begin());
        TouchItem* item = ref.get();
        // An item without a finger has had its touch-up already and must not hear it twice. Those
        // released here get no click.
        if (!item || item->FingerID == -1) continue;
        LetGo(item);
    }
    fingerCount = 0;
}

void TouchFrame::RestoreAreas() {
    for (const auto& area : areasThisFrame_)
        if (area) area->layer = 0;
    areasThisFrame_.clear();
    raycast.Reset();
}

void TouchFrame::Reflect(eng::FieldTable<TouchFrame>& t) {
    t.Field("allTouchCanUse", &TouchFrame::allTouchCanUse);
    t.Field("touchItemCanUse", &TouchFrame::touchItemCanUse);
}
