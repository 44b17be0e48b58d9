/*
 * Slots for quest items are made from a pooled template, listed in toolsInLBar and placed under
 * content, whose height Fit sets from their number. Start finds the UI parts first and then
 * rebuilds the slots of items saved as IsUsing. An item enters through PutInBar, leaves the list
 * through PutOutBar when dragged, and its slot goes back to the pool through ReturnSlot.
 * OpenCloseBan is the one place that slides the bar, and a single delayed routine, restarted by
 * CloseBanshi_Coro on touches and list changes, calls it to shut the bar.
 */
#include "game/kit/LToolsBar.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/FindHelper.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyDataInfo.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/SceneProperty.h"
#include "game/kit/LToolItem.h"
#include "game/kit/LToolStates.h"

namespace {
constexpr float kBobPixels = 10.7f;
constexpr float kBobSeconds = 0.8f;
constexpr float kPulseScale = 0.8f;
constexpr float kPulseSeconds = 1.3f;
}  // namespace

void LToolsBar::Reflect(eng::FieldTable<LToolsBar>& t) {
    t.Field("lToolItenObj", &LToolsBar::lToolItenObj)
        .Field("openBtn_Spr", &LToolsBar::openBtn_Spr)
        .Field("closeBtn_Spr", &LToolsBar::closeBtn_Spr)
        .Field("toyTemplate", &LToolsBar::toyTemplate);
}

void LToolsBar::Start() {
    if (eng::Transform* button = transform()->Find("OpenClose_Btn")) {
        openClose_Btn.Reset(button->gameObject()->GetComponent<eng::Button>());
        openCloseBtn_Img.Reset(button->gameObject()->GetComponent<eng::Image>());
    }
    if (eng::Transform* list = FindHelper::FindChild(transform(), "Content"))
        content.Reset(dynamic_cast<eng::RectTransform*>(list));
    if (auto scrolls = gameObject()->GetComponentsInChildren<eng::ScrollRect>(true); !scrolls.empty())
        scrollRect.Reset(scrolls.front());
    if (lToolItenObj)
        if (auto* rect = dynamic_cast<eng::RectTransform*>(lToolItenObj->transform())) lToolItemHeight = rect->rect().height;
    toy.Reset(eng::Resources::Load<eng::GameObject>(toyTemplate));
    if (!toy) eng::Debug::LogError("LToolsBar: no drag-proxy template \"" + toyTemplate + "\"");
    StartBobbing("upArrows", kBobPixels);
    StartBobbing("downArrows", -kBobPixels);
    if (openClose_Btn) openClose_Btn->onClick.Add(this, [this] { OpenCloseBan(!isOpen, kSlideSeconds); });
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) { OnLoadSceneDone(scene); });
    // Last, because the slots need content as their parent and Fit needs the template's height.
    RebuildSavedSlots();
}

void LToolsBar::StartBobbing(const char* child, float by) {
    eng::Transform* arrows = FindHelper::FindChild(transform(), child);
    if (!arrows) return;
    // The sign of by picks the handle: the up arrows bob by a positive amount, the down arrows by
    // a negative one.
    eng::Tween& bob = by > 0 ? upArrows_ : downArrows_;
    bob = eng::DOLocalMoveY(arrows, arrows->localPosition().y + by, kBobSeconds)
              .SetEase(eng::Ease::InCubic)
              .SetLoops(-1, eng::LoopType::Yoyo);
}

void LToolsBar::RebuildSavedSlots() {
    // In item order: the saved record does not keep when each item was collected.
    for (const auto& [tool, state] : SaveReadInfo::Instance()->DataInfo().LToolItemInfos)
        if (state == LToolStatesEnum::IsUsing) InitLTools(tool);
}

void LToolsBar::OnLoadSceneDone(SceneNameType scene) {
    const auto& hidden = MyGlobal::Instance()->hideLToolBanScenes;
    ShowHideLToolBan(std::find(hidden.begin(), hidden.end(), scene) == hidden.end());
}

void LToolsBar::OnPointerDown(eng::PointerEventData&) { CloseBanshi_Coro(); }

LToolItem* LToolsBar::InitLTools(LToolsEnum tool) {
    if (!lToolItenObj || !content) {
        eng::Debug::LogError("LToolsBar: no slot template or list to put " + eng::EnumName(tool) + " in");
        return nullptr;
    }
    eng::GameObject* go = GameObjectPool::Instance()->CreateObject(kSlotPoolKey, lToolItenObj.get(), content->position(),
                                                                   eng::Quaternion(1, 0, 0, 0), content.get());
    go->SetActive(true);  // a first copy takes the template's own flag, and the template is kept hidden
    go->transform()->SetAsLastSibling();
    go->transform()->set_localPosition({0, 0, 0});
    go->transform()->set_localScale({1, 1, 1});
    LToolItem* slot = go->GetComponent<LToolItem>();
    slot->InitMyTools(tool, LToolStates::CanDrag(tool));
    toolsInLBar.emplace_back(slot);
    Fit();
    return slot;
}

// InitLTools puts the slot last on screen and in the list. Only the screen order is changed here,
// so toolsInLBar keeps the newest at its end while the bar shows it on top.
void LToolsBar::PutInBar(LToolsEnum tool) {
    LToolItem* slot = InitLTools(tool);
    if (!slot) return;
    slot->transform()->SetAsFirstSibling();
    // A pulse already running is left alone, so several items collected in a row start one tween,
    // not several.
    if (!isOpen && !btnScale_Tween && openClose_Btn)
        btnScale_Tween = eng::DOScale(openClose_Btn->transform(), kPulseScale, kPulseSeconds)
                             .SetEase(eng::Ease::InOutQuad)
                             .SetLoops(-1, eng::LoopType::Yoyo);
    Fit();
}

