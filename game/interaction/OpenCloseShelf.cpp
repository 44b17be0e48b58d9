#include "game/interaction/OpenCloseShelf.h"

#include "engine/core/FieldTable.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/MyCollButton.h"

void OpenCloseShelf::Start() {
    if (eng::Transform* t = FindHelper::FindChild(transform(), "Opened")) opened_Obj.Reset(t->gameObject());
    if (eng::Transform* t = FindHelper::FindChild(transform(), "Closed")) closed_Obj.Reset(t->gameObject());
    if (MyCollButton* button = GetComponent<MyCollButton>())
        button->OnPressClick.Add(this, [this] {
            ChangeState(!isOpened);
            onOpenCloseShelf.Invoke(isOpened);
        });
    Init(isOpened);
}

void OpenCloseShelf::ChangeState(bool opened) {
    if (!canUse) return;
    isOpened = opened;
    const SoundType sound = opened ? openShlf_Sound : closeShlf_Sound;
    if (sound != SoundType::none) AudioManager::Instance()->PlaySound(sound);
    ChangeOpenClose(opened);
}

void OpenCloseShelf::Init(bool) { ChangeOpenClose(isOpened); }

void OpenCloseShelf::ChangeOpenClose(bool opened) {
    if (closed_Obj) closed_Obj->SetActive(!opened);
    if (opened_Obj) opened_Obj->SetActive(opened);
}

void OpenCloseShelf::Reflect(eng::FieldTable<OpenCloseShelf>& t) {
    t.Field("opened_Obj", &OpenCloseShelf::opened_Obj)
        .Field("closed_Obj", &OpenCloseShelf::closed_Obj)
        .Field("isOpened", &OpenCloseShelf::isOpened)
        .Field("canUse", &OpenCloseShelf::canUse)
        .Field("openShlf_Sound", &OpenCloseShelf::openShlf_Sound)
        .Field("closeShlf_Sound", &OpenCloseShelf::closeShlf_Sound);
}
