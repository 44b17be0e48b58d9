/*
 * Binds the shell's component classes to the strings that stand for them in scene files.
 * RegisterShellComponents does nothing but fill the registry it is given, so it has to run before
 * a scene naming these components is loaded. The headers are needed because Register is
 * instantiated with the classes themselves. SkeletalDoor and SpriteDoor have no entry, since they
 * are plain structs and not components.
 */
#include "game/shell/ShellComponents.h"

#include "game/shell/AsyncLoading.h"
#include "game/shell/BackDoor.h"
#include "game/shell/BackDoor_DB.h"
#include "game/shell/BackScene.h"
#include "game/shell/Back_Btn.h"
#include "game/shell/Begin.h"
#include "game/shell/BigMap_Btn.h"
#include "game/shell/BrandVideoPlayer.h"
#include "game/shell/CamCtrl.h"
#include "game/shell/CamMatchWidth.h"
#include "game/shell/CameraUtil.h"
#include "game/shell/GameList.h"
#include "game/shell/HighPraiseBtn.h"
#include "game/shell/LanguageItem.h"
#include "game/shell/Loading.h"
#include "game/shell/LoadingTips.h"
#include "game/shell/LoadingZi.h"
#include "game/shell/Main_LoadScene.h"
#include "game/shell/Main_NextSceneName.h"
#include "game/shell/Main_OpenDoor.h"
#include "game/shell/Main_OpenDoor_DB.h"
#include "game/shell/Main_Start.h"
#include "game/shell/Main_YiLong.h"
#include "game/shell/MyUIBtn.h"
#include "game/shell/NotchScreen.h"
#include "game/shell/NotchScreen_Cam.h"
#include "game/shell/OPAnim.h"
#include "game/shell/PrivacyBtn.h"
#include "game/shell/RoomList.h"
#include "game/shell/SceneWeather.h"
#include "game/shell/SelectItem.h"
#include "game/shell/SelectRoom.h"
#include "game/shell/Select_Door.h"
#include "game/shell/SetHintLanguage.h"
#include "game/shell/SetLanguage_DB.h"
#include "game/shell/ShowSpecial.h"
#include "game/shell/Start_Anim.h"
#include "game/shell/Start_lny.h"
#include "game/shell/TextSpacing.h"
#include "game/shell/ZentaroAnim.h"
#include "game/shell/backRec.h"

// The string is the key and the template argument the class behind it. A class can therefore be
// renamed in code as long as its string stays, while a changed string no longer matches scene
// files that hold the old one. A new shell component needs its include and a line here, with a
// string no other line uses.
void RegisterShellComponents(eng::ComponentRegistry& r) {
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
    // The class lives in a namespace but its key is the bare name, so moving it to another
    // namespace leaves scene files valid.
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
    // ZentaroAnim looks for this component among its children, so the brand video depends on both
    // entries.
    r.Register<BrandVideoPlayer>("BrandVideoPlayer");
    r.Register<HighPraiseBtn>("HighPraiseBtn");
    r.Register<Loading>("Loading");
    r.Register<LoadingTips>("LoadingTips");
    r.Register<LoadingZi>("LoadingZi");
    r.Register<Main_NextSceneName>("Main_NextSceneName");
    r.Register<Main_OpenDoor>("Main_OpenDoor");
    r.Register<Main_Start>("Main_Start");
    r.Register<Main_YiLong>("Main_YiLong");
    r.Register<MyUIBtn>("MyUIBtn");
    r.Register<OPAnim>("OPAnim");
    r.Register<SceneWeather>("SceneWeather");
    r.Register<Start_Anim>("Start_Anim");
    r.Register<Start_lny>("Start_lny");
    r.Register<ZentaroAnim>("ZentaroAnim");
    r.Register<LanguageItem>("LanguageItem");
    r.Register<SetHintLanguage>("SetHintLanguage");
    r.Register<SetLanguage_DB>("SetLanguage_DB");
}
