/*
 * Plays out the eating of a food in two independent steps: Swallow moves and shrinks the item,
 * SoundAndSmoke adds the sound and the smoke. Neither keeps state; the running tweens live in the
 * food.
 */
#include "game/dolls/MouthEating.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Cup.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MyGlobal.h"

namespace {
constexpr float kSwallowTime = 0.2f;
}  // namespace

void MouthEating::Swallow(Goods* food, const eng::Transform* effectPoint) {
    eng::Transform* t = food->transform();
    // Dragging is off first, so a finger cannot pull the food away from the tween.
    food->SetCanDrag(false);
    food->move_Tween.Kill();
    food->move_Tween = eng::DOMove(t, effectPoint->position(), kSwallowTime);
    food->scaleTween.Kill();
    // The callback runs after this method has returned, so it holds a reference it can test in
    // case the food is gone by then.
    eng::Ref<Goods> ref(food);
    food->scaleTween = eng::DOScale(t, 0.0f, kSwallowTime).OnComplete([ref] {
        if (ref) ref->RebuildAndInVessel();
    });
}

void MouthEating::SoundAndSmoke(Goods* item, const eng::Transform* mouth) {
    const bool drink = dynamic_cast<Cup*>(item) != nullptr;
    AudioManager::Instance()->PlaySound(drink ? SoundType::drink
                                              : (eng::Random::Range(0, 2) == 0 ? SoundType::eat2 : SoundType::eat1));
    // Without a smoke prefab only the sound plays.
    if (eng::GameObject* smoke = MyGlobal::Instance()->Smoke_Food())
        GameObjectPool::Instance()->CreateObject(smoke->name(), smoke, mouth->position(), eng::Quaternion(1, 0, 0, 0),
                                                 MyGlobal::Instance()->ActiveScene_Tf());
}
