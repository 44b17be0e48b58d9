#include "game/GameComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/dolls/DollsComponents.h"
#include "game/rooms/RoomsComponents.h"
#include "game/framework/CoroutineHelper.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SaveReadInfo.h"
#include "game/framework/SpriteDrag.h"
#include "game/framework/AudioManager.h"
#include "game/framework/AudioSourceItem.h"
#include "game/framework/SceneMusicGlobal.h"
#include "game/framework/Stage_DragPlaySound.h"
#include "game/shell/LanguageItem.h"
#include "game/shell/SetHintLanguage.h"
#include "game/shell/SetLanguage_DB.h"
#include "game/shell/AsyncLoading.h"
#include "game/shell/GameList.h"
#include "game/shell/Main_OpenDoor_DB.h"
#include "game/shell/Main_LoadScene.h"
#include "game/shell/CamCtrl.h"
#include "game/shell/SelectRoom.h"
#include "game/shell/Select_Door.h"
#include "game/shell/NotchScreen.h"
#include "game/shell/NotchScreen_Cam.h"
#include "game/shell/CamMatchWidth.h"
#include "game/shell/CameraUtil.h"
#include "game/shell/TextSpacing.h"
#include "game/shell/PrivacyBtn.h"
#include "game/shell/ShowSpecial.h"
#include "game/shell/RoomList.h"
#include "game/shell/SelectItem.h"
#include "game/shell/backRec.h"
#include "game/shell/BackDoor.h"
#include "game/shell/BackDoor_DB.h"
#include "game/shell/Back_Btn.h"
#include "game/shell/BackScene.h"
#include "game/shell/Begin.h"
#include "game/shell/BigMap_Btn.h"
#include "game/shell/BrandVideoPlayer.h"
#include "game/shell/DontDestory.h"
#include "game/shell/DoorType.h"
#include "game/shell/HighPraiseBtn.h"
#include "game/shell/Loading.h"
#include "game/shell/LoadingTips.h"
#include "game/shell/LoadingZi.h"
#include "game/shell/Main_NextSceneName.h"
#include "game/shell/Main_OpenDoor.h"
#include "game/shell/Main_Start.h"
#include "game/shell/Main_YiLong.h"
#include "game/shell/MyCollButton.h"
#include "game/shell/MyUIBtn.h"
#include "game/shell/OPAnim.h"
#include "game/shell/SceneWeather.h"
#include "game/shell/SelectRoomMag.h"
#include "game/shell/Start_Anim.h"
#include "game/shell/Start_lny.h"
#include "game/shell/ZentaroAnim.h"
#include "game/interaction/DragMoveCam.h"
#include "game/interaction/FingerItem.h"
#include "game/interaction/FitLeftRightPoint.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MoveBg.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/MyGroundLine.h"
#include "game/interaction/MyTitle.h"
#include "game/interaction/TouchFrame.h"
#include "game/interaction/TouchItem.h"
#include "game/interaction/Vessel.h"
#include "game/kit/KitComponents.h"
#include "game/interaction/MyUI.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodCompose.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/Food_Cut.h"
#include "game/interaction/Food_HeadEffect.h"
#include "game/interaction/MyGlobalLight.h"
#include "game/interaction/BBQVessel.h"
#include "game/interaction/BarbecueVessel.h"
#include "game/interaction/Bingqilin.h"
#include "game/interaction/Cake.h"
#include "game/interaction/Cup.h"
#include "game/interaction/Kettle.h"
#include "game/interaction/PileVessel_Ham.h"
#include "game/interaction/HangVessel.h"
#include "game/interaction/Hangtoy.h"
#include "game/interaction/CharaWing.h"
#include "game/interaction/TouShi.h"
#include "game/interaction/TouShi_MianMo.h"
#include "game/interaction/TouShi_WithBackHair.h"
#include "game/interaction/Toy_CustomOriginPoint.h"
#include "game/interaction/Toys.h"
#include "game/interaction/Trash.h"
#include "game/interaction/Vessel_PRS.h"
#include "game/interaction/Vessel_Rope.h"
#include "game/interaction/WaterVessel.h"
#include "game/interaction/SceneProperty.h"
#include "game/services/AdMobBannerAds.h"
#include "game/services/AdMobInterstitialAds.h"
#include "game/services/AreaFirebase.h"
#include "game/services/BigMap.h"
#include "game/services/CPManager.h"
#include "game/services/LoadingCpManager.h"
#include "game/services/RecItem2025.h"

