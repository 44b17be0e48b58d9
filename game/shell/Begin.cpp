/*
 * Start runs the whole boot sequence as one coroutine, and its service calls run in the order
 * written without waiting in between. Both analytics listeners are attached before
 * moreApps->DoInit, so events raised during that call are logged. The start animation is enabled
 * only after the save data call.
 */
#include "game/shell/Begin.h"

#include "engine/core/FieldTable.h"
#include "engine/core/World.h"
#include "engine/time/Waits.h"
#include "game/framework/SaveReadInfo.h"
#include "game/services/ATT.h"
#include "game/services/AdMobInterstitialAds.h"
#include "game/services/CPManager.h"
#include "game/services/CPNSData.h"
#include "game/services/LoadingCpManager.h"
#include "game/services/LocalFileManager.h"
#include "game/services/PromoIconManager.h"
#include "game/framework/MyFlurry.h"

void Begin::Start() { StartCoroutine(Run()); }

eng::Routine Begin::Run() {
    CPNSData::OnLogEvent().Add(this, [](const std::string& name) { MyFlurry::LogEvent(name); });
    // The icon index is read before any promotion view can ask for an icon.
    MozuFMK::LocalFileManager::Instance().DoInit();
    MozuFMK::PromoIconManager* moreApps = MozuFMK::PromoIconManager::Instance();
    moreApps->AnalyticsListener.Add(moreApps, [](const std::string& name) { MyFlurry::LogEvent(name); });
    moreApps->DoInit();
    CPManager::Instance()->DoInit();
    // The answer is stored from a callback, so the steps below must not assume attyes is already
    // set.
    ATT::OnReady([](bool answer) { AdMobInterstitialAds::attyes = answer; });
    LoadingCpManager::Instance()->DoInit();
    SaveReadInfo::Instance()->DataInfo();
    if (Anim) Anim->set_enabled(true);
    eng::World::Current().DontDestroyOnLoad(gameObject());
    // A later Begin does not replace an instance that is already registered.
    if (!instence) instence.Reset(this);
    co_await eng::NextFrame();
}

void Begin::Reflect(eng::FieldTable<Begin>& t) { t.Field("Anim", &Begin::Anim); }
