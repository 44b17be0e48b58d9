/*
 * Ties each quest component class to the text name it is registered under, one Register call per
 * class. The includes mirror the calls, since each type named as a template argument needs its
 * declaration. The names equal the class names throughout, so a new component takes two edits
 * here, an include and a line in RegisterQuestComponents. The room components BathTub, Bianjie and
 * AlwaysSound are not among them.
 */
#include "game/kit/DW_ChipItem.h"
#include "game/kit/DW_WandData.h"
#include "game/kit/GlobalHint.h"
#include "game/kit/HintRoll.h"
#include "game/kit/LToolItem.h"
#include "game/kit/LToolVessel.h"
#include "game/kit/LToolsBar.h"
#include "game/kit/LtoolGlobal.h"
#include "game/kit/ToyCollect.h"
#include "game/kit/ToyCollectInScene.h"
#include "game/kit/ToyCollectInSceneBtn.h"
#include "game/quest/CF_A_Butter.h"
#include "game/quest/CF_A_Cherry.h"
#include "game/quest/CF_A_CutHand.h"
#include "game/quest/CF_A_Fire.h"
#include "game/quest/CF_A_Flour.h"
#include "game/quest/CF_A_PutApple.h"
#include "game/quest/CF_A_Sugar.h"
#include "game/quest/CF_A_Zhua.h"
#include "game/quest/CF_ApplePlace.h"
#include "game/quest/CF_C_FoodMatVessel.h"
#include "game/quest/CF_CollectFood.h"
#include "game/quest/CF_CookApplePieCtrl.h"
#include "game/quest/CF_CookSteakCtrl.h"
#include "game/quest/CF_PiePlace.h"
#include "game/quest/CF_S_Berry.h"
#include "game/quest/CF_S_Cai.h"
#include "game/quest/CF_S_Fire.h"
#include "game/quest/CF_S_Meat.h"
#include "game/quest/CF_S_Spice.h"
#include "game/quest/CF_S_Zhua.h"
#include "game/quest/CF_SteakPlace.h"
#include "game/quest/CookFood.h"
#include "game/quest/DD_BoneShelf.h"
#include "game/quest/DD_ChangeSpringColorBtn.h"
#include "game/quest/DD_ColdVessel.h"
#include "game/quest/DD_CookerPlace.h"
#include "game/quest/DD_CookerShelf.h"
#include "game/quest/DD_DragonCoin.h"
#include "game/quest/DD_FireBat.h"
#include "game/quest/DD_FishTreasureBox.h"
#include "game/quest/DD_FishTreasureItem.h"
#include "game/quest/DD_FishTreasureItem_Vessel.h"
#include "game/quest/DD_FlagItem.h"
#include "game/quest/DD_Ice.h"
#include "game/quest/DD_LittleDragon.h"
#include "game/quest/DD_MagmaVessel.h"
#include "game/quest/DD_OpenCloseHead.h"
#include "game/quest/DD_PurpleDragon.h"
#include "game/quest/DD_RedDragon.h"
#include "game/quest/DD_SpringDragon.h"
#include "game/quest/DD_SpringSwitch.h"
#include "game/quest/DD_SpringWaterVessel.h"
#include "game/quest/DD_Wall.h"
#include "game/quest/DW_BanshiItemChip.h"
#include "game/quest/DW_BanshiTitle.h"
#include "game/quest/DW_CreateWand.h"
#include "game/quest/DW_WandStage.h"
#include "game/quest/GameRoomGlobal.h"
#include "game/quest/LToolsClue_Panel.h"
#include "game/quest/LToolsHint.h"
#include "game/quest/LToolsHint_Book.h"
#include "game/quest/LToolsHint_Book_Page.h"
#include "game/quest/QuestComponents.h"

