/*
 * Ties an item's arrivals in doll hands to the scene's music and to an effect object. Start
 * subscribes to the item's two receptor events and the hub's two scene-switch events, and all four
 * lead to StartMusic or StopMusic. The scene-switch handlers leave inDollHand_ alone, which lets
 * OnCloseLoading tell whether to start again.
 */
#include "game/dolls/Stage_DragPlaySound.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/dolls/DollPart.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/SceneMusicGlobal.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"

void Stage_DragPlaySound::Reflect(eng::FieldTable<Stage_DragPlaySound>& t) {
    t.Field("thisGoods", &Stage_DragPlaySound::thisGoods);
    t.Field("soundType", &Stage_DragPlaySound::soundType);
    t.Field("effect", &Stage_DragPlaySound::effect);
}

bool Stage_DragPlaySound::IsDollHand(const Vessel* vessel) {
    const auto* hand = dynamic_cast<const CharaHandVessel*>(vessel);
    // A hand receptor alone is not enough: DollOf must also find a doll for it.
    return hand && DollPart::DollOf(hand);
}

void Stage_DragPlaySound::Start() {
    if (!thisGoods) thisGoods.Reset(GetComponent<Goods>());
    if (thisGoods) {
        // Authored in a hand, it was taken before it listened: it plays from the next arrival.
        inDollHand_ = IsDollHand(thisGoods->parentVessel.get());
        // Both handlers filter by receptor, so moving the item between other receptors changes
        // neither the flag nor the music.
        thisGoods->onInVessel.Add(this, [this](Vessel* v) {
            if (IsDollHand(v)) PutIntoDollHand();
        });
        thisGoods->onOutVessel.Add(this, [this](Vessel* v) {
            if (IsDollHand(v)) TakeOutOfDollHand();
        });
    } else {
        eng::Debug::LogWarning("Stage_DragPlaySound on " + gameObject()->name() + ": no item to follow into a hand");
    }
    // These are added even without an item; the flag then stays false unless PutIntoDollHand is
    // called directly.
    MyEvent* hub = MyEvent::Instance();
    hub->startLoadingScene.Add(this, [this] { OnStartLoadingScene(); });
    hub->CloseLoading.Add(this, [this](SceneNameType scene) { OnCloseLoading(scene); });
}

void Stage_DragPlaySound::PutIntoDollHand() {
    inDollHand_ = true;
    StartMusic();
}

void Stage_DragPlaySound::TakeOutOfDollHand() {
    inDollHand_ = false;
    StopMusic();
}

// The switch steps apply only to scenes with a left bound (MyGlobal::leftRange).
void Stage_DragPlaySound::OnStartLoadingScene() {
    if (MyGlobal::Instance()->leftRange) StopMusic();
}

// Still in the hand it entered: it travelled with its doll.
void Stage_DragPlaySound::OnCloseLoading(SceneNameType) {
    if (MyGlobal::Instance()->leftRange && inDollHand_) StartMusic();
}

void Stage_DragPlaySound::StartMusic() {
    // The effect is switched even when there is no SceneMusicGlobal.
    if (SceneMusicGlobal* keeper = SceneMusicGlobal::Instance()) keeper->AddMusicSound(soundType);
    if (effect) effect->SetActive(true);
}

void Stage_DragPlaySound::StopMusic() {
    // Must name the same soundType that StartMusic added, so changing the field while playing
    // would leave the old entry behind.
    if (SceneMusicGlobal* keeper = SceneMusicGlobal::Instance()) keeper->RemoveMusicSound(soundType);
    if (effect) effect->SetActive(false);
}
