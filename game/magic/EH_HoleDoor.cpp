/*
 * Matches released gems one by one against rightClickIndex, with nowIndex as the count of right
 * presses so far. A match locks the gem and lights it, a miss frees all gems and starts over, and
 * the last match runs Unlock. Unlock stores the result first and then plays the opening, so Start
 * can skip straight to the open state.
 */
#include "game/magic/EH_HoleDoor.h"

#include "engine/core/Debug.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/MyGlobal.h"

void EH_HoleDoor::Start() {
    if (SaveReadInfo::Instance()->DataInfo().unlockEhHoleDoor) {
        gameObject()->SetActive(false);
        if (inHoleStuff) inHoleStuff->SetActive(true);
        return;
    }
    // The order is scene data; a door whose order does not name every gem could never be solved
    // as its Patchment shows it, so the content fault is named here.
    if (rightClickIndex.empty() || rightClickIndex.size() != gemItems.size())
        eng::Debug::LogError("EH_HoleDoor " + gameObject()->name() + ": " + std::to_string(rightClickIndex.size()) +
                             " press-order entries for " + std::to_string(gemItems.size()) + " gems");
}

void EH_HoleDoor::GemClick(EH_DoorGemItem* gem) {
    // After the last match nowIndex equals the size, so presses during the wait and the slide are
    // dropped. An empty order ends here too and never unlocks.
    if (static_cast<size_t>(nowIndex) >= rightClickIndex.size()) return;
    // With the order 2, 0, 1, pressing 2 and then 1 fails at nowIndex 1 and clears the row. The
    // failing press does not count as a new first one, even if its number is 2.
    if (gem->gemIndex == rightClickIndex[static_cast<size_t>(nowIndex)]) {
        gem->gemCanClick = false;
        ++nowIndex;
        gem->RightAnim();
    } else {
        ResetGems();
    }
    if (static_cast<size_t>(nowIndex) == rightClickIndex.size()) Unlock();
}

void EH_HoleDoor::ResetGems() {
    for (const eng::Ref<EH_DoorGemItem>& g : gemItems) {
        if (!g) continue;
        g->gemCanClick = true;
        // This also reaches the gem just pressed wrongly, which shrank on the press and needs its
        // scale back.
        g->WrongAnim();
    }
    nowIndex = 0;
}

void EH_HoleDoor::Unlock() {
    MyDataInfo& data = SaveReadInfo::Instance()->DataInfo();
    // Set before the one-second wait and the two-second slide, so leaving in between does not lose
    // the unlocking.
    data.unlockEhHoleDoor = true;
    data.LToolItemInfos[LToolsEnum::Patchment] = LToolStatesEnum::WasUsed;
    SaveReadInfo::Instance()->CreateJson();
    MyEvent::Instance()->_UpdateShow_ToyCollInScene(LToolsEnum::Patchment);
    if (!gemItems.empty() && gemItems.front())
        GameObjectPool::Instance()->CreateObject(MyGlobal::Instance()->UnlockStarEffect(),
                                                 gemItems.front()->transform()->position(), transform());
    // The door may be destroyed during the wait, so the callback holds a reference it can test
    // instead of a bare this.
    eng::Ref<EH_HoleDoor> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self] {
            if (!self) return;
            if (self->inHoleStuff) self->inHoleStuff->SetActive(true);
            eng::Ref<eng::GameObject> door(self->gameObject());
            eng::DOMoveY(self->transform(), kOpenWorldY, 2).OnComplete([door] {
                if (door) door->SetActive(false);
            });
        },
        1));
}

void EH_HoleDoor::Reflect(eng::FieldTable<EH_HoleDoor>& t) {
    t.Field("gemItems", &EH_HoleDoor::gemItems)
        .Field("rightClickIndex", &EH_HoleDoor::rightClickIndex)
        .Field("inHoleStuff", &EH_HoleDoor::inHoleStuff);
}
