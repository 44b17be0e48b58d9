/*
 * Uses the door's first child as its hover outline and turns a click into a load of nextSceneName.
 */
#include "game/shell/Select_Door.h"

#include "engine/core/FieldTable.h"
#include "game/interaction/DontDestory.h"

void Select_Door::Start() {
    MyCollButton::Start();
    OnPressClick.Add(this, [this] { MouseClick(); });
    // A door without children leaves Miaobian empty, and the hover handlers then do nothing.
    if (!transform()->children().empty()) Miaobian.Reset(transform()->children().front()->gameObject());
}

void Select_Door::OnMouseEnter() {
    if (Miaobian) Miaobian->SetActive(true);
}

void Select_Door::OnMouseExit() {
    if (Miaobian) Miaobian->SetActive(false);
}

void Select_Door::MouseClick() { DontDestory::Instance()->LoadSceneFakeAsync(nextSceneName, true); }

void Select_Door::Reflect(eng::FieldTable<Select_Door>& t) {
    t.Inherit<MyCollButton>().Field("nextSceneName", &Select_Door::nextSceneName);
}
