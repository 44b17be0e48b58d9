/*
 * Start finds the drawer's parts by child name, hooks the tap and applies the scene's initial
 * state through ChangeOpenClose, the same path a tap takes. That method records the state, starts
 * the slide and lets ShowState swap the two pictures at the right moment.
 */
#include "game/kit/OpenCloseDrawer.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/MyCollButton.h"

namespace {
eng::GameObject* ChildNamed(eng::Transform* root, const char* name) {
    eng::Transform* t = FindHelper::FindChild(root, name);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void OpenCloseDrawer::Start() {
    drawerObj.Reset(FindHelper::FindChild(transform(), "Drawer"));
    opened_Obj.Reset(ChildNamed(transform(), "Opened"));
    closed_Obj.Reset(ChildNamed(transform(), "Closed"));
    if (MyCollButton* button = GetComponent<MyCollButton>())
        button->OnPressClick.Add(this, [this] { ChangeOpenClose(!isOpened, false); });
    else
        eng::Debug::LogWarning("OpenCloseDrawer on " + gameObject()->name() + ": no MyCollButton to tap");
    ChangeOpenClose(isOpened, true);
}

void OpenCloseDrawer::ChangeOpenClose(bool opened, bool isInit) {
    // The state changes before the slide ends, so a tap in mid-slide turns the drawer back.
    isOpened = opened;
    if (!isInit) AudioManager::Instance()->PlaySound(opened ? SoundType::choutiop : SoundType::chouticl);
    // The running slide is dropped first, or two tweens would pull the front towards different
    // places.
    slide_.Kill();
    if (opened) ShowState(true);
    // With no front to slide there is no end to wait for, so the pictures swap at once in both
    // directions.
    if (!drawerObj) {
        ShowState(opened);
        return;
    }
    slide_ = eng::DOLocalMove(drawerObj.get(), opened ? openStateLocalPos : closeStateLocalPos, kSlideSeconds);
    if (!opened) {
        // The drawer may be destroyed before the slide completes, so the callback holds a
        // reference it can test instead of a bare this.
        eng::Ref<OpenCloseDrawer> self(this);
        slide_.OnComplete([self] {
            if (self) self->ShowState(false);
        });
    }
}

void OpenCloseDrawer::ShowState(bool opened) {
    // Either picture may be missing; the other is still switched.
    if (closed_Obj) closed_Obj->SetActive(!opened);
    if (opened_Obj) opened_Obj->SetActive(opened);
}

void OpenCloseDrawer::Reflect(eng::FieldTable<OpenCloseDrawer>& t) {
    t.Field("isOpened", &OpenCloseDrawer::isOpened)
        .Field("openStateLocalPos", &OpenCloseDrawer::openStateLocalPos)
        .Field("closeStateLocalPos", &OpenCloseDrawer::closeStateLocalPos);
}
