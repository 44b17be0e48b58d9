/*
 * Sets a map pin up once from isDownload: either its collider goes off, so it gets no taps, or an
 * endless bob starts. A tap then passes the map's drag check before the store page of itemName
 * opens.
 */
#include "game/services/MapItem.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/TransformTweens.h"
#include "game/services/BigMap.h"
#include "game/services/MyGameAdress.h"
#include "game/services/PromoServer.h"

void MapItem::Reflect(eng::FieldTable<MapItem>& t) {
    t.Field("itemName", &MapItem::itemName).Field("isDownload", &MapItem::isDownload);
}

void MapItem::Start() {
    if (!isDownload) {
        if (auto* collider = GetComponent<eng::BoxCollider>()) collider->set_enabled(false);
        return;
    }
    // The yoyo loop swings between the placed height and 0.3 above it, so the pin never drifts
    // away.
    eng::DOLocalMoveY(transform(), transform()->localPosition().y + kBobHeight, kBobSeconds)
        .SetEase(eng::Ease::InOutSine)
        .SetLoops(-1, eng::LoopType::Yoyo);
}

void MapItem::OnMouseUpAsButton() {
    if (!BigMap::Instance()->PressedWithoutMoving()) return;
    MyGameAdress::OpenStorePage(itemName, PromoServer::kPackageId, ".huawei");
}
