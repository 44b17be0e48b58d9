/*
 * Swaps two child objects to show a cupboard open or shut. Start finds the children and wires the
 * taps, either to the cupboard's own button or to the two doors. Taps go through Toggle to
 * ChangeState, which sets the flag, plays the sound and shows the matching child; door taps then
 * also adjust the colliders.
 */
#include "game/interaction/OpenCloseShelf.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/MyCollButton.h"

namespace {

eng::GameObject* ChildNamed(eng::Transform* root, const char* name) {
    eng::Transform* t = FindHelper::FindChild(root, name);
    return t ? t->gameObject() : nullptr;
}

MyCollButton* ButtonOf(const eng::Ref<eng::GameObject>& go) { return go ? go->GetComponent<MyCollButton>() : nullptr; }

// Recursion stops at the skipped object and at inactive ones, so nothing below them is touched and
// their colliders keep their settings.
void SetBoxColliders(eng::Transform* t, const eng::GameObject* skip, bool on) {
    eng::GameObject* go = t->gameObject();
    if (go == skip || !go->activeInHierarchy()) return;
    for (eng::BoxCollider* c : go->GetComponents<eng::BoxCollider>()) c->set_enabled(on);
    for (eng::BoxCollider2D* c : go->GetComponents<eng::BoxCollider2D>()) c->set_enabled(on);
    for (int i = 0; i < t->childCount(); ++i) SetBoxColliders(t->GetChild(i), skip, on);
}

}  // namespace

void OpenCloseShelf::Start() {
    opened_Obj.Reset(ChildNamed(transform(), "Opened"));
    closed_Obj.Reset(ChildNamed(transform(), "Closed"));
    // The doors are wired only when the cupboard has no button of its own, so one tap cannot reach
    // both handlers.
    if (MyCollButton* button = GetComponent<MyCollButton>()) {
        button->OnPressClick.Add(this, [this] { Toggle(); });
    } else {
        if (MyCollButton* door = ButtonOf(opened_Obj)) door->OnPressClick.Add(this, [this] { DoorTapped(); });
        if (MyCollButton* door = ButtonOf(closed_Obj)) door->OnPressClick.Add(this, [this] { DoorTapped(); });
    }
    // Shows the starting state through Init, so no sound plays and no event is raised.
    Init(isOpened);
}

void OpenCloseShelf::Toggle() {
    ChangeState(!isOpened);
    // isOpened is read again after ChangeState, so listeners get the state that holds now.
    onOpenCloseShelf.Invoke(isOpened);
}

void OpenCloseShelf::DoorTapped() {
    // A locked cupboard ignores the open door too: closing it would switch off the colliders of
    // everything still shown, the open door's among them, and leave it shut to taps for good.
    if (!canUse) return;
    Toggle();
    // This follows Toggle because it needs the new state: on closing, "Opened" is already inactive
    // and is passed over, while "Closed" is skipped and can still take the tap that opens it.
    SetCollidersEnabled(isOpened);
}

void OpenCloseShelf::SetCollidersEnabled(bool on) { SetBoxColliders(transform(), closed_Obj.get(), on); }

void OpenCloseShelf::ChangeState(bool opened) {
    if (!canUse) return;
    isOpened = opened;
    const SoundType sound = opened ? openShlf_Sound : closeShlf_Sound;
    if (sound != SoundType::none) AudioManager::Instance()->PlaySound(sound);
    ChangeOpenClose(opened);
}

// The argument is ignored; the isOpened field decides what is shown.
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