void LToolsBar::PutOutBar(LToolsEnum tool) {
    const auto slot = std::find_if(toolsInLBar.begin(), toolsInLBar.end(),
                                   [tool](const eng::Ref<LToolItem>& s) { return s && s->toolsEnum == tool; });
    if (slot == toolsInLBar.end()) return;
    // Out of the canvas it is not drawn; it stays active to steer its proxy until the release.
    (*slot)->transform()->SetParent(nullptr);
    toolsInLBar.erase(slot);
    Fit();
}

// Works for a slot still listed and for one PutOutBar has already taken out, since Forget removes
// it only if found. The scroll is switched on again here in case the drag had it off.
void LToolsBar::ReturnSlot(LToolItem* slot) {
    Forget(slot);
    if (content) slot->transform()->SetParent(content.get(), false);
    GameObjectPool::Instance()->MyDestory(slot->gameObject());
    SetScrollCanUse(true);
    Fit();
}

void LToolsBar::Forget(const LToolItem* slot) {
    // Slots whose object is gone are dropped in the same pass, so Fit does not count them.
    std::erase_if(toolsInLBar, [slot](const eng::Ref<LToolItem>& s) { return !s || s.get() == slot; });
}

bool LToolsBar::Holds(const LToolItem* slot) const {
    return std::any_of(toolsInLBar.begin(), toolsInLBar.end(), [slot](const auto& s) { return s.get() == slot; });
}

void LToolsBar::DestroyLtoolItem(LToolsEnum tool) {
    for (const eng::Ref<LToolItem>& slot : toolsInLBar)
        if (slot && slot->toolsEnum == tool) {
            // ReturnSlot erases from the list this loop walks, so the loop must end right after
            // it.
            ReturnSlot(slot.get());
            return;
        }
}

void LToolsBar::StopPulse() {
    btnScale_Tween.Kill();
    // Killing the tween leaves the button at whatever size it had reached, so the scale is set
    // back by hand.
    if (openClose_Btn) openClose_Btn->transform()->set_localScale({1, 1, 1});
}

void LToolsBar::OpenCloseBan(bool open, float duration) {
    // Both slides move the same x, so a running one is stopped before another begins.
    open_Tween.Kill();
    close_Tween.Kill();
    StopPulse();
    auto* rect = dynamic_cast<eng::RectTransform*>(transform());
    if (open) {
        CloseBanshi_Coro();
        isOpen = true;
        if (openCloseBtn_Img) openCloseBtn_Img->set_spriteName(closeBtn_Spr);
        open_Tween = eng::DOAnchorPosX(rect, kOpenX, duration);
        return;
    }
    if (!isOpen) return;
    CoroutineUtils::StopCorounine_z(closeBanshi_Corotine);
    // The callback outlives this call, so it holds a Ref it can test rather than a bare this.
    eng::Ref<LToolsBar> self(this);
    // Still open while sliding shut: a tap meanwhile closes again instead of reopening.
    close_Tween = eng::DOAnchorPosX(rect, 0, duration).OnComplete([self] {
        if (!self) return;
        self->isOpen = false;
        if (self->openCloseBtn_Img) self->openCloseBtn_Img->set_spriteName(self->openBtn_Spr);
    });
}

void LToolsBar::ShowHideLToolBan(bool show) {
    if (!show) OpenCloseBan(false, 0);
    if (openClose_Btn) openClose_Btn->gameObject()->SetActive(show);
}

void LToolsBar::CloseBanshi_Coro() {
    // The earlier countdown is dropped, so the wait of kAutoCloseSeconds runs from the latest
    // call.
    CoroutineUtils::StopCorounine_z(closeBanshi_Corotine);
    eng::Ref<LToolsBar> self(this);
    closeBanshi_Corotine = CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self] {
            if (self) self->OpenCloseBan(false, kSlideSeconds);
        },
        kAutoCloseSeconds));
}

void LToolsBar::Fit() {
    CloseBanshi_Coro();
    if (!content) return;
    const float n = static_cast<float>(toolsInLBar.size());
    // Three slots of height 100 give 70 + 114.06 * 3 - 14.06 = 398.12: the padding, three slots
    // and the two gaps between them. An empty list gives 55.94.
    const float height = kListPadding + (lToolItemHeight + kSlotSpacing) * n - kSlotSpacing;
    content->set_sizeDelta({content->sizeDelta().x, height});
}

void LToolsBar::SetScrollCanUse(bool canUse) {
    if (scrollRect) scrollRect->set_enabled(canUse);
}

// The anchor's position is read as screen pixels and turned into a room point, with z set to 0.
// Without a camera the position is returned unconverted.
eng::Vector3 LToolsBar::WorldPoint() const {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    const eng::Transform* anchor = openClose_Btn ? openClose_Btn->transform() : transform();
    if (!cam) return anchor->position();
    const eng::Vector3 screen = anchor->position();
    const eng::Vector3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y, 0};
}

eng::Transform* LToolsBar::FlyTarget() {
    eng::Camera* cam = SceneProperty::Instance()->MainCam();
    if (!flyTarget_) flyTarget_.Reset(eng::GameObject::Create("LToolsBarPoint"));
    eng::Transform* target = flyTarget_->transform();
    if (cam && target->parent() != cam->transform()) target->SetParent(cam->transform());
    // The world position is set after the parenting, so the target sits on the button's point
    // wherever the camera is, and it is refreshed on every call.
    target->set_position(WorldPoint());
    return target;
}
