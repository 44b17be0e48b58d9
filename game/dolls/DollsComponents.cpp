/*
 * Ties the component types of the dolls and dressing to the names under which scene files know
 * them. It is a flat list of calls on the registry passed in, and it holds no state of its own. A
 * new component of this group needs both its include and its entry here. Plain helpers such as
 * ClothesFigure and DollPart are no components and so have no entry.
 */
#include "game/dolls/DollsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/Bed_Vessel.h"
#include "game/dolls/CantEatTitle.h"
#include "game/dolls/Chair.h"
#include "game/dolls/Chair_RideHorse.h"
#include "game/dolls/Chair_mini.h"
#include "game/dolls/Chara_mini.h"
#include "game/dolls/EndToTargetMiniPlayVessel.h"
#include "game/dolls/Food_mini.h"
#include "game/dolls/CharaBodyVessel.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/dolls/CharaMiniMouthVessel.h"
#include "game/dolls/CharaMouthVessel.h"
#include "game/dolls/CharaTouVessel.h"
#include "game/dolls/CharaWingVessel.h"
#include "game/dolls/Character.h"
#include "game/dolls/Character_DB.h"
#include "game/dolls/CharacterPoint.h"
#include "game/dolls/CharacterPoint_Default.h"
#include "game/dolls/CharacterPoints.h"
#include "game/dolls/CharacterThroughDoorPoint.h"
#include "game/dolls/ClothesSavePos.h"
#include "game/dolls/FitScroll.h"
#include "game/dolls/MiniPlayVessel.h"
#include "game/dolls/RenModel.h"
#include "game/dolls/ScenePlayItem.h"
#include "game/dolls/SetClothes.h"
#include "game/dolls/Stage_DragPlaySound.h"
#include "game/dolls/UndressedClothes.h"
#include "game/dolls/Vessel_Rope.h"
#include "game/dolls/WardrobeClothes.h"
#include "game/dolls/WardrobeClothes_CharacterLike.h"

// Type and name are passed separately, so renaming a class does not rename its entry. The string
// has to go on matching the scene files.
void RegisterDollsComponents(eng::ComponentRegistry& r) {
    r.Register<BanShi>("BanShi");
    r.Register<Vessel_Rope>("Vessel_Rope");
    r.Register<Bed_Vessel>("Bed_Vessel");
    r.Register<CantEatTitle>("CantEatTitle");
    r.Register<Chair>("Chair");
    r.Register<Chair_RideHorse>("Chair_RideHorse");
    r.Register<Chair_mini>("Chair_mini");
    r.Register<Chara_mini>("Chara_mini");
    // Derives from MiniPlayVessel, which is entered further down: the list is not sorted by
    // inheritance.
    r.Register<EndToTargetMiniPlayVessel>("EndToTargetMiniPlayVessel");
    r.Register<Food_mini>("Food_mini");
    r.Register<CharaBodyVessel>("CharaBodyVessel");
    r.Register<CharaHandVessel>("CharaHandVessel");
    r.Register<CharaMiniMouthVessel>("CharaMiniMouthVessel");
    r.Register<CharaMouthVessel>("CharaMouthVessel");
    r.Register<CharaTouVessel>("CharaTouVessel");
    r.Register<CharaWingVessel>("CharaWingVessel");
    r.Register<Character>("Character");
    // Character and Character_DB share the base TrayDoll but are entered apart, as the scene's
    // name decides which of them a doll is.
    r.Register<Character_DB>("Character_DB");
    r.Register<CharacterPoint>("CharacterPoint");
    r.Register<CharacterPoint_Default>("CharacterPoint_Default");
    // A MonoSingleton, entered like an ordinary component; ClothesSavePos below is another.
    r.Register<CharacterPoints>("CharacterPoints");
    r.Register<CharacterThroughDoorPoint>("CharacterThroughDoorPoint");
    r.Register<ClothesSavePos>("ClothesSavePos");
    r.Register<FitScroll>("FitScroll");
    r.Register<MiniPlayVessel>("MiniPlayVessel");
    r.Register<RenModel>("RenModel");
    r.Register<ScenePlayItem>("ScenePlayItem");
    r.Register<SetClothes>("SetClothes");
    r.Register<UndressedClothes>("UndressedClothes");
    r.Register<WardrobeClothes>("WardrobeClothes");
    r.Register<WardrobeClothes_CharacterLike>("WardrobeClothes_CharacterLike");
    r.Register<Stage_DragPlaySound>("Stage_DragPlaySound");
}
