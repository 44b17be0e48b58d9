/*
 * Opens and shuts a cupboard without deactivating its inside. A tap goes through Toggle to
 * ChangeOpenClose, which plays the sound, swaps the pictures and then passes the state on to the
 * hook rail, the items inside and their colliders in a fixed order. Start runs the same method
 * silently, so the contents match the scene's initial state from the beginning.
 */
#include "game/kit/OpenCloseShelf_Coll.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/HangVessel.h"
#include "game/interaction/TouchItem.h"
#include "game/interaction/Vessel.h"
#include "game/interaction/OpenCloseShelf.h"
#include "game/interaction/MyCollButton.h"

namespace {

eng::GameObject* ChildNamed(eng::Transform* root, const char* name) {
    eng::Transform* t = FindHelper::FindChild(root, name);
    return t ? t->gameObject() : nullptr;
}

// The touch colliders (3D boxes); receptors' outlines are switched through their receptor.
void SetTouchColliders(eng::GameObject* go, bool on) {
    for (eng::BoxCollider* c : go->GetComponentsInChildren<eng::BoxCollider>()) {
        c->set_enabled(on);
        eng::Debug::Log(std::string(on ? "True" : "False") + "   " + c->gameObject()->name());
    }
}

}  // namespace

void OpenCloseShelf_Coll::Start() {
    opened_Obj.Reset(ChildNamed(transform(), "Opened"));
    closed_Obj.Reset(ChildNamed(transform(), "Closed"));
    // Both children are required: if one is missing no tap is hooked up, and ChangeOpenClose
    // returns before changing the state.
    if (!opened_Obj || !closed_Obj) {
        eng::Debug::LogWarning("OpenCloseShelf_Coll on " + gameObject()->name() + ": needs \"Opened\" and \"Closed\"");
        return;
    }
    // A button on the cupboard itself takes precedence; otherwise the open and the shut picture
    // may each carry one, and both lead to Toggle.
    if (MyCollButton* button = GetComponent<MyCollButton>()) {
        button->OnPressClick.Add(this, [this] { Toggle(); });
    } else {
        for (const auto& door : {opened_Obj, closed_Obj})
            if (MyCollButton* b = door->GetComponent<MyCollButton>()) b->OnPressClick.Add(this, [this] { Toggle(); });
    }
    ChangeOpenClose(isOpened, true);
}

void OpenCloseShelf_Coll::Toggle() {
    ChangeOpenClose(!isOpened, false);
    // Listeners hear of taps only, after the new state is fully applied; a direct call of
    // ChangeOpenClose does not raise the event.
    onOpenCloseShelf.Invoke(isOpened);
}

void OpenCloseShelf_Coll::ChangeOpenClose(bool opened, bool isInit) {
    if (!opened_Obj || !closed_Obj) return;
    isOpened = opened;
    if (!isInit) {
        const SoundType sound = opened ? openShifSound : closeShifSound;
        // A sound left at none keeps that direction silent.
        if (sound != SoundType::none) AudioManager::Instance()->PlaySound(sound);
    }
    closed_Obj->SetActive(!opened);
    // Only the renderer is switched here, because deactivating the object would take everything
    // under it away too.
    if (auto* sr = opened_Obj->GetComponent<eng::SpriteRenderer>()) sr->set_enabled(opened);
    // The hook rail comes back before the inside is switched on, so the toys hanging on it and its
    // own receptor are switched on with the rest; when closing it goes last, as it was.
    if (opened) ShowHookRail(true);
    SetInsideUsable(opened);
    if (!opened) ShowHookRail(false);
    SetInsideColliders(opened);
}

void OpenCloseShelf_Coll::ShowHookRail(bool opened) {
    eng::Transform* inside = opened_Obj->transform();
    // GetChild(0) needs at least one child, so an empty inside ends here.
    if (inside->childCount() == 0) return;
    eng::GameObject* first = inside->GetChild(0)->gameObject();
    // The first child counts as a rail only if it carries a HangVessel; with anything else in that
    // place nothing is hidden.
    if (!first->GetComponent<HangVessel>()) return;
    eng::Debug::Log("hang");
    first->SetActive(opened);
}

void OpenCloseShelf_Coll::SetInsideUsable(bool opened) {
    for (TouchItem* item : opened_Obj->GetComponentsInChildren<TouchItem>()) item->SetCanDrag(opened);
    for (Vessel* v : opened_Obj->GetComponentsInChildren<Vessel>()) v->SetVesselCanUse(opened);
    // A nested cupboard is only barred from use; its own open or shut state is not written here.
    for (OpenCloseShelf* shelf : opened_Obj->GetComponentsInChildren<OpenCloseShelf>()) shelf->canUse = opened;
}

void OpenCloseShelf_Coll::SetInsideColliders(bool opened) {
    // The whole subtree is covered, so boxes of toys put in later are switched at the next change
    // as well.
    SetTouchColliders(opened_Obj.get(), opened);
}

void OpenCloseShelf_Coll::Reflect(eng::FieldTable<OpenCloseShelf_Coll>& t) {
    t.Field("openShifSound", &OpenCloseShelf_Coll::openShifSound)
        .Field("closeShifSound", &OpenCloseShelf_Coll::closeShifSound)
        .Field("isOpened", &OpenCloseShelf_Coll::isOpened);
}
