/*
 * Turns one press on a chip into a tap, a drag or nothing. The part is created as soon as the
 * finger goes down; crossing the marker makes it follow the finger, and the release decides
 * whether it goes to the wand, drops, or returns to the object pool. While pressed the camera is
 * held still, and while dragged out the list cannot scroll; OnMouseUp gives both back.
 */
#include "game/quest/DW_BanshiItemChip.h"

#include <glm/geometric.hpp>

#include "engine/core/FieldTable.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/SceneProperty.h"
#include "game/kit/DW_WandData.h"
#include "game/quest/DW_WandStage.h"
#include "game/quest/GameRoomGlobal.h"

void DW_BanshiItemChip::Reflect(eng::FieldTable<DW_BanshiItemChip>& t) { t.Field("chipName", &DW_BanshiItemChip::chipName); }

void DW_BanshiItemChip::Start() { startScale = transform()->localScale(); }

// Without a main camera the world point keeps its last value, while the screen point is still
// updated.
void DW_BanshiItemChip::ReadFinger() {
    const eng::Vector3 pointer = eng::Input::mousePosition();
    touchPos = {pointer.x, pointer.y};
    if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) touchPos_W = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0});
}

void DW_BanshiItemChip::OnMouseDown() {
    ReadFinger();
    pressed_ = true;
    // The finger works the chip list; the room must not pan under it.
    if (MoveCam::HasInstance()) MoveCam::Instance()->SetCanUse(false);
    pressWorld_ = touchPos_W;
    startTouchPos = touchPos;
    scale_.Kill();
    // Scaled from the size kept at Start, not the current one, so rapid presses cannot shrink the
    // chip step by step: it goes to 0.9 of its size, not on to 0.81.
    scale_ = eng::DOScale(transform(), startScale * kPressedScale, 0.1f);
    CreateToyTCInstance();
}

void DW_BanshiItemChip::OnMouseDrag() {
    if (!pressed_) return;
    ReadFinger();
    if (isDragOut) {
        ToyTCDrag(touchPos_W);
        return;
    }
    const GameRoomGlobal* board = GameRoomGlobal::Instance();
    // Until the finger is left of the marker, the drag still belongs to the list and the part
    // stays where it was made.
    if (!board->outBanshiTf || touchPos_W.x >= board->outBanshiTf->position().x) return;
    isDragOut = true;
    GameRoomGlobal::Instance()->SetScrollCanUse(false);
    startTouchPos_W = touchPos_W;
    ToyTCOutBanShi(touchPos_W);
}

void DW_BanshiItemChip::OnMouseUp() {
    if (!pressed_) return;
    pressed_ = false;
    if (MoveCam::HasInstance()) MoveCam::Instance()->SetCanUse(true);
    scale_.Kill();
    scale_ = eng::DOScale(transform(), startScale, 0.2f);
    if (isDragOut) {
        isDragOut = false;
        GameRoomGlobal::Instance()->SetScrollCanUse(true);
        ToyTCMouseUp();
        return;
    }
    // A part name the catalogue lacks made no part: the chip does nothing.
    if (!chipItemGo) return;
    // Only the press and release points count: 3.0 to 3.15 is a tap (0.15 is under 0.2), 3.0 to
    // 3.3 is not, and the part is given back.
    if (glm::distance(eng::Vector2(pressWorld_), eng::Vector2(touchPos_W)) < kTapDistance) {
        chipItemGo->transform()->set_position(transform()->position());
        chipItemGo->set_ThisSortingOrder(kOutOrder);
        if (auto* stage = GameRoomGlobal::Instance()->wandStage.get()) stage->AddedWandChip(chipItemGo.get(), true);
        chipItemGo.Reset();
        return;
    }
    ToyTCCollect();
}

void DW_BanshiItemChip::CreateToyTCInstance() { chipItemGo.Reset(DW_WandData::Instance()->CreateChipItem(chipName)); }

void DW_BanshiItemChip::ToyTCOutBanShi(const eng::Vector3& world) {
    if (!chipItemGo) return;
    chipItemGo->set_ThisSortingOrder(kOutOrder);
    ToyTCDrag(world);
}

void DW_BanshiItemChip::ToyTCDrag(const eng::Vector3& world) {
    if (chipItemGo) chipItemGo->transform()->set_position({world.x, world.y, kDragZ});
}

void DW_BanshiItemChip::ToyTCMouseUp() {
    if (!chipItemGo) return;
    DW_WandStage* stage = GameRoomGlobal::Instance()->wandStage.get();
    // Let go outside the drop zone, or with no stage, the part falls instead of joining the wand.
    if (stage && stage->InDropZone(eng::Vector2(touchPos_W))) stage->AddedWandChip(chipItemGo.get(), true);
    else chipItemGo->DropDown(nullptr);
    chipItemGo.Reset();
}

void DW_BanshiItemChip::ToyTCCollect() {
    if (chipItemGo) GameObjectPool::Instance()->MyDestory(chipItemGo->gameObject());
    chipItemGo.Reset();
}
