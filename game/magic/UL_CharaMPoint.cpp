#include "game/magic/UL_CharaMPoint.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/Character.h"
#include "game/dolls/CharacterPoints.h"
#include "game/dolls/FitScroll.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/FindHelper.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/Goods.h"
#include "game/interaction/Vessel.h"

void UL_CharaMPoint::Start() {
    thisVessel.Reset(GetComponent<Vessel>());
    WakeMonsters();
    MyEvent* events = MyEvent::Instance();
    events->LoadSceneDone.Add(this, [this](SceneNameType scene) { CharaInScene(scene); });
    events->LoadSceneDone.Add(this, [this](SceneNameType scene) { OnSceneLoaded(scene); });
    events->GetMyData.Add(this, [this] { GetMyData(); });
}

void UL_CharaMPoint::WakeMonsters() {
    for (const std::string& name : charaNames)
        if (eng::Transform* doll = FindHelper::FindChild(transform(), name); doll && !doll->gameObject()->activeSelf()) {
            doll->gameObject()->SetActive(true);
            // Counted in at once, as any item that starts in a receptor.
            if (thisVessel)
                if (auto* goods = doll->gameObject()->GetComponent<Goods>()) thisVessel->InVessel_Rebuild(goods);
        }
}

void UL_CharaMPoint::OnSceneLoaded(SceneNameType) {
    if (charasFound_) return;
    charasFound_ = true;
    FindCharas();
}

void UL_CharaMPoint::FindCharas() {
    FitScroll* row = BanShi::Instance()->fitScroll();
    charas.clear();
    for (const std::string& name : charaNames) {
        // Looked up in the tray's row first; the lab's own monster dolls start at home below the point.
        eng::Transform* found = row ? FindHelper::FindChild(row->transform(), name) : nullptr;
        if (!found) found = FindHelper::FindChild(transform(), name);
        Character* doll = found ? found->gameObject()->GetComponent<Character>() : nullptr;
        if (!doll)
            eng::Debug::LogWarning("UL_CharaMPoint on " + gameObject()->name() + ": no doll \"" + name +
                                   "\" in the tray or below it; it is left out");
        charas.emplace_back(doll);
    }
}

void UL_CharaMPoint::CharaInScene(SceneNameType scene) {
    // The doll restoring of the new scene runs first; the monster dolls are gathered after it.
    eng::Ref<UL_CharaMPoint> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeFrame(
        [self, scene] {
            if (self) self->BringHome(scene);
        },
        kSettleFrames));
}

void UL_CharaMPoint::BringHome(SceneNameType scene) {
    MyDataInfo& data = SaveReadInfo::Instance()->DataInfo();
    const bool inLab = scene == SceneNameType::UndergroundLab;
    if (inLab && !data.wentCheku) {
        data.wentCheku = true;
        SaveReadInfo::Instance()->CreateJson();
    }
    for (size_t i = 0; i < charas.size(); ++i) {
        Character* doll = charas[i].get();
        if (!doll) continue;
        if (!data.wentCheku || !Unlocked(doll)) {
            Put(doll, transform()->position(), thisVessel.get());
            if (inLab) ClearPlace(i);
        } else if (inLab && i < charasPoints.size() && charasPoints[i]) {
            Put(doll, charasPoints[i]->position(), nullptr);
            ClearPlace(i);
        }
    }
}

void UL_CharaMPoint::Put(Character* doll, const eng::Vector3& at, Vessel* vessel) {
    // Putting a doll into a scene does not take it out of a receptor first; left in, that
    // receptor would go on counting it (and the home receptor would count it twice).
    if (doll->parentVessel) doll->OutVessel(true);
    doll->PutInScene(at, vessel);
}

bool UL_CharaMPoint::Unlocked(const Character* doll) {
    const std::vector<std::string>& unlocked = SaveReadInfo::Instance()->DataInfo().unlockCharaM;
    return std::find(unlocked.begin(), unlocked.end(), doll->gameObject()->name()) != unlocked.end();
}

void UL_CharaMPoint::ClearPlace(size_t i) {
    if (i < charasPoints.size()) charasPoints[i].Reset();
}

void UL_CharaMPoint::GetMyData() {
    eng::Ref<UL_CharaMPoint> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDoEndFrame([self] {
        if (self) self->DropPoseRecords();
    }));
}

bool UL_CharaMPoint::IsMonster(const std::string& name) const {
    return std::find(charaNames.begin(), charaNames.end(), name) != charaNames.end();
}

void UL_CharaMPoint::DropPoseRecords() {
    // The records of the scene just left would put the dolls back there; they go home instead. A
    // monster doll's record elsewhere in that scene would also pull it off its bench on the return.
    const SceneNameType left = DontDestory::Instance()->lastSceneName;
    std::vector<eng::Ref<CharacterPoint>>& records = CharacterPoints::Instance()->characterPoints[left];
    for (auto& record : records) {
        if (!record || (!record->transform()->IsChildOf(transform()) && !IsMonster(record->characterName))) continue;
        // A receptor goes on counting a doll away on a record; the record is given up here.
        eng::Transform* holder = record->transform()->parent();
        if (MyTitle* receptor = holder ? holder->gameObject()->GetComponent<MyTitle>() : nullptr)
            receptor->itemCount = std::max(0, receptor->itemCount - 1);
        eng::Destroy(record->gameObject());
        record.Reset();
    }
    std::erase_if(records, [](const eng::Ref<CharacterPoint>& r) { return !r; });
}

void UL_CharaMPoint::Reflect(eng::FieldTable<UL_CharaMPoint>& t) {
    t.Field("charaNames", &UL_CharaMPoint::charaNames).Field("charasPoints", &UL_CharaMPoint::charasPoints);
}
