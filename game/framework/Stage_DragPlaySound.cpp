/*
 * Adds a looping-scene sound and an optional effect object while this item sits in a doll's hand.
 * PutIntoDollHand and TakeOutOfDollHand switch both through StartMusic and StopMusic, and
 * inDollHand_ remembers the state. The two scene events reuse the same pair, so the sound pauses
 * during a scene switch and comes back afterwards.
 */
#include "game/framework/Stage_DragPlaySound.h"

#include "game/framework/MyEvent.h"
#include "game/framework/SceneMusicGlobal.h"
#include "game/interaction/MyGlobal.h"

void Stage_DragPlaySound::Reflect(eng::FieldTable<Stage_DragPlaySound>& t) {
    t.Field("soundType", &Stage_DragPlaySound::soundType);
    t.Field("effect", &Stage_DragPlaySound::effect);
}

void Stage_DragPlaySound::Start() {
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
    // inDollHand_ stays as it was, because OnCloseLoading reads it to decide whether the sound
    // returns.
    if (MyGlobal::Instance()->leftRange) StopMusic();
}

void Stage_DragPlaySound::OnCloseLoading(SceneNameType) {
    if (MyGlobal::Instance()->leftRange && inDollHand_) StartMusic();
}

void Stage_DragPlaySound::StartMusic() {
    if (SceneMusicGlobal* keeper = SceneMusicGlobal::Instance()) keeper->AddMusicSound(soundType);
    if (effect) effect->SetActive(true);
}

void Stage_DragPlaySound::StopMusic() {
    if (SceneMusicGlobal* keeper = SceneMusicGlobal::Instance()) keeper->RemoveMusicSound(soundType);
    if (effect) effect->SetActive(false);
}
