/*
 * Enters the interaction components in the registry, each type paired with a name string. It holds
 * no state of its own; everything goes into the registry passed in. A new component needs two
 * edits here, its include above and its Register call below.
 */
#include "game/interaction/InteractionComponents.h"

#include "game/interaction/AdMobBannerAds.h"
#include "game/interaction/AreaFirebase.h"
#include "game/interaction/BannerAdView.h"
#include "game/interaction/BBQVessel.h"
#include "game/interaction/BarbecueVessel.h"
#include "game/interaction/Bingqilin.h"
#include "game/interaction/Cake.h"
#include "game/interaction/CharaWing.h"
#include "game/interaction/Cup.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/DragMoveCam.h"
#include "game/interaction/FingerItem.h"
#include "game/interaction/FitLeftRightPoint.h"
#include "game/interaction/Food.h"
#include "game/interaction/FoodCompose.h"
#include "game/interaction/FoodTitle.h"
#include "game/interaction/Food_Cut.h"
#include "game/interaction/Food_HeadEffect.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HangVessel.h"
#include "game/interaction/Hangtoy.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/Kettle.h"
#include "game/interaction/MoveBg.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/MyGlobalLight.h"
#include "game/interaction/MyGroundLine.h"
#include "game/interaction/MyTitle.h"
#include "game/interaction/MyUI.h"
#include "game/interaction/OpenCloseShelf.h"
#include "game/interaction/PileVessel_Ham.h"
#include "game/interaction/SceneMusicGlobal.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/TouShi.h"
#include "game/interaction/TouShi_MianMo.h"
#include "game/interaction/TouShi_WithBackHair.h"
#include "game/interaction/TouchFrame.h"
#include "game/interaction/TouchItem.h"
#include "game/interaction/Toy_CustomOriginPoint.h"
#include "game/interaction/Toys.h"
#include "game/interaction/Trash.h"
#include "game/interaction/Vessel.h"
#include "game/interaction/Vessel_PRS.h"
#include "game/interaction/WaterVessel.h"

// Each string repeats the class name letter for letter, odd spellings included, as in DontDestory,
// so renaming a class means deciding about its string too: the compiler does not compare the two.
// Every type is listed once. Interfaces such as ICharaVesselPar are absent because an abstract
// class cannot be instantiated, and HitSth_Food because it is only a set of static functions.
void RegisterInteractionComponents(eng::ComponentRegistry& r) {
    r.Register<DontDestory>("DontDestory");
    r.Register<MyCollButton>("MyCollButton");
    r.Register<MyGlobal>("MyGlobal");
    r.Register<MyUI>("MyUI");
    r.Register<SceneProperty>("SceneProperty");
    r.Register<FoodTitle>("FoodTitle");
    // The food steps reach this one through Instance() rather than by a lookup on an object, yet
    // it is registered like the others.
    r.Register<FoodCompose>("FoodCompose");
    // Food derives from Goods but comes well before it, so the list does not run from base to
    // derived; do not read a hierarchy into the order.
    r.Register<Food>("Food");
    r.Register<Food_Cut>("Food_Cut");
    r.Register<Food_HeadEffect>("Food_HeadEffect");
    r.Register<MyGlobalLight>("MyGlobalLight");
    r.Register<Trash>("Trash");
    r.Register<BarbecueVessel>("BarbecueVessel");
    r.Register<BBQVessel>("BBQVessel");
    r.Register<HangVessel>("HangVessel");
    r.Register<Vessel_PRS>("Vessel_PRS");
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
    r.Register<TouchItem>("TouchItem");
    r.Register<TouchFrame>("TouchFrame");
    r.Register<Goods>("Goods");
    r.Register<MyTitle>("MyTitle");
    r.Register<Vessel>("Vessel");
    // Only the singleton itself is entered. The item it handles and the receptors it searches are
    // components with entries of their own, such as Goods and Vessel.
    r.Register<HitSth>("HitSth");
    r.Register<MyGroundLine>("MyGroundLine");
    r.Register<MoveCam>("MoveCam");
    r.Register<DragMoveCam>("DragMoveCam");
    r.Register<FitLeftRightPoint>("FitLeftRightPoint");
    r.Register<MoveBg>("MoveBg");
    r.Register<FingerItem>("FingerItem");
    r.Register<AdMobBannerAds>("AdMobBannerAds");
    r.Register<AreaFirebase>("AreaFirebase");
    r.Register<BannerAdView>("BannerAdView");
    r.Register<SceneMusicGlobal>("SceneMusicGlobal");
    r.Register<OpenCloseShelf>("OpenCloseShelf");
}
