/*
 * Steps through a list of pictures on each click and shows the current one on the sprite renderer.
 * Switch advances nowIndex, toggles the eye and leaves the drawing to ShowNow, which Start also
 * uses for the initial picture. The optional smoke comes from the object pool.
 */
#include "game/rooms/SwitchScreen.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"

void SwitchScreen::Start() {
    OnPressClick.Add(this, [this] { Switch(); });
    if (eye_Obj) eye_Obj->SetActive(false);
    ShowNow();
}

void SwitchScreen::Switch() {
    // Comes before the empty check, so a screen without pictures still puffs.
    if (smoke) Puff();
    // A screen without pictures has nothing to change to.
    if (screenSprs.empty()) return;
    // Wraps round: with three pictures, index 2 goes to 0.
    nowIndex = (nowIndex + 1) % static_cast<int>(screenSprs.size());
    if (eye_Obj) eye_Obj->SetActive(screenSprs[static_cast<size_t>(nowIndex)].name.empty());
    ShowNow();
}

void SwitchScreen::ShowNow() {
    // nowIndex can be set through Reflect, so its range is checked before it indexes the list.
    if (!screen_SR || nowIndex < 0 || nowIndex >= static_cast<int>(screenSprs.size())) return;
    const eng::SpriteField& picture = screenSprs[static_cast<size_t>(nowIndex)];
    screen_SR->set_sprite(picture.sprite, picture.name);
}

void SwitchScreen::Puff() {
    AudioManager::Instance()->PlaySound(SoundType::yuanlin);
    const eng::GameObject* smokeTemplate = MyGlobal::Instance()->Smoke_Food();
    const eng::Vector3 at = (screen_SR ? screen_SR->transform() : transform())->position() + Offset;
    if (smokeTemplate) GameObjectPool::Instance()->CreateObject(smokeTemplate, at, MyGlobal::Instance()->ActiveScene_Tf());
}

void SwitchScreen::Reflect(eng::FieldTable<SwitchScreen>& t) {
    t.Inherit<MyCollButton>();
    t.Field("screenSprs", &SwitchScreen::screenSprs)
        .Field("screen_SR", &SwitchScreen::screen_SR)
        .Field("eye_Obj", &SwitchScreen::eye_Obj)
        .Field("nowIndex", &SwitchScreen::nowIndex)
        .Field("smoke", &SwitchScreen::smoke)
        .Field("Offset", &SwitchScreen::Offset);
}
