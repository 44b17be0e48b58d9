/*
 * Turns a row of pictures by shifting each item's v and letting the item lay itself out. Drags and
 * snap animations both pass a step to DragAll and then to Wrap, which carries items past one end
 * over to the other so that Items stays in ascending v. AnimToEnd only sets a target; Update
 * covers the distance frame by frame and raises MoveEnd on arrival. Start fills Items through
 * Refresh before the first animation, and LateUpdate orders the siblings by scale.
 */
#include "game/kit/UI_Control_ScrollFlow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "game/kit/UI_Control_ScrollFlow_Item.h"

void UI_Control_ScrollFlow::Start() {
    if (Items.empty()) Refresh();
    // The opening spin: five places at the default spacing.
    AnimToEnd(-1);
}

// Items are appended and Drag adds to v, so a second run would list each item twice and push it
// further along.
void UI_Control_ScrollFlow::Refresh() {
    if (!Rect) return;
    const int children = Rect->childCount();
    for (int i = 0; i < children; ++i) {
        auto* item = Rect->GetChild(i)->gameObject()->GetComponent<UI_Control_ScrollFlow_Item>();
        if (!item) continue;
        Items.emplace_back(item);
        item->Init(this);
        item->Drag(StartValue + AddValue * static_cast<float>(i));
        // Items are laid out in ascending v, so the last one below 0.55 stays as Current: with
        // places 0.1, 0.3, 0.5, 0.7 and 0.9 that is the third.
        if (item->v - 0.5f < kCentreReach) Current.Reset(item);
    }
    // The flow spans at least five places: by default up to five children give 0.1 + 0.2 * 4 =
    // 0.9, and seven give 0.1 + 0.2 * 6 = 1.3.
    VMax = StartValue + AddValue * static_cast<float>(children >= 5 ? children - 1 : 4);
    RaiseMoveEnd();
}

// A k of 0 still runs for one frame: Update reaches the target at once, moves nothing and raises
// MoveEnd.
void UI_Control_ScrollFlow::AnimToEnd(float k) {
    AddV = k;
    Vk = k >= 0 ? 1.0f : -1.0f;
    Vtotal = 0;
    _anim = true;
}

void UI_Control_ScrollFlow::ToLaster(UI_Control_ScrollFlow_Item* item) {
    if (Items.empty()) return;
    // The new v is read from the last item before the list changes. Only v is set here; the
    // transform follows at the item's next Drag.
    item->v = Items.back()->v + AddValue;
    std::erase_if(Items, [item](const auto& r) { return r.get() == item; });
    Items.emplace_back(item);
}

void UI_Control_ScrollFlow::ToFirst(UI_Control_ScrollFlow_Item* item) {
    if (Items.empty()) return;
    item->v = Items.front()->v - AddValue;
    std::erase_if(Items, [item](const auto& r) { return r.get() == item; });
    Items.insert(Items.begin(), eng::Ref<UI_Control_ScrollFlow_Item>(item));
}

void UI_Control_ScrollFlow::OnBeginDrag(eng::PointerEventData& eventData) {
    start_point = eventData.position;
    add_vect = {0, 0};
    // Grabbing the flow drops a running snap, and that snap's MoveEnd is not raised.
    _anim = false;
}

void UI_Control_ScrollFlow::OnDrag(eng::PointerEventData& eventData) {
    add_vect = eventData.position - start_point;
    // Pixels become v: at Width 500, a pointer step of 100 is 0.2, one default place.
    v = eventData.delta.x / Width;
    DragAll(v);
    Wrap(v);
}

void UI_Control_ScrollFlow::OnEndDrag(eng::PointerEventData&) {
    float amount = 0;
    for (const auto& item : Items) {
        if (!item || item->v < VMin - kGridSlack) continue;
        // The items share one grid, so the first one in range is enough. At v 0.16 with the
        // defaults r is 0.06: a drag to the right goes on by 0.14, one to the left by -0.06.
        float r = std::fmod(item->v - VMin, AddValue);
        // A place reached by sums of frame steps is a hair off the grid; it counts as on it.
        if (r < kGridSlack || r > AddValue - kGridSlack) r = 0;
        amount = add_vect.x >= 0 ? AddValue - r : -r;
        break;
    }
    // Cleared so that a later press without a drag is not measured by this one's travel in
    // OnPointerClick.
    add_vect = {0, 0};
    if (amount != 0) AnimToEnd(amount);
}

