#include "game/quest/QuestComponents.h"

#include "game/quest/DD_BoneShelf.h"
#include "game/quest/DD_CookerShelf.h"
#include "game/quest/DD_FlagItem.h"
#include "game/quest/DD_OpenCloseHead.h"
#include "game/quest/DD_Wall.h"
#include "game/quest/LtoolGlobal.h"

void RegisterQuestComponents(eng::ComponentRegistry& r) {
    r.Register<LtoolGlobal>("LtoolGlobal");
    r.Register<DD_BoneShelf>("DD_BoneShelf");
    r.Register<DD_OpenCloseHead>("DD_OpenCloseHead");
    r.Register<DD_FlagItem>("DD_FlagItem");
    r.Register<DD_Wall>("DD_Wall");
    r.Register<DD_CookerShelf>("DD_CookerShelf");
}
