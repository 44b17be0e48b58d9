/*
 * Puts a stick under this transform at a tap and stores it in the SugarManager at once, but calls
 * Opinion only after the delay, from OpenSpinner. A child here means a stick is still waiting, and
 * taps are ignored.
 */
#include "game/rooms/ClickTotake.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/DelayToInvoke.h"
#include "game/interaction/MyCollButton.h"
#include "game/rooms/ClickCreat.h"
#include "game/rooms/SugarManager.h"

void ClickTotake::Start() {
    sugarManager.Reset(GetComponentInParent<SugarManager>());
    collButton.Reset(GetComponent<MyCollButton>());
    if (collButton) collButton->OnPressClick.Add(this, [this] { OnClick(); });
}

void ClickTotake::OnClick() {
    if (transform()->childCount() > 0 || !sugarManager) return;
    if (!qianzi) {
        eng::Debug::LogWarning("ClickTotake on " + gameObject()->name() + ": no stick template");
        return;
    }
    eng::GameObject* stick = eng::Instantiate(qianzi.get(), transform());
    stick->transform()->set_localPosition({0, 0, 0});
    stick->SetActive(true);
    sugarManager->rod.Reset(stick);
    // The callback tests this Ref, so the holder may be destroyed during the wait.
    eng::Ref<ClickTotake> self(this);
    StartCoroutine(DelayToInvoke::DelayToInvokeDo(
        [self] {
            if (self) self->OpenSpinner();
        },
        kJoinDelaySeconds));
}

void ClickTotake::OpenSpinner() {
    // Without a tang or its collider there is nothing to enable, but Opinion is still called.
    if (sugarManager->tang)
        if (auto* box = sugarManager->tang->GetComponent<eng::BoxCollider>()) box->set_enabled(true);
    sugarManager->Opinion();
}

void ClickTotake::Reflect(eng::FieldTable<ClickTotake>& t) { t.Field("qianzi", &ClickTotake::qianzi); }
