/*
 * Holds the designer's shared references, lets the chips lock the list's scrolling, and saves the
 * finished wand when the back button is pressed.
 */
#include "game/quest/GameRoomGlobal.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/MyGlobal.h"
#include "game/quest/DW_WandStage.h"

void GameRoomGlobal::Reflect(eng::FieldTable<GameRoomGlobal>& t) {
    t.Field("scrollRect", &GameRoomGlobal::scrollRect)
        .Field("wandStage", &GameRoomGlobal::wandStage)
        .Field("outBanshiTf", &GameRoomGlobal::outBanshiTf)
        .Field("backBtn", &GameRoomGlobal::backBtn);
}

void GameRoomGlobal::Start() {
    // The shared back button of the main scene leaves the place; the designer only adds the save.
    if (!backBtn)
        if (auto* back = eng::GameObject::Find("UICanvas/Back_Btn")) backBtn.Reset(back->GetComponent<eng::Button>());
    if (backBtn)
        backBtn->onClick.Add(this, [this] {
            // The button is shared, so presses made while the designer is inactive must not save a
            // wand.
            if (gameObject()->activeInHierarchy() && !MyGlobal::Instance()->Gameobj) SaveWand();
        });
}

void GameRoomGlobal::SetScrollCanUse(bool canUse) {
    if (scrollRect) scrollRect->set_enabled(canUse);
}

void GameRoomGlobal::SaveWand() {
    if (!wandStage) return;
    // A reference into the save data: the new wand goes at the end and the oldest are dropped from
    // the front, all before CreateJson writes it out.
    auto& wands = SaveReadInfo::Instance()->DataInfo().createdWand;
    wands.push_back(wandStage->SavedWand());
    while (wands.size() > kMaxSavedWands) wands.erase(wands.begin());
    SaveReadInfo::Instance()->CreateJson();
}
