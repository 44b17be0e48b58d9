/*
 * Drives one tool bar slot from press to release. OnPointerDown records the finger and, for a
 * draggable tool, takes a proxy from the pool; Update then steers that proxy and pulls it out once
 * the finger is far enough to the right. OnPointerUp lands the proxy, returns it unused, or opens
 * a hint on a tap. Drag events go to the bar's scroll view until the pull-out. pointerId_ marks
 * the press in progress, and isDragOut tells which side of the pull-out it is on.
 */
#include "game/kit/LToolItem.h"

#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MoveCam.h"
#include "game/kit/GlobalHint.h"
#include "game/kit/LToolStates.h"
#include "game/kit/LToolsBar.h"
#include "game/kit/LtoolGlobal.h"
#include "game/kit/ToyCollect.h"

namespace {
constexpr float kPressSeconds = 0.1f;
constexpr float kReleaseSeconds = 0.2f;
const eng::Vector3 kOffScreen{-1000, 0, 0};

void SetCameraPanning(bool on) {
    if (MoveCam::HasInstance()) MoveCam::Instance()->SetCanUse(on);
}
}  // namespace

void LToolItem::Awake() {
    const auto images = gameObject()->GetComponentsInChildren<eng::Image>(true);
    // The icon is the second image in the hierarchy, inactive ones included, so reordering the
    // prefab's images changes which one gets the sprite.
    if (images.size() > 1) lTool_Img.Reset(images[1]);
    if (const auto texts = gameObject()->GetComponentsInChildren<eng::Text>(true); !texts.empty())
        lTool_Text.Reset(texts.front());
    MyEvent::Instance()->UpdateShow_ToyCollInScene.Add(this, [this](LToolsEnum tool) { OnStateChanged(tool); });
}

// Clears all press state, because a slot may be set up again for another tool.
void LToolItem::InitMyTools(LToolsEnum tool, bool draggable) {
    toolsEnum = tool;
    canDrag = draggable;
    isDragOut = false;
    isHitUI = false;
    pointerId_ = -1;
    toy_TC.Reset();
    const LtoolProp& prop = LtoolGlobal::Instance()->PropOf(tool);
    if (lTool_Img) lTool_Img->set_sprite(prop.spr);
    if (lTool_Text) lTool_Text->set_text(prop.Name_Language());
}

void LToolItem::OnPointerDown(eng::PointerEventData& eventData) {
    // A second finger on a pressed slot would orphan the first finger's proxy.
    if (Pressed()) return;
    pointerId_ = eventData.pointerId;
    startTouchPos = touchPos = eventData.position;
    // A press over the back button is remembered but changes nothing else, so its release has
    // nothing to undo.
    isHitUI = LtoolGlobal::IsPointerHitTargetUI(eventData.position, {"Back_Btn"});
    if (isHitUI) return;
    scale_.Kill();
    scale_ = eng::DOScale(transform(), kPressedScale, kPressSeconds);
    SetCameraPanning(false);
    LToolsBar::Instance()->CloseBanshi_Coro();
    if (canDrag) MakeProxy();
}

void LToolItem::MakeProxy() {
    LToolsBar* bar = LToolsBar::Instance();
    if (!bar->toy) return;
    // The proxy waits off screen until Update first moves it to the finger.
    eng::GameObject* go = GameObjectPool::Instance()->CreateObject(bar->toy.get(), kOffScreen);
    ToyCollect* proxy = go->GetComponent<ToyCollect>();
    if (!proxy) {
        eng::Debug::LogError("LToolItem: the drag-proxy template has no ToyCollect");
        GameObjectPool::Instance()->MyDestory(go);
        return;
    }
    proxy->hitTitles = {LToolStates::TitleOf(toolsEnum)};
    proxy->ChangeMyTools(toolsEnum);
    toy_TC.Reset(proxy);
}

void LToolItem::Update() {
    if (!Pressed() || isHitUI) return;
    const eng::EventSystem* events = eng::EventSystem::current();
    const eng::PointerEventData* pointer = events ? events->GetPointerEventData(pointerId_) : nullptr;
    if (!pointer) return;
    touchPos = pointer->position;
    if (!canDrag || !toy_TC) return;
    toy_TC->FollowFinger(touchPos);
    // The distance must exceed 150: from x = 100 the tool stays in at 250 and comes out at 251.
    // Leftward and vertical moves never pull it out.
    if (!isDragOut && touchPos.x - startTouchPos.x > kDragOutPixels) DragOut();
    else if (isDragOut) toy_TC->DragMove();
}

