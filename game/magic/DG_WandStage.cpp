#include "game/magic/DG_WandStage.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/MyGroundLine.h"
#include "game/kit/DW_WandData.h"
#include "game/magic/PooledCopy.h"
#include "game/magic/WandToys.h"

namespace {
// Wands are put together off screen, before they join the stage or the row.
constexpr eng::Vector3 kBuildPosition{-500, 0, 0};
}  // namespace

void DG_WandStage::Reflect(eng::FieldTable<DG_WandStage>& t) {
    t.Inherit<MyCollButton>();
    t.Field("baseWandObj", &DG_WandStage::baseWandObj)
        .Field("yellowStarPar", &DG_WandStage::yellowStarPar)
        .Field("startWandPoints", &DG_WandStage::startWandPoints);
}

void DG_WandStage::Start() {
    MyCollButton::Start();
    MyEvent* events = MyEvent::Instance();
    startCreateListener_ = events->LoadSceneDone.Add(this, [this](SceneNameType) { StartCreate(); });
    events->CloseLoading.Add(this, [this](SceneNameType scene) { OnCloseLoading(scene); });
    OnPressClick.Add(this, [this] {
        DontDestory* root = DontDestory::Instance();
        root->LoadSceneFakeAsync(kDesignerScene, true);
        // A refused switch (an overlay open, another switch running) leaves the next scene as it was.
        trip_ = root->nextSceneName == kDesignerScene ? Trip::asked : Trip::none;
    });
}

bool DG_WandStage::HasShownPart(const WandSaveData& saved) {
    const auto& rows = DW_WandData::Instance()->WandChipDetailsDic();
    for (const std::string& name : saved.chipNames) {
        const auto row = rows.find(name);
        if (row != rows.end() && row->second.chipType != WandChipType::light) return true;
    }
    return false;
}

WandToys* DG_WandStage::CreateWand(const WandSaveData& saved) {
    const std::string owner = "DG_WandStage " + gameObject()->name();
    eng::GameObject* copy = PooledCopy(owner, baseWandObj, kBuildPosition, eng::Quaternion(1, 0, 0, 0), transform());
    if (!copy) return nullptr;
    auto* wand = copy->GetComponent<WandToys>();
    if (!wand) {
        eng::Debug::LogError(owner + ": the template \"" + baseWandObj + "\" has no WandToys");
        GameObjectPool::Instance()->MyDestory(copy);
        return nullptr;
    }
    copy->transform()->set_localScale({1, 1, 1});
    ClearReused(copy->transform());
    DW_WandData::Instance()->RebuildWand(copy->transform(), saved);
    return wand;
}

// A wand handed out again by the pool still wears the parts and the light of its last design.
void DG_WandStage::ClearReused(eng::Transform* wand) const {
    for (DW_ChipItem* part : wand->gameObject()->GetComponentsInChildren<DW_ChipItem>())
        GameObjectPool::Instance()->MyDestory(part->gameObject());
    const auto* base = eng::Resources::Load<eng::GameObject>(baseWandObj);
    const eng::Transform* baseLight = base ? base->transform()->Find(DW_WandData::kLightChild) : nullptr;
    const eng::Transform* light = wand->Find(DW_WandData::kLightChild);
    if (!baseLight || !light) return;
    const auto* from = baseLight->gameObject()->GetComponent<eng::SpriteRenderer>();
    auto* to = light->gameObject()->GetComponent<eng::SpriteRenderer>();
    if (from && to) to->color = from->color;
}

void DG_WandStage::StartCreate() {
    MyEvent::Instance()->LoadSceneDone.Remove(startCreateListener_);
    std::vector<const WandSaveData*> shown;
    for (const WandSaveData& saved : SaveReadInfo::Instance()->DataInfo().createdWand)
        if (HasShownPart(saved)) shown.push_back(&saved);
    const size_t points = startWandPoints.size();
    // A record edited to hold more wands than the row has points keeps the newest ones.
    const size_t first = shown.size() > points ? shown.size() - points : 0;
    const size_t count = shown.size() - first;
    for (size_t i = 0; i < count; ++i) {
        // Centred; half a point to the left when the free points are odd.
        eng::Transform* point = startWandPoints[(points - count) / 2 + i].get();
        if (!point) {
            eng::Debug::LogError("DG_WandStage " + gameObject()->name() + ": wand point " +
                                 std::to_string((points - count) / 2 + i) + " is missing");
            continue;
        }
        WandToys* wand = CreateWand(*shown[first + i]);
        if (!wand) return;
        eng::Transform* t = wand->transform();
        t->SetParent(point, false);
        t->set_localPosition({0, 0, 0});
        t->set_localScale(WandToys::kRestingScale);
        MyGroundLine::Instance()->DropDown(wand);
    }
}

void DG_WandStage::OnCloseLoading(SceneNameType scene) {
    const Trip trip = trip_;
    trip_ = Trip::none;
    if (scene == kDesignerScene && trip == Trip::asked) trip_ = Trip::inDesigner;
    // Only the way back from a trip the stage started: the designer can also be reached from the
    // room list, and its back button then leads wherever the child came from.
    if (scene == kHostScene && trip == Trip::inDesigner && DontDestory::Instance()->lastSceneName == kDesignerScene)
        ShowNewWand();
}

void DG_WandStage::ShowNewWand() {
    const auto& saved = SaveReadInfo::Instance()->DataInfo().createdWand;
    // Nothing the designer saved would show: the stage keeps the wand it has.
    if (saved.empty() || !HasShownPart(saved.back())) return;
    if (auto* standing = GetComponentInChildren<WandToys>()) {
        standing->scaleTween.Kill();
        standing->transform()->set_localScale(WandToys::kRestingScale);
        standing->SetCanDrag(true);
        const eng::Transform* base = transform()->parent() ? transform()->parent() : transform();
        MyGroundLine::Instance()->DropDown(standing, base->position());
    }
    WandToys* wand = CreateWand(saved.back());
    if (!wand) return;
    wandToys.Reset(wand);
    eng::Transform* t = wand->transform();
    t->set_localPosition({0, 0, 0});
    t->set_localScale({0, 0, 0});
    wand->SetCanDrag(false);
    if (yellowStarPar) yellowStarPar->Play();
    const eng::Ref<WandToys> rising(wand);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [rising] {
            if (!rising) return;
            rising->scaleTween.Kill();
            rising->scaleTween = eng::DOScale(rising->transform(), WandToys::kRestingScale, kRiseSeconds).OnComplete([rising] {
                if (rising) rising->SetCanDrag(true);
            });
        },
        kRiseDelay));
}
