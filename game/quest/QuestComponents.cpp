#include "game/quest/QuestComponents.h"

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
#include "game/quest/DD_BoneShelf.h"
#include "game/quest/DD_ChangeSpringColorBtn.h"
#include "game/quest/DD_ColdVessel.h"
#include "game/quest/DD_CookerShelf.h"
#include "game/quest/DD_FireBat.h"
#include "game/quest/DD_FlagItem.h"
#include "game/quest/DD_Ice.h"
#include "game/quest/DD_LittleDragon.h"
#include "game/quest/DD_MagmaVessel.h"
#include "game/quest/DD_OpenCloseHead.h"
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

void RegisterQuestComponents(eng::ComponentRegistry& r) {
    r.Register<LtoolGlobal>("LtoolGlobal");
    r.Register<LToolsBar>("LToolsBar");
    r.Register<LToolItem>("LToolItem");
    r.Register<ToyCollect>("ToyCollect");
    r.Register<ToyCollectInScene>("ToyCollectInScene");
    r.Register<ToyCollectInSceneBtn>("ToyCollectInSceneBtn");
    r.Register<LToolVessel>("LToolVessel");
    r.Register<GlobalHint>("GlobalHint");
    r.Register<HintRoll>("HintRoll");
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
    r.Register<GameRoomGlobal>("GameRoomGlobal");
    r.Register<DW_WandStage>("DW_WandStage");
    r.Register<DW_BanshiItemChip>("DW_BanshiItemChip");
    r.Register<DW_BanshiTitle>("DW_BanshiTitle");
    r.Register<DW_CreateWand>("DW_CreateWand");
}
