/*
 * Runs one looping float tween on the item's local y and ties it to the object's life: an enable
 * restarts it, a disable rewinds it and a touch kills it before the base class collects the item.
 * Init skips the glow when the stored state says the item is no longer waiting.
 */
#include "game/magic/EH_CollectInScene.h"

#include "engine/core/FieldTable.h"
#include "engine/tween/TransformTweens.h"
#include "game/kit/LToolStates.h"

void EH_CollectInScene::Reflect(eng::FieldTable<EH_CollectInScene>& t) {
    t.Inherit<ToyCollectInScene>();
    t.Field("openCloseShelf", &EH_CollectInScene::openCloseShelf)
        .Field("effect", &EH_CollectInScene::effect)
        .Field("yellowStarPart", &EH_CollectInScene::yellowStarPart);
}

void EH_CollectInScene::OnEnable() {
    // A killed tween is not active, so an enable after a touch builds a new one from the height at
    // that time. From y 2 the item swings between 2 and 2.15, one second each way.
    if (!moveTween.IsActive()) {
        eng::Transform* t = transform();
        moveTween = eng::DOLocalMoveY(t, t->localPosition().y + kFloatHeight, kFloatSeconds)
                        .SetEase(eng::Ease::InOutSine)
                        .SetLoops(-1, eng::LoopType::Yoyo)
                        .Pause();
    }
    moveTween.Restart();
    if (yellowStarPart) yellowStarPart->Play();
}

// Back at the float's start, so that the next visit floats from where the item was laid.
void EH_CollectInScene::OnDisable() { moveTween.Rewind(); }

void EH_CollectInScene::Init() {
    ToyCollectInScene::Init();
    // In any state but ToUse the case is opened and the glow is put out.
    if (LToolStates::Get(lToolsEnum) == LToolStatesEnum::ToUse) return;
    if (openCloseShelf) openCloseShelf->ChangeState(true);
    HideGlow();
}

void EH_CollectInScene::TMouseDown() {
    // The float writes local y and would fight a move begun by the collecting, so it ends first.
    moveTween.Kill();
    HideGlow();
    ToyCollectInScene::TMouseDown();
}

void EH_CollectInScene::HideGlow() {
    if (yellowStarPart) yellowStarPart->gameObject()->SetActive(false);
    if (effect) effect->SetActive(false);
}
