#include "game/magic/UL_FlyGuai.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/framework/FindHelper.h"

void UL_FlyGuai::Start() {
    if (transform()->childCount() == 0) return;
    guai.Reset(transform()->GetChild(0));
    // The armature draws each slot as an object of the slot's name below its display root, moved
    // with its bone, so the foot is found below the creature rather than as its direct child.
    eng::Transform* foot = FindHelper::FindChild(guai.get(), "jiao");
    if (!foot) {
        eng::Debug::Log("这个龙骨动画不对");
        return;
    }
    if (starEffect) starEffect->SetParent(foot);
}

void UL_FlyGuai::Reflect(eng::FieldTable<UL_FlyGuai>& t) { t.Field("starEffect", &UL_FlyGuai::starEffect); }