void RegisterGameComponents() {
    [[maybe_unused]] eng::ComponentRegistry& r = eng::ComponentRegistry::Instance();
    // Framework singletons and helpers.
    r.Register<CoroutineHelper>("CoroutineHelper");
    r.Register<GameObjectPool>("GameObjectPool");
    r.Register<MyEvent>("MyEvent");
    r.Register<SaveReadInfo>("SaveReadInfo");
    r.Register<Util::SpriteDrag>("SpriteDrag");
    // App shell, per-scene state and the services stand-ins.
    r.Register<AsyncLoading>("AsyncLoading");
    r.Register<GameList>("GameList");
    r.Register<Main_OpenDoor_DB>("Main_OpenDoor_DB");
    r.Register<Main_LoadScene>("Main_LoadScene");
    r.Register<CamCtrl>("CamCtrl");
    r.Register<SelectRoom>("SelectRoom");
    r.Register<Select_Door>("Select_Door");
    r.Register<NotchScreen>("NotchScreen");
    r.Register<NotchScreen_Cam>("NotchScreen_Cam");
    r.Register<CamMatchWidth>("CamMatchWidth");
    r.Register<CameraUtil>("CameraUtil");
    r.Register<TextSpacing>("TextSpacing");
    r.Register<PrivacyBtn>("PrivacyBtn");
    r.Register<TazuEffect::ShowSpecial>("ShowSpecial");
    r.Register<RoomList>("RoomList");
    r.Register<SelectItem>("SelectItem");
    r.Register<Lindory_Annex::View::backRec>("backRec");
    r.Register<BackDoor>("BackDoor");
    r.Register<BackDoor_DB>("BackDoor_DB");
    r.Register<Back_Btn>("Back_Btn");
    r.Register<BackScene>("BackScene");
    r.Register<Begin>("Begin");
    r.Register<BigMap_Btn>("BigMap_Btn");
    r.Register<BrandVideoPlayer>("BrandVideoPlayer");
    r.Register<DontDestory>("DontDestory");
    r.Register<DoorType>("DoorType");
    r.Register<HighPraiseBtn>("HighPraiseBtn");
    r.Register<Loading>("Loading");
    r.Register<LoadingTips>("LoadingTips");
    r.Register<LoadingZi>("LoadingZi");
    r.Register<Main_NextSceneName>("Main_NextSceneName");
    r.Register<Main_OpenDoor>("Main_OpenDoor");
    r.Register<Main_Start>("Main_Start");
    r.Register<Main_YiLong>("Main_YiLong");
    r.Register<MyCollButton>("MyCollButton");
    r.Register<MyUIBtn>("MyUIBtn");
    r.Register<OPAnim>("OPAnim");
    r.Register<SceneWeather>("SceneWeather");
    r.Register<SelectRoomMag>("SelectRoomMag");
    r.Register<Start_Anim>("Start_Anim");
    r.Register<Start_lny>("Start_lny");
    r.Register<ZentaroAnim>("ZentaroAnim");
    r.Register<MyGlobal>("MyGlobal");
    r.Register<MyUI>("MyUI");
    r.Register<SceneProperty>("SceneProperty");
    // Food, cups, special receptors, toys and the day-and-night light.
    r.Register<FoodTitle>("FoodTitle");
    r.Register<FoodCompose>("FoodCompose");
    r.Register<Food>("Food");
    r.Register<Food_Cut>("Food_Cut");
    r.Register<Food_HeadEffect>("Food_HeadEffect");
    r.Register<MyGlobalLight>("MyGlobalLight");
    r.Register<Trash>("Trash");
    r.Register<BarbecueVessel>("BarbecueVessel");
    r.Register<BBQVessel>("BBQVessel");
    r.Register<HangVessel>("HangVessel");
    r.Register<Vessel_PRS>("Vessel_PRS");
    r.Register<Vessel_Rope>("Vessel_Rope");
    r.Register<WaterVessel>("WaterVessel");
    r.Register<Cup>("Cup");
    r.Register<Cake>("Cake");
    r.Register<Kettle>("Kettle");
    r.Register<Bingqilin>("Bingqilin");
    r.Register<PileVessel_Ham>("PileVessel_Ham");
    r.Register<Toys>("Toys");
    r.Register<Hangtoy>("Hangtoy");
    r.Register<TouShi>("TouShi");
    r.Register<TouShi_MianMo>("TouShi_MianMo");
    r.Register<TouShi_WithBackHair>("TouShi_WithBackHair");
    r.Register<CharaWing>("CharaWing");
    r.Register<Toy_CustomOriginPoint>("Toy_CustomOriginPoint");
    // Touch routing, items, receptors, placement and the side-scrolling camera.
    r.Register<TouchItem>("TouchItem");
    r.Register<TouchFrame>("TouchFrame");
    r.Register<Goods>("Goods");
    r.Register<MyTitle>("MyTitle");
    r.Register<Vessel>("Vessel");
    r.Register<HitSth>("HitSth");
    r.Register<MyGroundLine>("MyGroundLine");
    r.Register<MoveCam>("MoveCam");
    r.Register<DragMoveCam>("DragMoveCam");
    r.Register<FitLeftRightPoint>("FitLeftRightPoint");
    r.Register<MoveBg>("MoveBg");
    r.Register<FingerItem>("FingerItem");
    r.Register<AdMobBannerAds>("AdMobBannerAds");
    r.Register<AdMobInterstitialAds>("AdMobInterstitialAds");
    r.Register<AreaFirebase>("AreaFirebase");
    r.Register<BigMap>("BigMap");
    r.Register<CPManager>("CPManager");
    r.Register<LoadingCpManager>("LoadingCpManager");
    r.Register<RecItem2025>("RecItem2025");
    // Sound and localisation.
    r.Register<AudioManager>("AudioManager");
    r.Register<AudioSourceItem>("AudioSourceItem");
    r.Register<SceneMusicGlobal>("SceneMusicGlobal");
    r.Register<Stage_DragPlaySound>("Stage_DragPlaySound");
    r.Register<LanguageItem>("LanguageItem");
    r.Register<SetHintLanguage>("SetHintLanguage");
    r.Register<SetLanguage_DB>("SetLanguage_DB");
    RegisterDollsComponents(r);
    RegisterKitComponents(r);
    RegisterRoomsComponents(r);
}
