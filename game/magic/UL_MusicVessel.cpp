/*
 * Runs the stage's show by counting the Character components below it. A settled item can start
 * the show, and a removed one causes a fresh count at the end of the frame. Both go through
 * SetPlaying, which switches objects, animation and scene music together. playing_ makes starts
 * and stops alternate, so each added sound is removed once.
 */
#include "game/magic/UL_MusicVessel.h"

#include "engine/core/FieldTable.h"
#include "game/dolls/Character.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/interaction/SceneMusicGlobal.h"

void UL_MusicVessel::Reflect(eng::FieldTable<UL_MusicVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("soundType", &UL_MusicVessel::soundType)
        .Field("showedObjs", &UL_MusicVessel::showedObjs)
        .Field("UAC", &UL_MusicVessel::UAC)
        .Field("idleName", &UL_MusicVessel::idleName)
        .Field("musicName", &UL_MusicVessel::musicName);
}

void UL_MusicVessel::Start() {
    Vessel::Start();
    onChildAddedFin.Add(this, [this](Goods*) {
        // An item that is no doll leaves an empty stage's count at 0 and starts nothing.
        if (!playing_ && DollCount() == 1) SetPlaying(true);
    });
    onChildRemoved.Add(this, [this](Goods*) { ChildRemoved(); });
}

int UL_MusicVessel::DollCount() const {
    return static_cast<int>(gameObject()->GetComponentsInChildren<Character>().size());
}

// Looked at once the frame is over, when the item taken out has left the stage for good.
void UL_MusicVessel::ChildRemoved() {
    // The stage may be destroyed before the frame ends, so the callback holds a checked reference.
    eng::Ref<UL_MusicVessel> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDoEndFrame([self] {
        // Counting again here lets the band play on when another doll arrives within the same
        // frame.
        if (self && self->playing_ && self->DollCount() == 0) self->SetPlaying(false);
    }));
}

void UL_MusicVessel::SetPlaying(bool on) {
    playing_ = on;
    for (const eng::Ref<eng::GameObject>& obj : showedObjs)
        if (obj) obj->SetActive(on);
    if (UAC) UAC->FadeIn(on ? musicName : idleName, kFadeSeconds);
    SceneMusicGlobal* music = SceneMusicGlobal::Instance();
    // Without a music object or sound type, the objects and animation have still been switched.
    if (!music || soundType == SoundType::none) return;
    if (on) music->AddMusicSound(soundType);
    else music->RemoveMusicSound(soundType);
}
