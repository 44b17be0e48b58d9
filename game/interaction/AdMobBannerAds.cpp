#include "game/interaction/AdMobBannerAds.h"

#include "engine/core/EngineScene.h"
#include "game/interaction/MyGlobal.h"
#include "game/framework/SelectRoomMag.h"

void AdMobBannerAds::Init() { eng::World::Current().DontDestroyOnLoad(gameObject()); }

void AdMobBannerAds::LoadBanner() {
    if (exists_) return;
    exists_ = true;
    loaded_ = testBannerHeightInPixels > 0;
    isShow = false;
}

void AdMobBannerAds::ShowBanner() {
    eng::EngineScene* active = eng::World::Current().activeScene();
    if (active && active->name() == "Start") return;
    if (MyGlobal::HasInstance() && MyGlobal::Instance()->ActiveScene_Enum == SceneNameType::Main_Start) return;
    if (!exists_) {
        LoadBanner();
        return;
    }
    if (!loaded_) return;
    eng::Debug::Log("show banner----");
    eng::Debug::Log("show banner----real");
    isShow = true;
    SelectRoomMag::Instance()->BannerHeightInPixel.Invoke(HeightInPixels());
}

void AdMobBannerAds::HideBanner() {
    if (!exists_) return;
    isShow = false;
    SelectRoomMag::Instance()->BannerHeightInPixel.Invoke(0.0f);
}