void UI_Control_ScrollFlow::OnPointerClick(eng::PointerEventData& eventData) {
    if (glm::length(add_vect) > kClickTravel || !eventData.rawPointerPress) return;
    auto* item = eventData.rawPointerPress->GetComponent<UI_Control_ScrollFlow_Item>();
    // An item at 0.9 gives -0.4, which is two default places to the left.
    if (item) AnimToEnd(0.5f - item->v);
}

void UI_Control_ScrollFlow::Update() {
    if (!_anim) return;
    CurrentV = eng::Time::deltaTime() * _anim_speed * Vk * kSnapSpeed;
    VT = Vtotal + CurrentV;
    const bool reached = Vk > 0 ? VT >= AddV : VT <= AddV;
    if (reached) {
        _anim = false;
        // The last step is cut to what remains, so the steps add up to AddV: with AddV -0.4 and
        // Vtotal -0.395, a step of -0.008 becomes -0.005.
        CurrentV = AddV - Vtotal;
    }
    DragAll(CurrentV);
    for (const auto& item : Items)
        if (item && item->v - 0.5f < kCentreReach) Current = item;
    Wrap(CurrentV);
    Vtotal = VT;
    // Comes last, with _anim already cleared, so a listener may call AnimToEnd and its new move is
    // kept.
    if (reached) RaiseMoveEnd();
}

void UI_Control_ScrollFlow::LateUpdate() { SortByScale(); }

void UI_Control_ScrollFlow::DragAll(float d) {
    for (const auto& item : Items)
        if (item) item->Drag(d);
}

// Items to move are collected first, because ToLaster and ToFirst change Items and would break a
// loop over it. The left end is walked front to back and the right end back to front, so a group
// that wraps together keeps its order.
void UI_Control_ScrollFlow::Wrap(float d) {
    if (d < 0) {
        for (const auto& item : Items)
            if (item && item->v < VMin - AddValue / 2) GotoLaserItems.push_back(item.get());
        for (UI_Control_ScrollFlow_Item* item : GotoLaserItems) ToLaster(item);
    } else if (d > 0) {
        // The first item stays: it is the one the others are placed before.
        for (size_t i = Items.size(); i-- > 1;)
            if (Items[i] && Items[i]->v >= VMax) GotoFirstItems.push_back(Items[i].get());
        for (UI_Control_ScrollFlow_Item* item : GotoFirstItems) ToFirst(item);
    }
    GotoLaserItems.clear();
    GotoFirstItems.clear();
}

void UI_Control_ScrollFlow::RaiseMoveEnd() {
    if (UI_Control_ScrollFlow_Item* current = Current.get()) MoveEnd.Invoke(current);
}

// Gives the visible items sibling indexes in ascending scale: scales 0.6, 1 and 0.8 get 0, 2 and
// 1.
void UI_Control_ScrollFlow::SortByScale() {
    for (const auto& ref : Items) {
        UI_Control_ScrollFlow_Item* item = ref.get();
        if (!item || item->v < 0.1f || item->v > 0.9f) continue;
        // After the last entry that is not larger, so equal items keep their order.
        auto at = std::upper_bound(SortValues.begin(), SortValues.end(), item->sv,
                                   [](float sv, const UI_Control_ScrollFlow_Item* e) { return sv < e->sv; });
        SortValues.insert(at, item);
    }
    for (size_t i = 0; i < SortValues.size(); ++i) SortValues[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    SortValues.clear();
}

// VMax is listed, but Refresh replaces its value with one worked out from the child count.
void UI_Control_ScrollFlow::Reflect(eng::FieldTable<UI_Control_ScrollFlow>& t) {
    t.Field("Rect", &UI_Control_ScrollFlow::Rect)
        .Field("Width", &UI_Control_ScrollFlow::Width)
        .Field("MaxScale", &UI_Control_ScrollFlow::MaxScale)
        .Field("StartValue", &UI_Control_ScrollFlow::StartValue)
        .Field("AddValue", &UI_Control_ScrollFlow::AddValue)
        .Field("VMin", &UI_Control_ScrollFlow::VMin)
        .Field("VMax", &UI_Control_ScrollFlow::VMax)
        .Field("PositionCurve", &UI_Control_ScrollFlow::PositionCurve)
        .Field("ScaleCurve", &UI_Control_ScrollFlow::ScaleCurve)
        .Field("ApaCurve", &UI_Control_ScrollFlow::ApaCurve)
        .Field("_anim_speed", &UI_Control_ScrollFlow::_anim_speed);
}
