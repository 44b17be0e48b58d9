/*
 * Enabling the screen shows a panel or tip and, outside the Start scene, launches the switch
 * routine. The routine waits for the minimum time, the load and the pending data, then enables the
 * scene, announces it and closes the screen. Both the refused and the completed path finish
 * through EndSwitch.
 */
#include "game/shell/Loading.h"

#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/time/Waits.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"
#include "game/services/AdMobInterstitialAds.h"
#include "game/interaction/DontDestory.h"
#include "game/shell/SceneObjectLoad.h"
#include "game/framework/SelectRoomMag.h"

namespace {

constexpr float kRefusedFlash = 1.0f;
constexpr float kCloseDelay = 0.5f;

}  // namespace

void Loading::Reflect(eng::FieldTable<Loading>& t) {
    t.Inherit<LoadingTips>().Field("delayTime", &Loading::delayTime);
}

void Loading::OnEnable() {
    ShowNextPanel();
    eng::EngineScene* active = eng::World::Current().activeScene();
    if (!active || active->name() != "Start") CoroutineUtils::StartCoroutine_z(LoadScene());
}

void Loading::CloseLoading() {
    gameObject()->SetActive(false);
    SelectRoomMag::Instance()->CloseLoaidng.Invoke();
    eng::Debug::LogError("CloseLoading");
}

eng::Routine Loading::LoadScene() {
    // The routine runs on another object, so this screen can be destroyed during a wait; self is
    // tested before members are used again.
    const eng::Ref<Loading> self(this);
    AudioManager::Instance()->StopAllSound();
    MyGlobal* global = MyGlobal::Instance();
    // While Gameobj is set the switch is refused: the screen shows for one second and closes
    // without loading anything.
    if (global->Gameobj) {
        co_await eng::WaitForSeconds(kRefusedFlash);
        if (!self) co_return;
        MyGlobal::Instance()->SetLoadingMask(false);
        EndSwitch();
        co_return;
    }
    // The switch is bound to the request that started it; no later request can retarget it.
    SceneNameType next = DontDestory::Instance()->nextSceneName;
    auto load = std::make_shared<SceneObjectLoad>(next);
    load->Begin();
    // With delayTime 3 this waits 2.5 s, and kCloseDelay adds the other 0.5 s before the screen
    // closes.
    co_await eng::WaitForSeconds(delayTime - 0.5f);
    auto settled = [load] { return load->settled(); };
    co_await eng::WaitUntil(settled);
    // GetMyData must reach the old scene's listeners before the switch, however short delayTime is.
    auto dataSent = [] { return !DontDestory::Instance()->getMyDataPending(); };
    co_await eng::WaitUntil(dataSent);
    if (!self) co_return;
    DontDestory* root = DontDestory::Instance();
    if (load->failed()) {
        // Finish as a switch back into the scene that was left, which brings its dolls back.
        root->RestoreBackStack();
        root->nextSceneName = root->lastSceneName;
        root->PlayAds = false;
        // next changes too, so the enabling and both announcements below name the scene returned
        // to, not the one that failed.
        next = root->lastSceneName;
    }
    root->EnableScene(next);
    co_await eng::NextFrame();
    if (!self) co_return;
    MyEvent::Instance()->_LoadSceneDone(next);
    // PlayAds is read again here because a failed load has cleared it.
    if (DontDestory::Instance()->PlayAds) AdMobInterstitialAds::Instance()->ShowAds([] {});
    co_await eng::WaitForSeconds(kCloseDelay);
    if (!self) co_return;
    MyGlobal::Instance()->SetLoadingMask(false);
    MyEvent::Instance()->_CloseLoading(next);
    EndSwitch();
}

void Loading::EndSwitch() {
    // The screen is switched off before the root ends the switch and a new request can enable it
    // again.
    CloseLoading();
    DontDestory::Instance()->EndSwitch();
}
