/*
 * Loads the coin effect once at start and, at each press, asks the object pool for a copy under
 * the active scene's transform, then looks for a sound. The two halves are independent: a missing
 * template does not stop the sound, and an unknown sound name does not undo the effect.
 */
#include "game/rooms/ClickCreateDropCoin.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"

void ClickCreateDropCoin::Start() {
    effectTemplate_ = eng::Resources::Load<eng::GameObject>(effect);
    // Reported once here; later presses just skip the effect.
    if (!effectTemplate_) eng::Debug::LogWarning(gameObject()->name() + ": no coin effect \"" + effect + "\"");
    OnPressClick.Add(this, [this] { DropCoin(); });
}

void ClickCreateDropCoin::DropCoin() {
    if (effectTemplate_) {
        // A createPoint set in the data wins over the tapped point.
        const eng::Vector3 at = createPoint ? createPoint->position() : clickPos_W;
        GameObjectPool::Instance()->CreateObject(effectTemplate_->name(), effectTemplate_, at, eng::Quaternion(1, 0, 0, 0),
                                                 MyGlobal::Instance()->ActiveScene_Tf());
    }
    // The coin sounds are looked up by name; the sound list has none yet, so the drop is silent.
    const std::string name = "clickCoin" + std::to_string(eng::Random::Range(1, 3));
    // Played only if the name parses to a SoundType; otherwise the warning below is logged.
    SoundType sound{};
    if (eng::TryParseEnum(name, sound)) AudioManager::Instance()->PlaySound(sound);
    else eng::Debug::LogWarning(gameObject()->name() + ": no sound \"" + name + "\"");
}

void ClickCreateDropCoin::Reflect(eng::FieldTable<ClickCreateDropCoin>& t) {
    t.Inherit<MyCollButton>();
    t.Field("effect", &ClickCreateDropCoin::effect).Field("createPoint", &ClickCreateDropCoin::createPoint);
}
