/*
 * Enters the room components into a registry, one Register call per class, each pairing a C++ type
 * with a name. Nothing is registered until the function is called with a registry. The names are
 * plain strings that the compiler cannot check against the types, so a typo or a swapped pair
 * still builds.
 */
#include "game/rooms/RoomsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/interaction/Topple.h"
#include "game/rooms/AlwaysSound.h"
#include "game/rooms/BathTub.h"
#include "game/rooms/Bianjie.h"
#include "game/rooms/BookToy.h"
#include "game/rooms/BrushTwo.h"
#include "game/rooms/CDLogic.h"
#include "game/rooms/CakeVessel.h"
#include "game/rooms/CanInWater_Vessel.h"
#include "game/rooms/ChairTrue.h"
#include "game/rooms/ChangeColor.h"
#include "game/rooms/ChangeWeather.h"
#include "game/rooms/Chanzi.h"
#include "game/rooms/ClickChangeBg.h"
#include "game/rooms/Clearfenbi.h"
#include "game/rooms/ClickCreat.h"
#include "game/rooms/ClickCreateDropCoin.h"
#include "game/rooms/ClickPlaySound.h"
#include "game/rooms/ClickToCreat.h"
#include "game/rooms/ClickTotake.h"
#include "game/rooms/Clicktoshow.h"
#include "game/rooms/ColorSoupVessel.h"
#include "game/rooms/Cottoncandy.h"
#include "game/rooms/CustomTitle.h"
#include "game/rooms/CustomTitleTarget.h"
#include "game/rooms/DanzhuManager.h"
#include "game/rooms/Dikuai.h"
#include "game/rooms/DragLingjian.h"
#include "game/rooms/DragPlaysound.h"
#include "game/rooms/Dragopenbook.h"
#include "game/rooms/DragTrue.h"
#include "game/rooms/HitPlaysound.h"
#include "game/rooms/HuaZhuang.h"
#include "game/rooms/Huawen.h"
#include "game/rooms/IceVessel.h"
#include "game/rooms/InhandTrue.h"
#include "game/rooms/JuiceFruit.h"
#include "game/rooms/JuiceMachine.h"
#include "game/rooms/KuangChe.h"
#include "game/rooms/LingjianM.h"
#include "game/rooms/Movewithd.h"
#include "game/rooms/MusicManager.h"
#include "game/rooms/OpenLight.h"
#include "game/rooms/OpenLightDB.h"
#include "game/rooms/OpenLightOrder.h"
#include "game/rooms/PanziVessel.h"
#include "game/rooms/Panzivessel_Tipping.h"
#include "game/rooms/Penqi.h"
#include "game/rooms/PetVessel.h"
#include "game/rooms/PlantLogic.h"
#include "game/rooms/RopeBridge.h"
#include "game/rooms/RotaChair.h"
#include "game/rooms/ShuiguanM.h"
#include "game/rooms/StoveVessel.h"
#include "game/rooms/SugarManager.h"
#include "game/rooms/SwitchScreen.h"
#include "game/rooms/TellingTime.h"
#include "game/rooms/TiaoVessel.h"
#include "game/rooms/ToiletChair.h"
#include "game/rooms/ToiletPaper.h"
#include "game/rooms/ToiletPaperItem.h"
#include "game/rooms/UpDown.h"
#include "game/rooms/WaterMechine.h"
#include "game/rooms/WaterPool.h"
#include "game/rooms/Youling.h"
#include "game/rooms/Youyongquan.h"
#include "game/rooms/ZhazhiVessel.h"
#include "game/rooms/Sun_Btn.h"
#include "game/rooms/TakePicture.h"
#include "game/rooms/TellingTime.h"
#include "game/rooms/TiaoVessel.h"
#include "game/rooms/Tudi.h"
#include "game/rooms/ZhuanManager.h"
#include "game/rooms/ZhuanVessel.h"
#include "game/rooms/Zhongzi.h"
#include "game/rooms/Zhuzhaideng.h"

