#include "game/magic/MagicComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/magic/DG_Bridge.h"
#include "game/magic/DG_CloudMove.h"
#include "game/magic/DG_Crank.h"
#include "game/magic/DG_LightShield.h"
#include "game/magic/DG_WeaponRackVessel.h"
#include "game/magic/DG_throne.h"
#include "game/magic/DG_GuardEyeItem.h"
#include "game/magic/DG_Horse.h"
#include "game/magic/DG_PrisonGate.h"
#include "game/magic/DG_PuzzlePic.h"
#include "game/magic/DG_PuzzleVessel.h"
#include "game/magic/DG_WingPuzzle.h"
#include "game/magic/EH_DoorGemItem.h"
#include "game/magic/EH_HoleDoor.h"
#include "game/magic/EH_LightScale.h"
#include "game/magic/EH_Mushroom.h"
#include "game/magic/EH_NiMushroom.h"
#include "game/magic/EH_QiuQian.h"
#include "game/magic/UL_Arrival.h"
#include "game/magic/UL_CharaMPoint.h"
#include "game/magic/UL_FishingPole.h"
#include "game/magic/UL_FlowerKettle.h"
#include "game/magic/UL_FlowerLand.h"
#include "game/magic/UL_FlyGuai.h"
#include "game/magic/UL_FlyPipe.h"
#include "game/magic/UL_OctChair.h"
#include "game/magic/UL_OpenCloseLian.h"
#include "game/magic/ULAnim.h"

void RegisterMagicComponents(eng::ComponentRegistry& r) {
    r.Register<DG_Bridge>("DG_Bridge");
    r.Register<DG_CloudMove>("DG_CloudMove");
    r.Register<DG_Crank>("DG_Crank");
    r.Register<DG_LightShield>("DG_LightShield");
    r.Register<DG_WeaponRackVessel>("DG_WeaponRackVessel");
    r.Register<DG_throne>("DG_throne");
    r.Register<DG_GuardEyeItem>("DG_GuardEyeItem");
    r.Register<DG_Horse>("DG_Horse");
    r.Register<DG_PrisonGate>("DG_PrisonGate");
    r.Register<DG_PuzzlePic>("DG_PuzzlePic");
    r.Register<DG_PuzzleVessel>("DG_PuzzleVessel");
    r.Register<DG_WingPuzzle>("DG_WingPuzzle");
    r.Register<EH_DoorGemItem>("EH_DoorGemItem");
    r.Register<EH_HoleDoor>("EH_HoleDoor");
    r.Register<EH_LightScale>("EH_LightScale");
    r.Register<EH_Mushroom>("EH_Mushroom");
    r.Register<EH_NiMushroom>("EH_NiMushroom");
    r.Register<EH_QiuQian>("EH_QiuQian");
    r.Register<UL_Arrival>("UL_Arrival");
    r.Register<UL_CharaMPoint>("UL_CharaMPoint");
    r.Register<UL_FishingPole>("UL_FishingPole");
    r.Register<UL_FlowerKettle>("UL_FlowerKettle");
    r.Register<UL_FlowerLand>("UL_FlowerLand");
    r.Register<UL_FlyGuai>("UL_FlyGuai");
    r.Register<UL_FlyPipe>("UL_FlyPipe");
    r.Register<UL_OctChair>("UL_OctChair");
    r.Register<UL_OpenCloseLian>("UL_OpenCloseLian");
    r.Register<ULAnim>("ULAnim");
}
