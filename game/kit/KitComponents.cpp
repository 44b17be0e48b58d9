/*
 * Binds the kit's component types to the names that scene files use for them. One function makes
 * all the entries in the registry it is given and keeps no state of its own. Each entry pairs a
 * type with a string spelled exactly like it, and the type's header must be included above. Adding
 * a component therefore takes two edits here, an include and an entry under the fitting group.
 */
#include "game/kit/A111.h"
#include "game/kit/A2.h"
#include "game/kit/AlbumFrame.h"
#include "game/kit/AudionManager.h"
#include "game/kit/Aut_DragToCreate.h"
#include "game/kit/Aut_Flower.h"
#include "game/kit/Aut_FlowerKettle.h"
#include "game/kit/Aut_FlowerLand.h"
#include "game/kit/Aut_Manure.h"
#include "game/kit/Aut_Seed.h"
#include "game/kit/Bianse.h"
#include "game/kit/Brush.h"
#include "game/kit/Brush_Line.h"
#include "game/kit/Brush_SR.h"
#include "game/kit/Caidai.h"
#include "game/kit/CameTaget.h"
#include "game/kit/ChangeBG.h"
#include "game/kit/Changebgitem.h"
#include "game/kit/ClearLineButton.h"
#include "game/kit/Clickdes.h"
#include "game/kit/ClickPlayEffect.h"
#include "game/kit/ClickSound.h"
#include "game/kit/Clicktoac.h"
#include "game/kit/ClickToChange.h"
#include "game/kit/ClickToCreateEffect.h"
#include "game/kit/ClicktoPar.h"
#include "game/kit/ClickToPlay.h"
#include "game/kit/ClicktoRock.h"
#include "game/kit/ClickTween.h"
#include "game/kit/ConveyorVessel.h"
#include "game/kit/Demo1.h"
#include "game/kit/Destroy.h"
#include "game/kit/DownPlayEffect.h"
#include "game/kit/DR_Brush_Line.h"
#include "game/kit/DR_MyPaint_Line.h"
#include "game/kit/DR_Paint_LineRenderer.h"
#include "game/kit/DragInDoor.h"
#include "game/kit/DragPlayEffect.h"
#include "game/kit/DragRotate.h"
#include "game/kit/DragRotate_Balance.h"
#include "game/kit/DragToCreateSth.h"
#include "game/kit/Dragtoplay.h"
#include "game/kit/EndToTargetVessel.h"
#include "game/kit/EyeBlink.h"
#include "game/kit/Fangai.h"
#include "game/kit/Fenbi.h"
#include "game/kit/FireplaceVessel.h"
#include "game/kit/FishMove.h"
#include "game/kit/FishMoveRange.h"
#include "game/kit/flower.h"
#include "game/kit/FManager.h"
#include "game/kit/Food_CustomGrow.h"
#include "game/kit/FreshCopyOnShow.h"
#include "game/kit/GoodsInSand.h"
#include "game/kit/Guangzhu.h"
#include "game/kit/Hehua.h"
#include "game/kit/HintHand.h"
#include "game/kit/Jiaodu.h"
#include "game/kit/KitComponents.h"
#include "game/kit/LittleGame.h"
#include "game/kit/LoadingPanel.h"
#include "game/kit/LoadingScene.h"
#include "game/kit/LunBoUI.h"
#include "game/kit/Luz.h"
#include "game/kit/ModelButton.h"
#include "game/kit/ModelDrag.h"
#include "game/kit/Move_Star.h"
#include "game/kit/MoveAndReset.h"
#include "game/kit/MoveandSet.h"
#include "game/kit/MyPaint_Line.h"
#include "game/kit/MyPainter.h"
#include "game/kit/MyPainter_SR.h"
#include "game/kit/OpenCloseDrawer.h"
#include "game/kit/OpenCloseShelf_Coll.h"
#include "game/kit/Paint.h"
#include "game/kit/Paint_LineRenderer.h"
#include "game/kit/Paint_SR.h"
#include "game/kit/ParMove.h"
#include "game/kit/Penquan.h"
#include "game/kit/PicSaveRead.h"
#include "game/kit/PlayAnimRandom_Click.h"
#include "game/kit/PlayAnimRandomReturn_Click.h"
#include "game/kit/PlayAnimRandomTime.h"
#include "game/kit/PlayaniOne.h"
#include "game/kit/PlayDBAnimFB.h"
#include "game/kit/Port_FishMove.h"
#include "game/kit/Port_FishMoveRange.h"
#include "game/kit/Qipao.h"
#include "game/kit/Quxian.h"
#include "game/kit/Rotate_Util.h"
#include "game/kit/scale.h"
#include "game/kit/SpriteAlpha.h"
#include "game/kit/SpriteButton.h"
#include "game/kit/SunTfMove.h"
#include "game/kit/SwitchObjTime.h"
#include "game/kit/Translate.h"
#include "game/kit/UI_Control_ScrollFlow.h"
#include "game/kit/UI_Control_ScrollFlow_Item.h"
#include "game/kit/UIChange.h"

