/*
 * Keeps the name of the outfit in a slot and forwards the drawing to two bound handlers.
 * ChangeClothes runs through UndressClothes first, so the old outfit is taken off before the new
 * name is stored.
 */
#include "game/dolls/SetClothes.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/interaction/IChara.h"
#include "game/framework/AudioManager.h"

void SetClothes::UndressClothes() {
    // Cleared before the handler runs, which therefore already finds the slot bare.
    clothesName.clear();
    if (undressClothes)
        undressClothes();
    else
        eng::Debug::LogError("没有绑定脱衣方法");
}

void SetClothes::ChangeClothes(std::string name) {
    eng::Debug::Log("换的衣服名字*********" + name);
    UndressClothes();
    clothesName = name;
    if (name.empty()) return;
    if (!changeClothes) {
        eng::Debug::LogError("没有绑定换装方法");
        return;
    }
    // Only a slot under an IChara makes the changing sound.
    if (GetComponentInParent<IChara>()) AudioManager::Instance()->PlaySound(SoundType::changecloth);
    changeClothes(name);
}

void SetClothes::Reflect(eng::FieldTable<SetClothes>& t) {
    t.Field("clothesName", &SetClothes::clothesName);
    t.Field("canUse", &SetClothes::canUse);
    t.Field("clothesType", &SetClothes::clothesType);
    t.Field("forHitPoint", &SetClothes::forHitPoint);
}
