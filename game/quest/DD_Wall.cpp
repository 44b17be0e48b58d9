/*
 * Counts the taps on the wall, shows the crack stage that belongs to the count, and at the last
 * tap saves the break and frees what lies behind. Start reads the saved flag and goes straight to
 * the broken state if it is set.
 */
#include "game/quest/DD_Wall.h"

#include "engine/core/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/SaveReadInfo.h"

void DD_Wall::Reflect(eng::FieldTable<DD_Wall>& t) {
    t.Inherit<MyCollButton>();
    t.Field("walls", &DD_Wall::walls)
        .Field("toyCollectInScene", &DD_Wall::toyCollectInScene)
        .Field("wallVessel", &DD_Wall::wallVessel)
        .Field("par", &DD_Wall::par)
        .Field("clickCount", &DD_Wall::clickCount);
}

void DD_Wall::Start() {
    MyCollButton::Start();
    OnPressClick.Add(this, [this] { Knock(); });
    const bool broken = SaveReadInfo::Instance()->DataInfo().unlockDDWall;
    if (broken) ShowStage(-1);
    SetBroken(broken);
}

// Shows one stage and hides the others; -1 matches no index, so it hides them all.
void DD_Wall::ShowStage(int stage) {
    for (size_t i = 0; i < walls.size(); ++i)
        if (walls[i]) walls[i]->SetActive(static_cast<int>(i) == stage);
}

void DD_Wall::Knock() {
    ++clickCount;
    if (par) par->Play();
    // With 4 stages, taps 1 to 3 show stages 1 to 3 and tap 4 breaks the wall.
    if (clickCount < static_cast<int>(walls.size())) {
        ShowStage(clickCount);
        return;
    }
    ShowStage(-1);
    SaveReadInfo* save = SaveReadInfo::Instance();
    // The flag has to be set before CreateJson, or the save would miss it.
    save->DataInfo().unlockDDWall = true;
    save->CreateJson();
    SetBroken(true);
}

void DD_Wall::SetBroken(bool broken) {
    canClick = !broken;
    // The wall's own collider would go on catching the touches meant for what lies behind it.
    for (eng::BoxCollider* c : gameObject()->GetComponents<eng::BoxCollider>()) c->set_enabled(!broken);
    if (toyCollectInScene) toyCollectInScene->SetCanDrag(broken);
    if (wallVessel) wallVessel->SetVesselCanUse(broken);
}
