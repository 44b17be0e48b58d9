#include "game/magic/RM_Altar.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/interaction/IChara.h"
#include "game/interaction/MyGlobal.h"
#include "game/magic/PooledCopy.h"

namespace {
eng::Vector3 ColliderCentre(Goods* goods) {
    if (const eng::BoxCollider* box = goods->this_Coll()) return box->bounds().center;
    return goods->transform()->position();
}

void Smoke(const eng::Vector3& at) {
    if (eng::GameObject* smoke = MyGlobal::Instance()->Smoke_Food()) GameObjectPool::Instance()->CreateObject(smoke, at);
}
}  // namespace

void RM_Altar::Reflect(eng::FieldTable<RM_Altar>& t) {
    t.Inherit<Vessel>();
    t.Field("blackBallObj", &RM_Altar::blackBallObj);
}

void RM_Altar::Start() {
    Vessel::Start();
    onChildAddedFin.Add(this, [this](Goods* goods) { ChildAdd(goods); });
}

void RM_Altar::ChildAdd(Goods* goods) {
    if (!goods || goods->GetComponent<IChara>()) return;
    eng::GameObject* ball = PooledCopy("RM_Altar " + gameObject()->name(), blackBallObj, goods->transform()->position(),
                                       eng::Quaternion(1, 0, 0, 0), goods->transform()->parent());
    if (!ball) return;
    const eng::Vector3 centre = ColliderCentre(goods);
    goods->gameObject()->SetActive(false);
    Smoke(centre);
    eng::Ref<eng::GameObject> item(goods->gameObject());
    eng::Ref<eng::GameObject> ballRef(ball);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [item, ballRef, centre] {
            Smoke(centre);
            if (ballRef) GameObjectPool::Instance()->MyDestory(ballRef.get());
            if (item) item->SetActive(true);
        },
        kBallSeconds));
}