// The string in each line is spelled exactly as the class beside it, capitals and underscores
// included. A new component takes two edits, its header above and a line here; if the line is
// forgotten, the build gives no hint of it.
void RegisterRoomsComponents(eng::ComponentRegistry& r) {
    r.Register<AlwaysSound>("AlwaysSound");
    r.Register<BathTub>("BathTub");
    r.Register<Bianjie>("Bianjie");
    r.Register<BookToy>("BookToy");
    r.Register<BrushTwo>("BrushTwo");
    r.Register<CakeVessel>("CakeVessel");
    r.Register<CanInWater_Vessel>("CanInWater_Vessel");
    r.Register<CDLogic>("CDLogic");
    r.Register<ChairTrue>("ChairTrue");
    r.Register<ChangeColor>("ChangeColor");
    r.Register<ChangeWeather>("ChangeWeather");
    r.Register<Chanzi>("Chanzi");
    r.Register<ClickChangeBg>("ClickChangeBg");
    r.Register<Clearfenbi>("Clearfenbi");
    // ClickCreat, ClickCreateDropCoin and ClickToCreat are separate classes, and their uneven
    // spelling is part of their names. Rename the class and the string together or not at all.
    r.Register<ClickCreat>("ClickCreat");
    r.Register<ClickCreateDropCoin>("ClickCreateDropCoin");
    r.Register<ClickPlaySound>("ClickPlaySound");
    r.Register<ClickToCreat>("ClickToCreat");
    r.Register<Clicktoshow>("Clicktoshow");
    r.Register<ClickTotake>("ClickTotake");
    r.Register<ColorSoupVessel>("ColorSoupVessel");
    r.Register<Cottoncandy>("Cottoncandy");
    r.Register<CustomTitle>("CustomTitle");
    r.Register<CustomTitleTarget>("CustomTitleTarget");
    r.Register<DanzhuManager>("DanzhuManager");
    r.Register<Dikuai>("Dikuai");
    r.Register<DragLingjian>("DragLingjian");
    r.Register<DragPlaysound>("DragPlaysound");
    r.Register<Dragopenbook>("Dragopenbook");
    // A base class with a line of its own: Penqi, further down, derives from it and is registered
    // separately under its own name.
    r.Register<DragTrue>("DragTrue");
    r.Register<HitPlaysound>("HitPlaysound");
    r.Register<HuaZhuang>("HuaZhuang");
    r.Register<Huawen>("Huawen");
    r.Register<IceVessel>("IceVessel");
    r.Register<InhandTrue>("InhandTrue");
    r.Register<JuiceFruit>("JuiceFruit");
    r.Register<JuiceMachine>("JuiceMachine");
    r.Register<KuangChe>("KuangChe");
    r.Register<LingjianM>("LingjianM");
    r.Register<Movewithd>("Movewithd");
    r.Register<MusicManager>("MusicManager");
    // The three lamps are not interchangeable. OpenLight and OpenLightOrder are themselves
    // buttons, while OpenLightDB only looks for a MyCollButton on its object and without one
    // subscribes to no taps.
    r.Register<OpenLight>("OpenLight");
    r.Register<OpenLightDB>("OpenLightDB");
    r.Register<OpenLightOrder>("OpenLightOrder");
    r.Register<PanziVessel>("PanziVessel");
    // Differs from the line above only in the case of one letter, yet names another class:
    // PanziVessel poses the item that lands on it, while this one tips itself over by 90 degrees.
    // The two names stay distinct only while case counts, so never lowercase them.
    r.Register<Panzivessel>("Panzivessel");
    r.Register<Penqi>("Penqi");
    r.Register<PetVessel>("PetVessel");
    r.Register<PlantLogic>("PlantLogic");
    r.Register<RopeBridge>("RopeBridge");
    r.Register<RotaChair>("RotaChair");
    r.Register<ShuiguanM>("ShuiguanM");
    r.Register<StoveVessel>("StoveVessel");
    r.Register<SugarManager>("SugarManager");
    r.Register<SwitchScreen>("SwitchScreen");
    r.Register<Sun_Btn>("Sun_Btn");
    r.Register<TakePicture>("TakePicture");
    r.Register<TellingTime>("TellingTime");
    r.Register<TiaoVessel>("TiaoVessel");
    r.Register<ToiletChair>("ToiletChair");
    r.Register<ToiletPaper>("ToiletPaper");
    r.Register<ToiletPaperItem>("ToiletPaperItem");
    r.Register<UpDown>("UpDown");
    // The one component here whose header comes from game/interaction; the others are in
    // game/rooms.
    r.Register<Topple>("Topple");
    r.Register<WaterMechine>("WaterMechine");
    r.Register<WaterPool>("WaterPool");
    r.Register<Youling>("Youling");
    r.Register<Youyongquan>("Youyongquan");
    r.Register<ZhazhiVessel>("ZhazhiVessel");
    // The list is only roughly alphabetical, and Tudi stands well away from the other names in T.
    // Search for a name before adding it, so that no class is entered twice.
    r.Register<Tudi>("Tudi");
    r.Register<ZhuanManager>("ZhuanManager");
    r.Register<ZhuanVessel>("ZhuanVessel");
    r.Register<Zhongzi>("Zhongzi");
    r.Register<Zhuzhaideng>("Zhuzhaideng");
}
