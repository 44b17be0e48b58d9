/*
 * Adds a burning reaction to a vessel. Start finds the fire's parts and hooks two events: an added
 * item leads to Burn, and the armature's completed animation leads to Settle. Both go through
 * SetRate, so sparks and animation change together.
 */
#include "game/kit/FireplaceVessel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/Goods.h"

namespace {
constexpr const char* kIdle = "hd";
constexpr const char* kFlare = "dj";
constexpr float kFlareFadeIn = 0.2f;
}  // namespace

void FireplaceVessel::Start() {
    Vessel::Start();
    // Parts wired in the scene data win; the search by child name fills in what was left unset.
    // Each part may still be missing, so later uses test for null.
    if (!firePart)
        if (eng::Transform* fire = FindHelper::FindChild(transform(), "fire"))
            firePart.Reset(fire->gameObject()->GetComponent<eng::ParticleSystem>());
    if (!fireUAC) fireUAC.Reset(GetComponentInChildren<eng::Armature>());
    if (fireUAC) {
        fireUAC->AddEventListener(eng::AnimationEvent::kComplete, [this](const eng::AnimationEvent&) { Settle(); }, this);
        fireUAC->Play(kIdle);
    }
    onChildAddedFin.Add(this, [this](Goods* item) { Burn(item); });
}

void FireplaceVessel::Burn(Goods* item) {
    if (ChangeFire) ChangeFire(true);
    SetRate(kBurnRate);
    if (fireUAC) fireUAC->FadeIn(kFlare, kFlareFadeIn, 1);
    eng::Ref<Goods> burning(item);
    // The item shrinks to nothing over one second and then raises its own OnInTrash. The callback
    // holds a Ref and tests it, since the item may be destroyed before the tween ends.
    item->scaleTween = eng::DOScale(item->transform(), 0.0f, kBurnSeconds).OnComplete([burning] {
        if (burning) burning->OnInTrash.Invoke();
    });
}

void FireplaceVessel::Settle() {
    if (ChangeFire) ChangeFire(false);
    SetRate(kIdleRate);
    if (fireUAC) fireUAC->Play(kIdle);
}

void FireplaceVessel::SetRate(float rate) {
    if (firePart) firePart->rateOverTime = rate;
}

void FireplaceVessel::Reflect(eng::FieldTable<FireplaceVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("fireUAC", &FireplaceVessel::fireUAC).Field("firePart", &FireplaceVessel::firePart);
}
