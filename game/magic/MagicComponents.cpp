/*
 * Ties component classes to the strings by which a registry knows them, so that scene data naming
 * a component can lead to the right C++ type. It is one flat function that fills the registry
 * passed in by the caller and keeps no state of its own.
 */
#include "game/magic/MagicComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/magic/DG_Bridge.h"
#include "game/magic/DG_CloudMove.h"
#include "game/magic/DG_Crank.h"
#include "game/magic/DG_LightShield.h"
#include "game/magic/DG_WandStage.h"
#include "game/magic/DG_WeaponRackVessel.h"
#include "game/magic/DG_throne.h"
#include "game/magic/DG_GuardEyeItem.h"
#include "game/magic/DG_Horse.h"
#include "game/magic/DG_PrisonGate.h"
#include "game/magic/DG_PuzzlePic.h"
#include "game/magic/DG_PuzzleVessel.h"
#include "game/magic/DG_WingPuzzle.h"
#include "game/magic/EH_CollectInScene.h"
#include "game/magic/EH_CrystalKey.h"
#include "game/magic/EH_DoorGemItem.h"
#include "game/magic/EH_HoleDoor.h"
#include "game/magic/EH_LightScale.h"
#include "game/magic/EH_Mushroom.h"
#include "game/magic/EH_NiMushroom.h"
#include "game/magic/EH_QiuQian.h"
#include "game/magic/EH_SeedPlace.h"
#include "game/magic/EH_UnlockCase.h"
#include "game/magic/GB_DeerHornVessel.h"
#include "game/magic/GB_HangCookerVessel.h"
#include "game/magic/GB_HexagramVessel.h"
#include "game/magic/GB_SmashJar.h"
#include "game/magic/GB_SpiderAnim.h"
#include "game/magic/GB_Torch.h"
#include "game/magic/PR_VoiceBox.h"
#include "game/magic/UL_CrystalSpring.h"
#include "game/magic/UL_CrystalVessel.h"
#include "game/magic/UL_MusicVessel.h"
#include "game/magic/UL_RunePuzzle.h"
#include "game/magic/UL_RunePuzzleItem.h"
#include "game/magic/UL_StageLight.h"
#include "game/magic/UL_TableArrow.h"
#include "game/magic/UL_TableArrowItem.h"
#include "game/magic/UL_WaterBoxVessel.h"
#include "game/magic/UL_WaterVessel.h"
#include "game/magic/RM_Altar.h"
#include "game/magic/RM_ChangeWeather.h"
#include "game/magic/RM_GuanSprite.h"
#include "game/magic/RM_Hole.h"
#include "game/magic/RM_LightStatueCtrl.h"
#include "game/magic/RM_LightStatueItem.h"
#include "game/magic/RM_OpenCloseStoreClothes.h"
#include "game/magic/RM_Pan.h"
#include "game/magic/RM_Pan_LToolVessel.h"
#include "game/magic/RM_Portal.h"
#include "game/magic/RM_SpiderHole.h"
#include "game/magic/RM_StatueFloat.h"
#include "game/magic/RM_TaiBtn.h"
#include "game/magic/RM_ToyCollectInScene.h"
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
#include "game/magic/WandToys.h"