// The type argument is checked by the compiler, but the string is not: a typo there still builds
// and shows up only when a scene asks for the name. Renaming a class does not require renaming its
// string, and leaving the string alone keeps existing scene files valid.
void RegisterKitComponents(eng::ComponentRegistry& r) {
    // Spawners and effects.
    r.Register<DragToCreateSth>("DragToCreateSth");
    r.Register<ConveyorVessel>("ConveyorVessel");
    r.Register<ClickPlayEffect>("ClickPlayEffect");
    r.Register<ClickToCreateEffect>("ClickToCreateEffect");
    r.Register<DownPlayEffect>("DownPlayEffect");
    r.Register<DragPlayEffect>("DragPlayEffect");
    r.Register<Move_Star>("Move_Star");
    // Shelves, drawers and the door.
    r.Register<OpenCloseShelf_Coll>("OpenCloseShelf_Coll");
    r.Register<OpenCloseDrawer>("OpenCloseDrawer");
    r.Register<DragInDoor>("DragInDoor");
    // Skeletal-animation props.
    r.Register<PlayDBAnimFB>("PlayDBAnimFB");
    r.Register<PlayAnimRandomTime>("PlayAnimRandomTime");
    r.Register<PlayAnimRandom_Click>("PlayAnimRandom_Click");
    r.Register<PlayAnimRandomReturn_Click>("PlayAnimRandomReturn_Click");
    // Written with a small t and p, unlike DragToCreateSth above. The string has to follow the
    // type's own capitals.
    r.Register<Dragtoplay>("Dragtoplay");
    // Rotating props, forwarding receptors and regrowing food.
    r.Register<DragRotate>("DragRotate");
    r.Register<DragRotate_Balance>("DragRotate_Balance");
    r.Register<EndToTargetVessel>("EndToTargetVessel");
    r.Register<FireplaceVessel>("FireplaceVessel");
    r.Register<Food_CustomGrow>("Food_CustomGrow");
    // Scene data can set the sand colour, the mask height and the two distortion values, as well
    // as goods. A goods left unset is looked up on the same object at Start.
    r.Register<GoodsInSand>("GoodsInSand");
    // Swimming fish.
    r.Register<FishMoveRange>("FishMoveRange");
    r.Register<FishMove>("FishMove");
    // The Port_ pair are types of their own, not aliases of the two above, so a scene must name
    // the one it means.
    r.Register<Port_FishMoveRange>("Port_FishMoveRange");
    r.Register<Port_FishMove>("Port_FishMove");
    // Flower bed.
    r.Register<Aut_FlowerLand>("Aut_FlowerLand");
    // Not to be confused with the plain flower entry in the scenery group, which is another type.
    r.Register<Aut_Flower>("Aut_Flower");
    r.Register<Aut_Seed>("Aut_Seed");
    r.Register<Aut_FlowerKettle>("Aut_FlowerKettle");
    r.Register<Aut_Manure>("Aut_Manure");
    r.Register<Aut_DragToCreate>("Aut_DragToCreate");
    // Ambient motion and hints.
    r.Register<HintHand>("HintHand");
    r.Register<ParMove>("ParMove");
    r.Register<EyeBlink>("EyeBlink");
    r.Register<Luz>("Luz");
    r.Register<SwitchObjTime>("SwitchObjTime");
    r.Register<LunBoUI>("LunBoUI");
    // Its Reflect lists no fields. That costs nothing, since scale and cost are drawn afresh at
    // Start before they are used.
    r.Register<Guangzhu>("Guangzhu");
    r.Register<A2>("A2");
    r.Register<SunTfMove>("SunTfMove");
    r.Register<LittleGame>("LittleGame");
    r.Register<A111>("A111");
    r.Register<PicSaveRead>("PicSaveRead");
    // Painting boards.
    r.Register<Paint>("Paint");
    // Paint, Paint_SR and Paint_LineRenderer differ only in their suffix, yet each is a separate
    // type. The same holds for the MyPainter and Brush names below.
    r.Register<Paint_SR>("Paint_SR");
    r.Register<Paint_LineRenderer>("Paint_LineRenderer");
    r.Register<MyPainter>("MyPainter");
    r.Register<MyPainter_SR>("MyPainter_SR");
    r.Register<MyPaint_Line>("MyPaint_Line");
    r.Register<Brush>("Brush");
    r.Register<Brush_Line>("Brush_Line");
    r.Register<Brush_SR>("Brush_SR");
    r.Register<ClearLineButton>("ClearLineButton");
    // Rune board.
    r.Register<DR_Paint_LineRenderer>("DR_Paint_LineRenderer");
    // The DR_ entries repeat names from the painting boards with a prefix. Dropping the prefix
    // would still give a valid name, but of a different component.
    r.Register<DR_MyPaint_Line>("DR_MyPaint_Line");
    r.Register<DR_Brush_Line>("DR_Brush_Line");
    r.Register<Demo1>("Demo1");
    // Scenery kit.
    r.Register<Bianse>("Bianse");
    r.Register<Caidai>("Caidai");
    r.Register<ChangeBG>("ChangeBG");
    r.Register<Changebgitem>("Changebgitem");
    r.Register<Clickdes>("Clickdes");
    r.Register<ClickSound>("ClickSound");
    r.Register<Clicktoac>("Clicktoac");
    r.Register<ClickToChange>("ClickToChange");
    // Capitals vary within this family: ClickToChange and ClickToPlay have a capital T, while
    // Clicktoac, ClicktoRock and ClicktoPar do not.
    r.Register<ClicktoRock>("ClicktoRock");
    r.Register<ClicktoPar>("ClicktoPar");
    r.Register<ClickToPlay>("ClickToPlay");
    r.Register<ClickTween>("ClickTween");
    r.Register<Fangai>("Fangai");
    r.Register<Fenbi>("Fenbi");
    // The small first letter belongs to the type name and so to the string as well.
    r.Register<flower>("flower");
    r.Register<FManager>("FManager");
    // Lists no fields for scene data; Start finds the armature among the children and sets up the
    // button itself.
    r.Register<Hehua>("Hehua");
    // Scene data supplies the list of angles and the starting index. The first change then avoids
    // the angle at that index, provided there is more than one.
    r.Register<Jiaodu>("Jiaodu");
    r.Register<MoveAndReset>("MoveAndReset");
    // Has a small "and", unlike MoveAndReset just above.
    r.Register<MoveandSet>("MoveandSet");
    r.Register<Penquan>("Penquan");
    r.Register<PlayaniOne>("PlayaniOne");
    r.Register<Qipao>("Qipao");
    r.Register<Quxian>("Quxian");
    // Utility kit.
    r.Register<Destroy>("Destroy");
    r.Register<LoadingPanel>("LoadingPanel");
    r.Register<ModelDrag>("ModelDrag");
    // A global type with a very common name. Inside a class with a member called scale, such as
    // Guangzhu, the member hides it.
    r.Register<scale>("scale");
    r.Register<SpriteAlpha>("SpriteAlpha");
    r.Register<Translate>("Translate");
    r.Register<UIChange>("UIChange");
    r.Register<UI_Control_ScrollFlow>("UI_Control_ScrollFlow");
    r.Register<UI_Control_ScrollFlow_Item>("UI_Control_ScrollFlow_Item");
    r.Register<AlbumFrame>("AlbumFrame");
    r.Register<SpriteButton>("SpriteButton");
    r.Register<ModelButton>("ModelButton");
    r.Register<Rotate_Util>("Rotate_Util");
    r.Register<CameTaget>("CameTaget");
    // The spelling with n is that of the class. Changing it in the string alone would cut off
    // scenes that use this name.
    r.Register<AudionManager>("AudionManager");
    r.Register<LoadingScene>("LoadingScene");
    r.Register<FreshCopyOnShow>("FreshCopyOnShow");
}
