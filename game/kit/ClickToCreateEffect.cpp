/*
 * Loads the template on each click and places a pooled copy of it, unrotated, in the scene. A
 * template that does not load is logged and the click does nothing more.
 */
#include "game/kit/ClickToCreateEffect.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "game/framework/GameObjectPool.h"

void ClickToCreateEffect::Start() { OnPressClick.Add(this, [this] { CreateEffect(); }); }

void ClickToCreateEffect::CreateEffect() {
    const eng::GameObject* prefab = eng::Resources::Load<eng::GameObject>(effect);
    if (!prefab) {
        eng::Debug::LogWarning("ClickToCreateEffect on " + gameObject()->name() + ": no template \"" + effect + "\"");
        return;
    }
    // A set createPoint wins over the tap position, and is read afresh at each tap in case it
    // moves.
    const eng::Vector3 at = createPoint ? createPoint->position() : clickPos_W;
    GameObjectPool::Instance()->CreateObject(prefab->name(), prefab, at, eng::Quaternion(1, 0, 0, 0))->SetActive(true);
}

void ClickToCreateEffect::Reflect(eng::FieldTable<ClickToCreateEffect>& t) {
    t.Inherit<MyCollButton>();
    t.Field("effect", &ClickToCreateEffect::effect).Field("createPoint", &ClickToCreateEffect::createPoint);
}
