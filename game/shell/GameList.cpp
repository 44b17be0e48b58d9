/*
 * Start measures and lays out the cards, then plays an opening turn; the overrides decide what
 * happens when a turn or a tap ends. Turns go through TurnBy, whose callback pulses the card that
 * was reached. Closing hides the parent object, by the close button or when a scene other than
 * SelectRoom has loaded.
 */
#include "game/shell/GameList.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyEvent.h"
#include "game/services/RecItem2025.h"

namespace {

constexpr float kIntroTime = 0.5f;

}  // namespace

GameList::GameList() {
    itemWidth = 526;
    itemHeight = 607;
    rightX = 663;
    leftX = -663;
}

void GameList::Reflect(eng::FieldTable<GameList>& t) {
    t.Inherit<RoomList>()
        .Field("CloseBtn", &GameList::CloseBtn)
        .Field("SpeedTime", &GameList::SpeedTime)
        .Field("itemHeight", &GameList::itemHeight);
}

void GameList::Start() {
    rt.Reset(gameObject()->rectTransform());
    const auto& kids = transform()->children();
    // The opening distance below reads card 2, so fewer than three cards cannot work; isStart then
    // stays false.
    if (!rt || kids.size() < 3) {
        eng::Debug::LogError("GameList " + gameObject()->name() + " needs a rect transform and three cards or more");
        return;
    }
    startScale = static_cast<float>(eng::Screen::height()) / 1080.0f;
    // The measured width replaces the constructor's values: a card 526 wide on a screen 540 high
    // gives 526 * 0.5 = 263, and leftX becomes -263.
    hGap = itemWidth = rightX = kids.front()->gameObject()->rectTransform()->rect().width * startScale;
    leftX = -hGap;
    LayOutCards();
    curIndex = 1;
    const auto x = [this](int i) { return Card(i)->localPosition().x; };
    Move = move = x(1) - x(static_cast<int>(children.size()) - 1) + x(0) - x(2);
    if (CloseBtn) CloseBtn->onClick.Add(this, [this] { HideParent(); });
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) {
        if (scene != SceneNameType::SelectRoom) HideParent();
    });
    UpdateCurrent();
    isStart = true;
}

void GameList::HideParent() {
    if (eng::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(false);
}

void GameList::UpdateCurrent() {
    TurnBy(0, Move, kIntroTime, [this] { PulseMoveItem(curIndex); });
}

void GameList::PulseMoveItem(int index) {
    // Two yoyo loops grow the item to 1.1 and bring it back; a card without a MoveItem is skipped.
    if (eng::Transform* item = Card(index)->Find("MoveItem"))
        eng::DOScale(item, 1.1f, 0.2f).SetLoops(2, eng::LoopType::Yoyo).SetEase(eng::Ease::Linear);
}

void GameList::PlayMove(int startIndex, int endIndex) {
    // With the start card at 0 and the end card at 500 the distance is -500, which brings the end
    // card to where the start card was.
    const float distance = Card(startIndex)->localPosition().x - Card(endIndex)->localPosition().x;
    TurnBy(0, distance, 0.5f, [this, endIndex] { PulseMoveItem(endIndex); });
}

void GameList::ResetcurIndex() {
    // If several cards lie within one gap of the centre, the last of them wins; if none does,
    // curIndex keeps its value.
    for (size_t i = 0; i < children.size(); ++i)
        if (children[i] && std::abs(children[i]->anchoredPosition().x) < hGap) curIndex = static_cast<int>(i);
}

void GameList::UpEndPos(float dx, bool doClickAfterMoving) {
    eng::Debug::LogError("UpEndPos---->curIndex" + std::to_string(curIndex));
    RoomList::UpEndPos(dx, doClickAfterMoving);
}

void GameList::SnapEnded(bool tap) {
    isSliding = false;
    // A drag that ends on the promotion card opens nothing; only a tap gets past this line.
    if (!tap || Card(curIndex)->gameObject()->name() != "tuijian" || !tuijianItem) return;
    if (tuijianIndex < static_cast<int>(tuijianItem->children().size()))
        if (auto* rec = tuijianItem->children()[static_cast<size_t>(tuijianIndex)]->gameObject()->GetComponent<RecItem2025>())
            rec->BtnClick();
}
