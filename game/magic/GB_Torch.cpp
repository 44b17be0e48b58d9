/*
 * Hides its flame at set-up and shows it when the Topple on the same object reports a hit; nothing
 * here puts it out.
 */
#include "game/magic/GB_Torch.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/Topple.h"

void GB_Torch::Reflect(eng::FieldTable<GB_Torch>& t) { t.Inherit<Toys>(); }

void GB_Torch::Start() {
    Toys::Start();
    if (eng::Transform* flame = FindHelper::FindChild(transform(), kFlame)) fireObj.Reset(flame->gameObject());
    if (fireObj) fireObj->SetActive(false);
    auto* topple = GetComponent<Topple>();
    if (!topple || !fireObj) {
        eng::Debug::LogError("GB_Torch " + gameObject()->name() + ": no pour add-on or no \"fire\"; it never lights");
        return;
    }
    // The collider that was hit is not looked at, so whatever Topple reports lights the flame.
    topple->onHitIn.Add(this, [this](eng::BoxCollider*) {
        if (fireObj) fireObj->SetActive(true);
    });
}
