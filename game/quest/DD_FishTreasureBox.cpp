#include "game/quest/DD_FishTreasureBox.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/time/Waits.h"
#include "game/framework/GameObjectPool.h"
#include "game/kit/LToolStates.h"
#include "game/quest/DD_FishTreasureItem.h"
#include "game/quest/DD_PurpleDragon.h"

namespace {
constexpr const char* kHangBone = "bone2";
constexpr const char* kWoodIdle = "hd";
// The first this many of a fresh bag keep their order; each later one is stirred in before the end.
constexpr size_t kKeptInOrder = 3;
}  // namespace

void DD_FishTreasureBox::Reflect(eng::FieldTable<DD_FishTreasureBox>& t) {
    t.Field("purpleDragon", &DD_FishTreasureBox::purpleDragon)
        .Field("woodDragonUAC", &DD_FishTreasureBox::woodDragonUAC)
        .Field("appleCollect", &DD_FishTreasureBox::appleCollect)
        .Field("treasureObjs", &DD_FishTreasureBox::treasureObjs);
}

void DD_FishTreasureBox::OnEnable() { StartCoroutine(FitPos()); }

void DD_FishTreasureBox::Show() {
    if (!CreateTreasure()) {
        eng::Debug::LogWarning("DD_FishTreasureBox " + gameObject()->name() + ": nothing to fish up");
        Hide();
        return;
    }
    gameObject()->SetActive(true);
}

void DD_FishTreasureBox::Hide() {
    haveStuff = false;
    if (woodDragonUAC) woodDragonUAC->Play(kWoodIdle, 0);
    gameObject()->SetActive(false);
    onGetTreasure.Invoke();
}

bool DD_FishTreasureBox::CreateTreasure() {
    if (PutAppleIn()) return true;
    eng::GameObject* treasure = DrawTreasure();
    if (!treasure) return false;
    // A copy from the pool may have been touched and let go before: it waits for the fishing again.
    if (auto* item = treasure->GetComponent<DD_FishTreasureItem>()) item->Arm();
    haveStuff = true;
    return true;
}

// Until the apple has been collected the box brings it up, and nothing else.
bool DD_FishTreasureBox::PutAppleIn() {
    if (!appleCollect || LToolStates::Get(LToolsEnum::Apple) >= LToolStatesEnum::IsUsing) return false;
    // An item never handed out before is made ready to collect, or the apple would hide itself.
    if (LToolStates::Get(LToolsEnum::Apple) == LToolStatesEnum::Hide)
        LToolStates::Set(LToolsEnum::Apple, LToolStatesEnum::ToUse);
    appleCollect->SetActive(true);
    if (auto* item = appleCollect->GetComponent<DD_FishTreasureItem>()) item->Arm();
    return true;
}

void DD_FishTreasureBox::RefillBag() {
    treasureObjsTemp.clear();
    for (const auto& t : treasureObjs)
        if (t) treasureObjsTemp.push_back(t);
    for (size_t i = kKeptInOrder; i < treasureObjsTemp.size(); ++i) {
        eng::Ref<eng::GameObject> moved = treasureObjsTemp[i];
        treasureObjsTemp.erase(treasureObjsTemp.begin() + static_cast<long>(i));
        const int at = eng::Random::Range(0, static_cast<int>(treasureObjsTemp.size()));
        treasureObjsTemp.insert(treasureObjsTemp.begin() + at, moved);
    }
}

eng::GameObject* DD_FishTreasureBox::DrawTreasure() {
    while (!treasureObjsTemp.empty() && !treasureObjsTemp.front()) treasureObjsTemp.erase(treasureObjsTemp.begin());
    if (treasureObjsTemp.empty()) RefillBag();
    if (treasureObjsTemp.empty()) return nullptr;
    const eng::GameObject* tpl = treasureObjsTemp.front().get();
    treasureObjsTemp.erase(treasureObjsTemp.begin());
    const eng::Transform* t = tpl->transform();
    eng::GameObject* copy =
        GameObjectPool::Instance()->CreateObject(tpl->name(), tpl, t->position(), t->rotation(), transform());
    if (copy) copy->SetActive(true);
    return copy;
}

eng::Routine DD_FishTreasureBox::FitPos() {
    while (true) {
        if (woodDragonUAC)
            if (const eng::Bone* bone = woodDragonUAC->GetBone(kHangBone))
                DD_PurpleDragon::PutOnBone(transform(), *woodDragonUAC, *bone);
        co_await eng::NextFrame();
    }
}
