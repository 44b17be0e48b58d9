/*
 * Tints a sprite while it is pressed and, on a click, takes a copy of parObj from the pool and
 * starts a timer that hides it. createdEffects pairs each running copy with its timer. An entry
 * leaves the list through Forget when its timer fires, or when OnDisable stops the timers and
 * clears the list.
 */
#include "game/magic/RM_TaiBtn.h"

#include <algorithm>

#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"

namespace {
const eng::Color kPressed{0.7f, 0.7f, 0.7f, 1};
}  // namespace

void RM_TaiBtn::Reflect(eng::FieldTable<RM_TaiBtn>& t) {
    t.Inherit<MyCollButton>();
    t.Field("parObj", &RM_TaiBtn::parObj).Field("delayHide", &RM_TaiBtn::delayHide).Field("SR", &RM_TaiBtn::SR);
}

void RM_TaiBtn::Start() {
    MyCollButton::Start();
    OnPressDown.Add(this, [this] { MouseDown(); });
    OnPressUp.Add(this, [this] { MouseUp(); });
    OnPressClick.Add(this, [this] { MouseClick(); });
}

void RM_TaiBtn::MouseDown() {
    if (SR) SR->color = kPressed;
}

void RM_TaiBtn::MouseUp() {
    if (SR) SR->color = eng::Color::White();
}

void RM_TaiBtn::MouseClick() {
    if (!parObj) return;
    eng::Transform* from = parObj->transform();
    eng::GameObject* copy = GameObjectPool::Instance()->CreateObject(parObj->name(), parObj.get(), from->position(),
                                                                     from->rotation(), transform()->parent());
    copy->SetActive(true);
    eng::Ref<RM_TaiBtn> self(this);
    eng::Ref<eng::GameObject> ref(copy);
    // Each copy has a timer of its own: with delayHide at 6, taps at 0 and 2 seconds are hidden at
    // 6 and 8.
    const eng::RoutineHandle hide = CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self, ref] {
            if (ref) ref->SetActive(false);
            if (self) self->Forget(ref.get());
        },
        delayHide));
    createdEffects.push_back({ref, hide});
}

void RM_TaiBtn::Forget(const eng::GameObject* copy) {
    const auto it = std::find_if(createdEffects.begin(), createdEffects.end(),
                                 [copy](const EffectDetails& d) { return d.obj.get() == copy; });
    if (it != createdEffects.end()) createdEffects.erase(it);
}

void RM_TaiBtn::OnDisable() {
    for (EffectDetails& d : createdEffects) {
        // The timer runs on a shared host, so disabling this object does not stop it; left
        // running, it could hide a copy the pool has handed out again.
        CoroutineUtils::StopCorounine_z(d.coro);
        if (d.obj) d.obj->SetActive(false);
    }
    createdEffects.clear();
}
