/*
 * Listens for the loading screen's close and, in the lab, shows a pooled copy of the INAnim
 * template for as long as the saved flag that ULAnim sets at its end is still false.
 */
#include "game/magic/UL_Arrival.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/MyGlobal.h"

void UL_Arrival::Start() {
    MyEvent::Instance()->CloseLoading.Add(this, [this](SceneNameType scene) { OnCloseLoading(scene); });
}

void UL_Arrival::OnCloseLoading(SceneNameType scene) {
    if (scene != SceneNameType::UndergroundLab || SaveReadInfo::Instance()->DataInfo().watchedULAnim) return;
    const eng::GameObject* prefab = eng::Resources::Load<eng::GameObject>(INAnim);
    if (!prefab) {
        eng::Debug::LogWarning("UL_Arrival on " + gameObject()->name() + ": no arrival animation \"" + INAnim + "\"");
        return;
    }
    eng::GameObject* anim = GameObjectPool::Instance()->CreateObject(prefab->name(), prefab, {0, 0, 0});
    // The copy's canvas is given the running game's camera here; a copy without a canvas is left
    // as it is.
    if (auto* canvas = anim->GetComponent<eng::Canvas>()) canvas->worldCamera = MyGlobal::Instance()->referenceCamera;
}

void UL_Arrival::Reflect(eng::FieldTable<UL_Arrival>& t) { t.Field("INAnim", &UL_Arrival::INAnim); }
