/*
 * Compares the rune tiles with their right faces and runs the door's opening. Start numbers the
 * tiles and links them to the door; a tile's click then calls DecideRuneRight, which rewards a
 * right face with a star and starts DecideAllRight. That routine saves the unlock first and plays
 * the timed opening afterwards. isUnlock, loaded from the save, keeps an opened door from opening
 * again.
 */
#include "game/magic/UL_RunePuzzle.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyEvent.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/MyGlobal.h"
#include "game/magic/UL_RunePuzzleItem.h"

void UL_RunePuzzle::Reflect(eng::FieldTable<UL_RunePuzzle>& t) {
    t.Field("runeSprs", &UL_RunePuzzle::runeSprs)
        .Field("rightIndex", &UL_RunePuzzle::rightIndex)
        .Field("puzzleItems", &UL_RunePuzzle::puzzleItems)
        .Field("magicObj", &UL_RunePuzzle::magicObj)
        .Field("insideObj", &UL_RunePuzzle::insideObj);
}

void UL_RunePuzzle::Start() {
    for (size_t i = 0; i < puzzleItems.size(); ++i) {
        UL_RunePuzzleItem* rune = puzzleItems[i].get();
        if (!rune) continue;
        // The link and the face index must be set before Init, which draws the face through both.
        rune->runePuzzle.Reset(this);
        rune->runeIndex = static_cast<int>(i);
        rune->sprIndex = 0;
        rune->Init();
    }
    // The faces and right faces are scene data; a door that could never be opened says so.
    if (runeSprs.empty() || rightIndex.size() != puzzleItems.size())
        eng::Debug::LogError("UL_RunePuzzle " + gameObject()->name() + ": " + std::to_string(runeSprs.size()) +
                             " faces and " + std::to_string(rightIndex.size()) + " right faces for " +
                             std::to_string(puzzleItems.size()) + " runes");
    isUnlock = SaveReadInfo::Instance()->DataInfo().unlockULRuneDoor;
    if (insideObj) insideObj->SetActive(isUnlock);
    // A door opened in an earlier session skips the show: what lies inside is visible and the door
    // is hidden at once.
    if (isUnlock) gameObject()->SetActive(false);
}

bool UL_RunePuzzle::IsRight(const UL_RunePuzzleItem* rune) const {
    const auto at = static_cast<size_t>(rune->runeIndex);
    // With right faces 2, 0, 1, the tile at index 1 is right only at face 0. A tile without an
    // entry is never right.
    return rune->runeIndex >= 0 && at < rightIndex.size() && rune->sprIndex == rightIndex[at];
}

bool UL_RunePuzzle::AllRight() const {
    // The loop below would find no wrong tile in an empty list and open the door.
    if (puzzleItems.empty()) return false;
    for (const eng::Ref<UL_RunePuzzleItem>& rune : puzzleItems)
        if (!rune || !IsRight(rune.get())) return false;
    return true;
}

void UL_RunePuzzle::DecideRuneRight(UL_RunePuzzleItem* rune) {
    // Turning a tile to a wrong face cannot complete the set, so nothing is missed by stopping
    // here.
    if (!rune || !IsRight(rune)) return;
    if (eng::GameObject* star = MyGlobal::Instance()->StarColor_Effect())
        GameObjectPool::Instance()->CreateObject(star, rune->transform()->position());
    CoroutineUtils::StartCoroutine_z(DecideAllRight(eng::Ref<UL_RunePuzzle>(this)));
}

void UL_RunePuzzle::SaveUnlock() {
    isUnlock = true;
    MyDataInfo& data = SaveReadInfo::Instance()->DataInfo();
    data.unlockULRuneDoor = true;
    data.LToolItemInfos[LToolsEnum::Reel_Yellow] = LToolStatesEnum::WasUsed;
    // Written after both changes, so the open door and the used reel reach the save together.
    SaveReadInfo::Instance()->CreateJson();
    MyEvent::Instance()->_UpdateShow_ToyCollInScene(LToolsEnum::Reel_Yellow);
}

// A door that is already open does not open again: a second rise would fight the first and the
// save would be written twice.
eng::Routine UL_RunePuzzle::DecideAllRight(eng::Ref<UL_RunePuzzle> door) {
    if (!door || door->isUnlock || !door->AllRight()) co_return;
    // Saving comes before the first wait, so leaving during the opening does not lose it, and
    // isUnlock already turns away a routine started by a further tap.
    door->SaveUnlock();
    co_await eng::WaitForSeconds(kMagicAfter);
    // The door can be destroyed during any of the waits, so the reference is tested after each
    // one.
    if (!door) co_return;
    if (door->magicObj) door->magicObj->SetActive(true);
    co_await eng::WaitForSeconds(kShakeAfter);
    if (!door) co_return;
    // The first child shakes while the door itself rises, so the two tweens move different
    // transforms. The rise begins 0.5 seconds into the 8-second shake and lasts 4, so the
    // trembling goes on until the door is hidden.
    if (door->transform()->childCount() > 0)
        eng::DOShakePosition(door->transform()->GetChild(0), kShakeSeconds, kShakeStrength, kShakeVibrato, true);
    co_await eng::WaitForSeconds(kRiseAfter);
    if (!door) co_return;
    eng::DOLocalMoveY(door->transform(), kOpenLocalY, kRiseSeconds).SetEase(eng::Ease::Linear);
    if (door->insideObj) door->insideObj->SetActive(true);
    co_await eng::WaitForSeconds(kRiseSeconds);
    if (door) door->gameObject()->SetActive(false);
}
