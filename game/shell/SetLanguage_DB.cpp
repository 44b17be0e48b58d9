/*
 * Waits kDelay seconds after Start, then sets the named slot's display index to index_CH or
 * index_EN. The language is read after the wait, so a change made during it still counts.
 */
#include "game/shell/SetLanguage_DB.h"

#include "engine/anim/Armature.h"
#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "game/interaction/DontDestory.h"

void SetLanguage_DB::Reflect(eng::FieldTable<SetLanguage_DB>& t) {
    t.Field("slotName", &SetLanguage_DB::slotName);
    t.Field("index_CH", &SetLanguage_DB::index_CH);
    t.Field("index_EN", &SetLanguage_DB::index_EN);
}

void SetLanguage_DB::Start() { StartCoroutine(ShowLanguage()); }

eng::Routine SetLanguage_DB::ShowLanguage() {
    co_await eng::WaitForSeconds(kDelay);
    auto* armature = GetComponent<eng::Armature>();
    eng::Slot* slot = armature ? armature->GetSlot(slotName) : nullptr;
    // Reached both when the object has no armature and when the armature lacks a slot of that
    // name.
    if (!slot) {
        eng::Debug::LogError("SetLanguage_DB on " + gameObject()->name() + ": no skeletal slot \"" + slotName + "\"");
        co_return;
    }
    slot->set_displayIndex(DontDestory::Iszh() ? index_CH : index_EN);
}