void LToolItem::DragOut() {
    isDragOut = true;
    toy_TC->MouseDown();
    LToolsBar* bar = LToolsBar::Instance();
    // From here the finger moves the tool, so the list must stop scrolling under it.
    bar->SetScrollCanUse(false);
    bar->PutOutBar(toolsEnum);
}

// The list scrolls under a slot: the slot takes the drag (so its press is not handed to the scroll
// view, which would end it) and passes it on while the slot is in the list.
void LToolItem::OnInitializePotentialDrag(eng::PointerEventData& eventData) {
    if (eng::ScrollRect* scroll = LToolsBar::Instance()->scrollRect.get()) scroll->OnInitializePotentialDrag(eventData);
}

void LToolItem::OnBeginDrag(eng::PointerEventData& eventData) {
    eng::ScrollRect* scroll = LToolsBar::Instance()->scrollRect.get();
    // Once the tool is out, a drag that begins must not scroll the list.
    if (!scroll || isDragOut) return;
    scroll->OnBeginDrag(eventData);
    scrolling_ = true;
}

void LToolItem::OnDrag(eng::PointerEventData& eventData) {
    if (scrolling_ && !isDragOut) LToolsBar::Instance()->scrollRect->OnDrag(eventData);
}

void LToolItem::OnEndDrag(eng::PointerEventData& eventData) { EndScroll(eventData); }

void LToolItem::EndScroll(eng::PointerEventData& eventData) {
    if (!scrolling_) return;
    // Cleared first, so each forwarded begin gets at most one end, even when the tool was pulled
    // out in between.
    scrolling_ = false;
    if (eng::ScrollRect* scroll = LToolsBar::Instance()->scrollRect.get()) scroll->OnEndDrag(eventData);
}

void LToolItem::OnPointerUp(eng::PointerEventData& eventData) {
    // Another finger's release must not end this press.
    if (eventData.pointerId != pointerId_) return;
    pointerId_ = -1;
    if (isHitUI) {
        isHitUI = false;
        return;
    }
    scale_.Kill();
    scale_ = eng::DOScale(transform(), 1.0f, kReleaseSeconds);
    SetCameraPanning(true);
    LToolsBar::Instance()->CloseBanshi_Coro();
    if (!canDrag) {
        // A hint opens only if the finger hardly moved: a shift of 0.4 counts as a tap, one of 0.5
        // does not.
        if (glm::distance(eventData.position, startTouchPos) < kTapPixels) OpenHint();
        return;
    }
    if (isDragOut) ReleaseProxy();
    else DropWaitingProxy();
}

void LToolItem::ReleaseProxy() {
    isDragOut = false;
    // The slot lets go of the proxy before MouseUp, so a state change raised during the landing
    // finds no proxy here to send back to the pool.
    eng::Ref<ToyCollect> proxy = toy_TC;
    toy_TC.Reset();
    LToolsBar::Instance()->ReturnSlot(this);
    if (proxy) proxy->MouseUp();
}

void LToolItem::DropWaitingProxy() {
    if (toy_TC) GameObjectPool::Instance()->MyDestory(toy_TC->gameObject());
    toy_TC.Reset();
}

void LToolItem::OpenHint() const {
    const auto hint = GlobalHint::HintOf(toolsEnum);
    if (!hint) {
        eng::Debug::LogError("GlobalHint.HintType里不存在这个枚举");
        return;
    }
    GlobalHint::Instance()->ShowHint(true, *hint);
}

// Puts the slot back when its own tool leaves use. Other tools, inactive slots and the IsUsing
// state are ignored.
void LToolItem::OnStateChanged(LToolsEnum tool) {
    if (tool != toolsEnum || !gameObject()->activeSelf() || LToolStates::Get(tool) == LToolStatesEnum::IsUsing) return;
    isDragOut = false;
    pointerId_ = -1;
    // A proxy still in the room with no receptor holding it would stay there for good.
    if (toy_TC && !toy_TC->parentVessel) GameObjectPool::Instance()->MyDestory(toy_TC->gameObject());
    toy_TC.Reset();
    LToolsBar::Instance()->ReturnSlot(this);
}
