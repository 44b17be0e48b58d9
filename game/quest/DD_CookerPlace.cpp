#include "game/quest/DD_CookerPlace.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyEvent.h"
#include "game/framework/MyUtil.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/Goods.h"
#include "game/kit/LToolStates.h"

namespace {
constexpr const char* kIdle = "hd";
constexpr const char* kIdleLook = "hd_1";

// Not collected yet: the dish's quest item is still to be handed out.
bool StillToCollect(LToolsEnum tool) { return LToolStates::Get(tool) <= LToolStatesEnum::ToUse; }
}  // namespace

void DD_CookerPlace::Reflect(eng::FieldTable<DD_CookerPlace>& t) {
    t.Inherit<MyCollButton>();
    t.Field("UAC", &DD_CookerPlace::UAC)
        .Field("applePieObj", &DD_CookerPlace::applePieObj)
        .Field("steakObj", &DD_CookerPlace::steakObj)
        .Field("lToy_ApplePie", &DD_CookerPlace::lToy_ApplePie)
        .Field("lToy_Steak", &DD_CookerPlace::lToy_Steak);
}

void DD_CookerPlace::Start() {
    MyCollButton::Start();
    MyEvent::Instance()->CloseLoading.Add(this, [this](SceneNameType scene) { OnReturn(scene); });
    OnPressClick.Add(this, [] { DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::CookFood, true); });
    if (UAC)
        UAC->AddEventListener(
            eng::AnimationEvent::kComplete,
            [this](const eng::AnimationEvent& e) {
                if (e.animationName == kIdleLook) UAC->Play(kIdle);
            },
            this);
}

void DD_CookerPlace::OnReturn(SceneNameType scene) {
    if (scene != kDenScene) return;
    MyDataInfo& record = SaveReadInfo::Instance()->DataInfo();
    const CookFoodTypes::FoodType dish = record.justCookedFood;
    if (DontDestory::Instance()->lastSceneName == SceneNameType::CookFood && dish != CookFoodTypes::FoodType::none) {
        HandOut(dish);
        record.justCookedFood = CookFoodTypes::FoodType::none;
        SaveReadInfo::Instance()->CreateJson();
    }
    // A second start without the den being hidden in between would run two idle loops.
    StopCoroutine(idle_);
    idle_ = StartCoroutine(Idle());
}

void DD_CookerPlace::HandOut(CookFoodTypes::FoodType dish) {
    using FoodType = CookFoodTypes::FoodType;
    if (dish == FoodType::applePie && lToy_ApplePie && StillToCollect(LToolsEnum::ApplePie))
        HandOutQuestItem(lToy_ApplePie.get());
    else if (dish == FoodType::steak && lToy_Steak && StillToCollect(LToolsEnum::Steak))
        HandOutQuestItem(lToy_Steak.get());
    else
        HandOutDish(dish);
}

// No dish copy is made here: a copy would stand at the cooker beside the quest item. An item
// never seen before is made ready to collect first, or the quest object's own set-up would hide
// it again on its first frame.
void DD_CookerPlace::HandOutQuestItem(ToyCollectInScene* quest) {
    if (LToolStates::Get(quest->lToolsEnum) == LToolStatesEnum::Hide)
        LToolStates::Set(quest->lToolsEnum, LToolStatesEnum::ToUse);
    eng::Transform* t = quest->transform();
    t->gameObject()->SetActive(true);
    t->set_localScale({0, 0, 0});
    eng::Ref<ToyCollectInScene> ref(quest);
    eng::DOScale(t, 1.0f, kGrowSeconds).OnComplete([ref] {
        if (ref) ref->MyOnTouchDown.Invoke();
    });
}

void DD_CookerPlace::HandOutDish(CookFoodTypes::FoodType dish) {
    const eng::GameObject* tpl = dish == CookFoodTypes::FoodType::steak ? steakObj.get() : applePieObj.get();
    if (!tpl || !applePieObj) return;
    eng::GameObject* copy = GameObjectPool::Instance()->CreateObject(tpl->name(), tpl, applePieObj->transform()->position(),
                                                                     tpl->transform()->rotation(), transform());
    Goods* goods = copy ? copy->GetComponent<Goods>() : nullptr;
    if (!goods) return;
    foodGo.Reset(copy);
    eng::Transform* t = copy->transform();
    // Its size to return to when picked up is the template's, not the zero it grows from.
    goods->startScale = tpl->transform()->localScale();
    MyUtil::SetLocalY(t, t->localPosition().y + kRaise);
    goods->SetCanDrag(false);
    t->set_localScale({0, 0, 0});
    copy->SetActive(true);
    eng::Ref<Goods> ref(goods);
    const eng::Vector3 size = goods->startScale;
    eng::DOScale(t, size, kGrowSeconds).OnComplete([this, ref] {
        if (!ref) return;
        ref->SetCanDrag(true);
        eng::Transform* dishT = ref->transform();
        ref->moveY_Tween = eng::DOLocalMoveY(dishT, dishT->localPosition().y - kRaise, kDropSeconds)
                               .SetEase(eng::Ease::OutBounce)
                               .OnComplete([ref] {
                                   // Respawning brings it back to where it landed, not up in the air.
                                   if (!ref) return;
                                   ref->startPosL = ref->transform()->localPosition();
                                   ref->startParent.Reset(ref->transform()->parent());
                               });
        foodGo.Reset(nullptr);
    });
}

eng::Routine DD_CookerPlace::Idle() {
    if (!UAC) co_return;
    UAC->Play(kIdle);
    co_await eng::WaitForSeconds(eng::Random::Range(3.0f, 4.0f));
    while (true) {
        if (UAC) UAC->FadeIn(kIdleLook, 0.2f, 1);
        co_await eng::WaitForSeconds(eng::Random::Range(8.0f, 10.0f));
    }
}