// A new component needs two edits here: its header above and its Register line. Without the line
// the class still compiles, but this function does not make its name known. The string is plain
// text that the compiler does not compare with the type, so a copied line with only one half
// changed still builds. When a class is renamed in C++, the string has to stay as it is for as
// long as scene files use it.
void RegisterMagicComponents(eng::ComponentRegistry& r) {
    r.Register<DG_Bridge>("DG_Bridge");
    r.Register<DG_CloudMove>("DG_CloudMove");
    r.Register<DG_Crank>("DG_Crank");
    r.Register<DG_LightShield>("DG_LightShield");
    r.Register<DG_WandStage>("DG_WandStage");
    r.Register<DG_WeaponRackVessel>("DG_WeaponRackVessel");
    // The string keeps the class's own spelling, lower-case t included, and scene files have to
    // match it.
    r.Register<DG_throne>("DG_throne");
    r.Register<DG_GuardEyeItem>("DG_GuardEyeItem");
    r.Register<DG_Horse>("DG_Horse");
    r.Register<DG_PrisonGate>("DG_PrisonGate");
    r.Register<DG_PuzzlePic>("DG_PuzzlePic");
    r.Register<DG_PuzzleVessel>("DG_PuzzleVessel");
    r.Register<DG_WingPuzzle>("DG_WingPuzzle");
    r.Register<EH_CollectInScene>("EH_CollectInScene");
    r.Register<EH_CrystalKey>("EH_CrystalKey");
    r.Register<EH_DoorGemItem>("EH_DoorGemItem");
    r.Register<EH_HoleDoor>("EH_HoleDoor");
    r.Register<EH_LightScale>("EH_LightScale");
    r.Register<EH_Mushroom>("EH_Mushroom");
    r.Register<EH_NiMushroom>("EH_NiMushroom");
    r.Register<EH_QiuQian>("EH_QiuQian");
    r.Register<EH_SeedPlace>("EH_SeedPlace");
    r.Register<EH_UnlockCase>("EH_UnlockCase");
    // The six GB_ classes derive from Vessel, MyCollButton or Toys. Those bases have no entry
    // here; their fields reach the derived types through Inherit in each Reflect.
    r.Register<GB_DeerHornVessel>("GB_DeerHornVessel");
    r.Register<GB_HangCookerVessel>("GB_HangCookerVessel");
    r.Register<GB_HexagramVessel>("GB_HexagramVessel");
    r.Register<GB_SmashJar>("GB_SmashJar");
    r.Register<GB_SpiderAnim>("GB_SpiderAnim");
    r.Register<GB_Torch>("GB_Torch");
    // Its nested LaBaData has a Reflect too but needs no entry: it is a plain struct held in the
    // laBas field, not a component.
    r.Register<PR_VoiceBox>("PR_VoiceBox");
    r.Register<UL_CrystalSpring>("UL_CrystalSpring");
    r.Register<UL_CrystalVessel>("UL_CrystalVessel");
    r.Register<UL_MusicVessel>("UL_MusicVessel");
    // A puzzle and its item are separate types with separate entries, as are the table arrow and
    // its item below, so each can be named by itself.
    r.Register<UL_RunePuzzle>("UL_RunePuzzle");
    r.Register<UL_RunePuzzleItem>("UL_RunePuzzleItem");
    r.Register<UL_StageLight>("UL_StageLight");
    r.Register<UL_TableArrow>("UL_TableArrow");
    r.Register<UL_TableArrowItem>("UL_TableArrowItem");
    r.Register<UL_WaterBoxVessel>("UL_WaterBoxVessel");
    r.Register<UL_WaterVessel>("UL_WaterVessel");
    // PooledCopy, which this class uses to make its ball, is a free function and so has nothing to
    // register.
    r.Register<RM_Altar>("RM_Altar");
    r.Register<RM_ChangeWeather>("RM_ChangeWeather");
    r.Register<RM_GuanSprite>("RM_GuanSprite");
    r.Register<RM_Hole>("RM_Hole");
    r.Register<RM_LightStatueCtrl>("RM_LightStatueCtrl");
    r.Register<RM_LightStatueItem>("RM_LightStatueItem");
    r.Register<RM_OpenCloseStoreClothes>("RM_OpenCloseStoreClothes");
    r.Register<RM_Pan>("RM_Pan");
    r.Register<RM_Pan_LToolVessel>("RM_Pan_LToolVessel");
    r.Register<RM_Portal>("RM_Portal");
    r.Register<RM_SpiderHole>("RM_SpiderHole");
    r.Register<RM_StatueFloat>("RM_StatueFloat");
    r.Register<RM_TaiBtn>("RM_TaiBtn");
    r.Register<RM_ToyCollectInScene>("RM_ToyCollectInScene");
    r.Register<UL_Arrival>("UL_Arrival");
    r.Register<UL_CharaMPoint>("UL_CharaMPoint");
    r.Register<UL_FishingPole>("UL_FishingPole");
    r.Register<UL_FlowerKettle>("UL_FlowerKettle");
    r.Register<UL_FlowerLand>("UL_FlowerLand");
    r.Register<UL_FlyGuai>("UL_FlyGuai");
    r.Register<UL_FlyPipe>("UL_FlyPipe");
    r.Register<UL_OctChair>("UL_OctChair");
    r.Register<UL_OpenCloseLian>("UL_OpenCloseLian");
    // This name has no underscore after UL, so a search for "UL_" passes over it.
    r.Register<ULAnim>("ULAnim");
    r.Register<WandToys>("WandToys");
}