// The compiler checks only the type in angle brackets; a misspelt or swapped string still builds
// and puts the class under the wrong name. Renaming a class therefore does not rename its string,
// and scene files that hold the old name depend on it staying.
void RegisterQuestComponents(eng::ComponentRegistry& r) {
    // The strings follow the class names down to the case: LtoolGlobal has a small t where
    // LToolsBar and LToolItem have a capital one.
    r.Register<LtoolGlobal>("LtoolGlobal");
    r.Register<LToolsBar>("LToolsBar");
    r.Register<LToolItem>("LToolItem");
    r.Register<ToyCollect>("ToyCollect");
    r.Register<ToyCollectInScene>("ToyCollectInScene");
    r.Register<ToyCollectInSceneBtn>("ToyCollectInSceneBtn");
    r.Register<LToolVessel>("LToolVessel");
    r.Register<GlobalHint>("GlobalHint");
    r.Register<HintRoll>("HintRoll");
    // The hint book needs these four types together: LToolsHint holds the entries and the current
    // spread, the book finds its pages among its children, and a page's button opens the clue
    // panel. PageInfo is plain data inside LToolsHint and gets no line of its own.
    r.Register<LToolsHint>("LToolsHint");
    r.Register<LToolsHint_Book>("LToolsHint_Book");
    r.Register<LToolsHint_Book_Page>("LToolsHint_Book_Page");
    r.Register<LToolsClue_Panel>("LToolsClue_Panel");
    r.Register<DD_BoneShelf>("DD_BoneShelf");
    r.Register<DD_OpenCloseHead>("DD_OpenCloseHead");
    r.Register<DD_FlagItem>("DD_FlagItem");
    r.Register<DD_Wall>("DD_Wall");
    r.Register<DD_CookerShelf>("DD_CookerShelf");
    r.Register<DD_LittleDragon>("DD_LittleDragon");
    r.Register<DD_RedDragon>("DD_RedDragon");
    r.Register<DD_PurpleDragon>("DD_PurpleDragon");
    r.Register<DD_DragonCoin>("DD_DragonCoin");
    // Three names share a beginning here; each is the full name of a separate class.
    r.Register<DD_FishTreasureBox>("DD_FishTreasureBox");
    r.Register<DD_FishTreasureItem>("DD_FishTreasureItem");
    r.Register<DD_FishTreasureItem_Vessel>("DD_FishTreasureItem_Vessel");
    r.Register<DD_ColdVessel>("DD_ColdVessel");
    r.Register<DD_Ice>("DD_Ice");
    r.Register<DD_MagmaVessel>("DD_MagmaVessel");
    r.Register<DD_FireBat>("DD_FireBat");
    r.Register<DD_SpringDragon>("DD_SpringDragon");
    r.Register<DD_ChangeSpringColorBtn>("DD_ChangeSpringColorBtn");
    r.Register<DD_SpringSwitch>("DD_SpringSwitch");
    r.Register<DD_SpringWaterVessel>("DD_SpringWaterVessel");
    r.Register<DW_WandData>("DW_WandData");
    r.Register<DW_ChipItem>("DW_ChipItem");
    // A singleton like LToolsHint above, registered in the same way as the ordinary components.
    r.Register<GameRoomGlobal>("GameRoomGlobal");
    r.Register<DW_WandStage>("DW_WandStage");
    r.Register<DW_BanshiItemChip>("DW_BanshiItemChip");
    r.Register<DW_BanshiTitle>("DW_BanshiTitle");
    r.Register<DW_CreateWand>("DW_CreateWand");
    r.Register<CookFood>("CookFood");
    r.Register<CF_CookApplePieCtrl>("CF_CookApplePieCtrl");
    r.Register<CF_CookSteakCtrl>("CF_CookSteakCtrl");
    r.Register<CF_PiePlace>("CF_PiePlace");
    r.Register<CF_SteakPlace>("CF_SteakPlace");
    r.Register<CF_ApplePlace>("CF_ApplePlace");
    // The list does not run strictly by prefix: this DD_ class stands among the CF_ ones, so
    // search the whole function before adding a line.
    r.Register<DD_CookerPlace>("DD_CookerPlace");
    r.Register<CF_CollectFood>("CF_CollectFood");
    r.Register<CF_C_FoodMatVessel>("CF_C_FoodMatVessel");
    r.Register<CF_A_Flour>("CF_A_Flour");
    r.Register<CF_A_Sugar>("CF_A_Sugar");
    r.Register<CF_S_Spice>("CF_S_Spice");
    r.Register<CF_A_Butter>("CF_A_Butter");
    r.Register<CF_S_Berry>("CF_S_Berry");
    r.Register<CF_S_Meat>("CF_S_Meat");
    // Zhua and Fire exist in an A and an S variant, which are separate classes; each string has to
    // stay with its own type.
    r.Register<CF_A_Zhua>("CF_A_Zhua");
    r.Register<CF_S_Zhua>("CF_S_Zhua");
    r.Register<CF_A_CutHand>("CF_A_CutHand");
    r.Register<CF_A_Fire>("CF_A_Fire");
    r.Register<CF_S_Fire>("CF_S_Fire");
    r.Register<CF_A_PutApple>("CF_A_PutApple");
    r.Register<CF_A_Cherry>("CF_A_Cherry");
    r.Register<CF_S_Cai>("CF_S_Cai");
}
