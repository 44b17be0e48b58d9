/*
 * Fetches the loaded effect first and asks the pool for a copy only when there is one.
 */
#include "game/quest/SmokePuff.h"

#include "game/framework/GameObjectPool.h"
#include "game/interaction/MyGlobal.h"

void PlaySmokePuff(const eng::Vector3& p) {
    MyGlobal* global = MyGlobal::Instance();
    if (const eng::GameObject* smoke = global->Smoke_Food())
        GameObjectPool::Instance()->CreateObject(smoke, p, global->ActiveScene_Tf());
}
