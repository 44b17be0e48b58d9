/*
 * Drives a shower's water, bubbles and sound from its receptor and its shower head. Events of
 * vessel and pentou go to OpenCloseWater, which switches the water object; that object's active
 * flag is the record of whether the water runs. sourceItem_ holds the looping player, which is
 * stopped when the room is hidden and may start again when it returns.
 */
#include "game/rooms/BathTub.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/framework/MyFlurry.h"
#include "game/interaction/MyCollButton.h"
#include "game/interaction/Vessel.h"

namespace {
eng::GameObject* ChildObject(eng::Transform* root, const char* name) {
    eng::Transform* t = FindHelper::FindChild(root, name);
    return t ? t->gameObject() : nullptr;
}
}  // namespace

void BathTub::Awake() {
    // Found this early because OnEnable reads vessel as well as Start; a reference set in the
    // scene is kept.
    if (!vessel) vessel.Reset(GetComponent<Vessel>());
}

void BathTub::Start() {
    if (!bubble_Part) bubble_Part.Reset(ChildObject(transform(), "Bubble"));
    if (!water_Part) water_Part.Reset(ChildObject(transform(), "Waterdrops"));
    // Without these two no handler is attached. bubble_Part and pentou may be missing, and then
    // only their own effect falls away.
    if (!water_Part || !vessel) {
        eng::Debug::LogError(gameObject()->name() + ": a shower needs its receptor and a \"Waterdrops\" child; it stays off");
        return;
    }
    vessel->onChildAdded.Add(this, [this](Goods*) {
        ShowBubbles(true);
        OpenCloseWater(true);
    });
    vessel->onChildRemoved.Add(this, [this](Goods*) {
        ShowBubbles(false);
        OpenCloseWater(false);
    });
    if (pentou) pentou->OnPressClick.Add(this, [this] { OpenCloseWater(!WaterOn()); });
}

void BathTub::OpenCloseWater(bool isOpen) {
    if (!water_Part) return;
    water_Part->SetActive(isOpen);
    if (needfire) MyFlurry::LogEvent("泳池淋浴的点击次数");
    if (!isOpen) return StopSound();
    // Water switched on in a hidden room stays silent here; OnEnable starts the sound later if the
    // receptor is occupied. A repeated call with true keeps the running player instead of starting
    // a second loop.
    if (water_Part->activeInHierarchy() && !sourceItem_) StartSound();
}

// activeSelf keeps its value while the room is hidden, so OnEnable can tell that the water was
// left running.
bool BathTub::WaterOn() const { return water_Part && water_Part->activeSelf(); }

void BathTub::OnEnable() {
    // Back in the room with someone under the running shower: its sound comes back with it.
    if (vessel && vessel->itemCount > 0 && WaterOn() && !sourceItem_) StartSound();
}

// A hidden room keeps no shower sound running.
void BathTub::OnDisable() { StopSound(); }

void BathTub::ShowBubbles(bool on) {
    if (bubble_Part) bubble_Part->SetActive(on);
}

void BathTub::StartSound() { sourceItem_ = AudioManager::Instance()->PlaySound(SoundType::pentou, true); }

void BathTub::StopSound() {
    // Pooled players are reused: stop it only while it still plays the shower.
    if (sourceItem_ && AudioManager::HasInstance() && sourceItem_->audioname == eng::EnumName(SoundType::pentou))
        AudioManager::Instance()->StopSound(sourceItem_);
    // Emptied in either case, or the checks on sourceItem_ would keep the sound from starting
    // again.
    sourceItem_ = {};
}

void BathTub::Reflect(eng::FieldTable<BathTub>& t) {
    t.Field("bubble_Part", &BathTub::bubble_Part)
        .Field("water_Part", &BathTub::water_Part)
        .Field("vessel", &BathTub::vessel)
        .Field("pentou", &BathTub::pentou)
        .Field("needfire", &BathTub::needfire);
}
