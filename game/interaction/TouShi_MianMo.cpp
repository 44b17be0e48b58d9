/*
 * Runs a face mask through one wearing as a chain of delayed steps. EnableColl(true) locks the
 * mask and waits for the end of the frame, SitOnFace swaps the carried form for the one on the
 * face, and FadeAndLeave fades that out and sends the mask back. RebuildReset restores the carried
 * form, the opacity and the dragging for the next wearing.
 */
#include "game/interaction/TouShi_MianMo.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/FindHelper.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/MyGlobal.h"

namespace {
constexpr float kWornSeconds = 3;
constexpr float kFadeSeconds = 1;
}  // namespace

void TouShi_MianMo::Reflect(eng::FieldTable<TouShi_MianMo>& t) {
    t.Inherit<TouShi>();
    t.Field("maskHold", &TouShi_MianMo::maskHold);
}

eng::SpriteRenderer* TouShi_MianMo::MaskInFace() {
    // The search is repeated while nothing has been found, so callers have to expect a null
    // result.
    if (!maskInFaceSR)
        if (eng::Transform* face = FindHelper::FindChild(transform(), "MaskInFace"))
            maskInFaceSR.Reset(face->gameObject()->GetComponent<eng::SpriteRenderer>());
    return maskInFaceSR.get();
}

void TouShi_MianMo::Start() {
    TouShi::Start();
    MaskInFace();
}

void TouShi_MianMo::EnableColl(bool isInTou) {
    // Letting go needs no work here, as RebuildReset restores the carried state. The base version
    // is not called for either value: this class switches its own two forms instead of the hat
    // sprites.
    if (!isInTou) return;
    // Locked at once and not at the end of the frame, so no finger can take the mask in between.
    SetCanDrag(false);
    // The delayed steps run outside this component and may outlast it, so each one checks the
    // reference before it uses the mask.
    eng::Ref<TouShi_MianMo> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDoEndFrame([self] {
        if (self) self->SitOnFace();
    }));
}

void TouShi_MianMo::SitOnFace() {
    // Jumps to the end of a move still under way, so that the mask is in place before the smoke is
    // created at its position.
    move_Tween.Complete();
    if (maskHold) maskHold->SetActive(false);
    if (eng::SpriteRenderer* face = MaskInFace()) face->gameObject()->SetActive(true);
    if (const eng::GameObject* smoke = MyGlobal::Instance()->Smoke_Food()) {
        const eng::BoxCollider* box = this_Coll();
        GameObjectPool::Instance()->CreateObject(smoke->name(), smoke,
                                                 box ? box->bounds().center : transform()->position());
    }
    eng::Ref<TouShi_MianMo> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self] {
            if (self) self->FadeAndLeave();
        },
        kWornSeconds));
}

void TouShi_MianMo::FadeAndLeave() {
    eng::Ref<TouShi_MianMo> self(this);
    eng::DOFade(MaskInFace(), 0, kFadeSeconds).OnComplete([self] {
        if (!self) return;
        // The mask leaves its present vessel before it is rebuilt and put into one again.
        self->OutVessel(true);
        self->RebuildAndInVessel();
    });
}

void TouShi_MianMo::RebuildReset() {
    TouShi::RebuildReset();
    if (maskHold) maskHold->SetActive(true);
    if (eng::SpriteRenderer* face = MaskInFace()) {
        // The fade left the opacity at 0; without this the mask would be invisible the next time
        // it is worn.
        MyUtil::SetColorA(face, 1);
        face->gameObject()->SetActive(false);
    }
    SetCanDrag(true);
}
