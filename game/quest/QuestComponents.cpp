#include "game/quest/QuestComponents.h"

#include "game/quest/DD_BoneShelf.h"
#include "game/quest/DD_ChangeSpringColorBtn.h"
#include "game/quest/DD_ColdVessel.h"
#include "game/quest/DD_CookerShelf.h"
#include "game/quest/DD_FireBat.h"
#include "game/quest/DD_FlagItem.h"
#include "game/quest/DD_Ice.h"
#include "game/quest/DD_MagmaVessel.h"
#include "game/quest/DD_LittleDragon.h"
#include "game/quest/DD_OpenCloseHead.h"
#include "game/quest/DD_RedDragon.h"
#include "game/quest/DD_SpringDragon.h"
#include "game/quest/DD_SpringSwitch.h"
#include "game/quest/DD_SpringWaterVessel.h"
#include "game/quest/DD_Wall.h"
#include "game/quest/LtoolGlobal.h"

void RegisterQuestComponents(eng::ComponentRegistry& r) {
    r.Register<LtoolGlobal>("LtoolGlobal");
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
}
