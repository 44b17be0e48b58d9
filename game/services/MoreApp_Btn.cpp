/*
 * Adds a click handler to the object's button, if it has one; itemName is read at the click, so a
 * later change of it counts.
 */
#include "game/services/MoreApp_Btn.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/services/MyGameAdress.h"
#include "game/services/PromoServer.h"

void MoreApp_Btn::Reflect(eng::FieldTable<MoreApp_Btn>& t) { t.Field("itemName", &MoreApp_Btn::itemName); }

void MoreApp_Btn::Start() {
    if (auto* button = GetComponent<eng::Button>())
        button->onClick.Add(this, [this] { MyGameAdress::OpenStorePage(itemName, PromoServer::kPackageId, "huawei"); });
}
