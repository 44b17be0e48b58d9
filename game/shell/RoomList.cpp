/*
 * Runs a ring of cards that can be dragged, flicked and tapped, and opens the scene of the card a
 * tap settles on. Every turn goes through DoMove, which shifts the cards and wraps them round.
 * children keeps a fixed order that curIndex points into, while movingList holds the same cards
 * sorted from left to right. A release leads to UpEndPos, which centres the current card, then to
 * SnapEnded and, for a tap, Enter. Start has to measure and lay out the cards first.
 */
#include "game/shell/RoomList.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/interaction/AdMobBannerAds.h"
#include "game/interaction/DontDestory.h"
#include "game/interaction/MyGlobal.h"
#include "game/services/RecItem2025.h"
#include "game/shell/SelectItem.h"
#include "game/framework/SelectRoomMag.h"

namespace {

constexpr float kTapTravel = 10;
constexpr float kSnapTime = 0.2f;
constexpr float kIntroTime = 0.51f;
constexpr float kPlayMoveTime = 0.5f;
constexpr float kFlickTime = 1.0f;
constexpr float kNeighbourShare = 0.8f;

float X(const eng::RectTransform* t) { return t->localPosition().x; }

void SetX(eng::RectTransform* t, float x) { t->set_localPosition({x, RoomList::y, 0}); }

}  // namespace

void RoomList::Reflect(eng::FieldTable<RoomList>& t) {
    t.Field("backRec", &RoomList::backRec).Field("OpenStart", &RoomList::OpenStart).Field("tuijianItem", &RoomList::tuijianItem);
}

float RoomList::Now() const { return eng::Time::timeSinceLevelLoad(); }

void RoomList::OnEnable() {
    if (tuijianItem && !tuijianItem->children().empty()) {
        const auto& items = tuijianItem->children();
        // The index is kept so that Enter clicks the entry on show.
        tuijianIndex = eng::Random::Range(0, std::min<int>(3, static_cast<int>(items.size())));
        for (size_t i = 0; i < items.size(); ++i) items[i]->gameObject()->SetActive(static_cast<int>(i) == tuijianIndex);
    }
    // isStart is set only after the cards are laid out; before that there is nothing to turn.
    if (isStart) UpdateCurrent();
}

void RoomList::Start() {
    rt.Reset(gameObject()->rectTransform());
    const auto& kids = transform()->children();
    if (!rt || kids.empty()) {
        eng::Debug::LogError("RoomList " + gameObject()->name() + " needs a rect transform and cards");
        return;
    }
    eng::Canvas* canvas = GetComponentInParent<eng::Canvas>();
    // A canvas 1440 units high gives 1440 / 1080, about 1.33, which scales card spacing and card
    // size.
    if (canvas && canvas->gameObject()->rectTransform()) startScale = canvas->gameObject()->rectTransform()->rect().height / 1080.0f;
    const eng::Vector2 raw = kids.front()->gameObject()->rectTransform()->rect().size();
    hGap = itemWidth = rightX = raw.x * startScale;
    leftX = -hGap;
    itemHeight = raw.y;
    LayOutCards();
    if (children.empty()) return;
    for (auto& card : children)
        if (auto* item = card->gameObject()->GetComponent<SelectItem>()) item->Register();
    if (OpenStart)
        OpenStart->onClick.Add(this, [] { DontDestory::Instance()->LoadSceneFakeAsync(SceneNameType::Main_Start, true); });
    const size_t n = children.size();
    // One full turn to the left: five cards 600 apart lie from -600 to 1800, so this is -2400 -
    // 600 = -3000. A single card gives 0.
    move = X(children[0].get()) - X(children[n - 1].get()) + X(children[0].get()) - X(children[std::min<size_t>(1, n - 1)].get());
    SelectRoomMag::Instance()->CloseLoaidng.Add(this, [this] { Instance_LoadSceneDone(); });
    // The second card was laid out at x = 0, so it is the centred one; a lone card uses index 0.
    curIndex = static_cast<int>(std::min<size_t>(1, n - 1));
    Instance_LoadSceneDone();
    AdMobBannerAds::Instance()->ShowBanner();
}

void RoomList::LayOutCards() {
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    // Half the screen width in 1920 by 1080 layout units: 2400 by 1080 pixels gives 2400 /
    // min(1.25, 1) / 2 = 1200. OnPointerUp uses it as a limit for both distance and speed.
    halfSize = w / std::min(w / 1920.0f, h / 1080.0f) * 0.5f;
    float x = -hGap;
    for (eng::Transform* kid : transform()->children()) {
        eng::RectTransform* card = kid->gameObject()->rectTransform();
        if (!card) continue;
        children.emplace_back(card);
        movingList.emplace_back(card);
        SetX(card, x);
        x += hGap;
        ResizeItem(card);
    }
}

void RoomList::ResizeItem(eng::RectTransform* card) const {
    // The size falls evenly from full at the centre to 0.8 at one gap or further, so half a gap
    // away gives 0.9. Without a gap the share is fixed at 1, which avoids a division by zero.
    const float share = hGap > 0 ? std::min(std::abs(X(card)) / hGap, 1.0f) : 1.0f;
    const float s = (0.8f + 0.2f * (1 - share)) * startScale;
    card->set_localScale({s, s, s});
}

// Shifts all cards, then keeps the ring closed by carrying an end card to the other side. One call
// carries over at most one card, so steps need to stay below hGap. Only movingList is reordered;
// indexes into children stay valid.
void RoomList::DoMove(float dx) {
    if (movingList.empty()) return;
    for (auto& card : movingList) {
        SetX(card.get(), X(card.get()) + dx);
        ResizeItem(card.get());
    }
    // With a gap of 600, a step of 30 takes the front card from -600 to -570, past leftX, so the
    // last card goes to -1170.
    if (dx > 0 && X(movingList.front().get()) > leftX) {
        auto last = movingList.back();
        SetX(last.get(), X(movingList.front().get()) - hGap);
        ResizeItem(last.get());
        movingList.pop_back();
        movingList.insert(movingList.begin(), last);
    } else if (dx <= 0 && X(movingList.back().get()) < rightX) {
        auto first = movingList.front();
        SetX(first.get(), X(movingList.back().get()) + hGap);
        ResizeItem(first.get());
        movingList.erase(movingList.begin());
        movingList.push_back(first);
    }
}

// The tween yields a running total while DoMove takes steps, so last remembers the previous total:
// values of -150 and then -300 move the cards by -150 twice. done is skipped once this object is
// gone, which is why callers may capture this in it.
void RoomList::TurnBy(float from, float to, float duration, std::function<void()> done) {
    auto last = std::make_shared<float>(from);
    eng::Ref<RoomList> self(this);
    auto setter = [self, last](float v) {
        if (!self) return;
        self->DoMove(v - *last);
        *last = v;
    };
    eng::Tweens::To([last] { return *last; }, setter, to, duration)
        .SetEase(eng::Ease::Linear)
        .SetTarget(this)
        .OnComplete([self, done] {
            if (self && done) done();
        });
}

void RoomList::UpdateCurrent() {
    TurnBy(0, move, kIntroTime, [this] {
        // This covers no distance; it is called for its completion, which refreshes curIndex and
        // pulses the first card's MoveItem.
        PlayMove(0, 0);
        if (!children.empty()) PlayBtnAni(children[static_cast<size_t>(curIndex)].get());
    });
}

void RoomList::PlayMove(int startIndex, int endIndex) {
    // Turning by this distance puts the end card where the start card stands now.
    const float distance = X(children[static_cast<size_t>(startIndex)].get()) - X(children[static_cast<size_t>(endIndex)].get());
    TurnBy(0, distance, kPlayMoveTime, [this, endIndex] {
        ResetcurIndex();
        // Four yoyo loops are two trips out and back, so the item ends at its starting size.
        if (eng::Transform* item = children[static_cast<size_t>(endIndex)]->Find("MoveItem"))
            eng::DOScale(item, 1.1f, 0.2f).SetLoops(4, eng::LoopType::Yoyo).SetEase(eng::Ease::Linear);
    });
}

void RoomList::PlayBtnAni(eng::RectTransform* card) {
    if (!card) return;
    if (auto* item = card->gameObject()->GetComponent<SelectItem>()) item->PlayAni();
}

void RoomList::EndAllAni() {
    for (auto& card : children) {
        if (!card) continue;
        if (auto* item = card->gameObject()->GetComponent<SelectItem>()) item->EndAni();
        else if (eng::Transform* ani = card->Find("aniItem")) eng::DOScale(ani, 0.0f, 0.2f);
    }
}

void RoomList::Instance_LoadSceneDone() {
    const SceneNameType active = MyGlobal::Instance()->ActiveScene_Enum;
    eng::Debug::LogError(eng::EnumName(active));
    const bool home = active == SceneNameType::SelectRoom;
    gameObject()->SetActive(home);
    if (eng::Transform* parent = transform()->parent()) parent->gameObject()->SetActive(home);
    SelectRoomMag* mag = SelectRoomMag::Instance();
    // canRoom is read before the next line replaces it. A call made in a scene other than
    // SelectRoom or Main_Start leaves it set, and the next call at home then shows backRec.
    if (mag->canRoom && home && backRec) backRec->SetActive(true);
    mag->canRoom = !home && active != SceneNameType::Main_Start;
    isStart = true;
    EndAllAni();
    UpdateCurrent();
}

bool RoomList::ToLocal(const eng::PointerEventData& e, eng::Vector2& local) const {
    return rt && eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rt, e.position, e.pressEventCamera(), local);
}

void RoomList::OnPointerDown(eng::PointerEventData& e) {
    if (isSliding) return;
    eng::Vector2 p;
    // The cards are centred on y, which is -10, so p.y + 10 is the distance from their middle
    // line; presses above or below the cards are ignored.
    if (!ToLocal(e, p) || std::abs(p.y + 10) > itemHeight * 0.5f) return;
    OnPress();
    // Stops a flick still under way so that it does not pull against the finger.
    MoveT.Kill();
    isSliding = true;
    curFingerId = e.pointerId;
    speed = 0;
    pressedX = touchedX = p.x;
    lastStamp = Now();
}

void RoomList::OnDrag(eng::PointerEventData& e) {
    if (!isSliding || e.pointerId != curFingerId) return;
    eng::Vector2 p;
    if (!ToLocal(e, p)) return;
    const float dx = p.x - touchedX;
    DoMove(dx);
    touchedX = p.x;
    // Two steps in one frame (or a stopped clock) keep the last speed instead of dividing by zero.
    const float dt = Now() - lastStamp;
    if (dt > 0) speed = dx / dt;
    lastStamp = Now();
}

// Tests a box around the card's centre; a share of 0.8 on a card 600 wide accepts up to 240 units
// to either side.
bool RoomList::NearCard(const eng::RectTransform* card, const eng::Vector2& p, float share) const {
    if (!card) return false;
    return std::abs(p.x - X(card)) <= itemWidth * 0.5f * share && std::abs(p.y - y) <= itemHeight * 0.5f * share;
}

void RoomList::OnPointerUp(eng::PointerEventData& e) {
    if (!isSliding || e.pointerId != curFingerId || children.empty()) return;
    isSliding = false;
    curFingerId = -1000;
    eng::Vector2 p{touchedX, y};
    ToLocal(e, p);
    const float a = p.x, c = std::abs(a - pressedX);
    bool tap = false;
    int d = 0;
    // With halfSize 960, dragging over 480 or releasing faster than 960 units a second turns one
    // card, and dragging over 960 turns two. A drag to the right brings in a card from the left,
    // hence the negated step. Shorter, slower drags leave d at 0 and snap back.
    if (c > halfSize * 0.5f || std::abs(speed) > halfSize) {
        d = c > halfSize ? 2 : 1;
        if (a > pressedX) d = -d;
    } else if (c < kTapTravel) {
        if (NearCard(children[static_cast<size_t>(curIndex)].get(), p, 1.0f)) {
            tap = true;
        } else if (NearCard(GetWithOffset(-1), p, kNeighbourShare)) {
            tap = true;
            d = -1;
        } else if (NearCard(GetWithOffset(1), p, kNeighbourShare)) {
            tap = true;
            d = 1;
        }
    }
    const int n = static_cast<int>(children.size());
    // Adding n keeps negative sums in range: index 0 with d = -1 and five cards gives -1, then 4.
    curIndex = ((curIndex + d) % n + n) % n;
    if (std::abs(speed) <= halfSize) {
        UpEndPos(0, tap);
        return;
    }
    auto v = std::make_shared<float>(speed);
    const float start = speed;
    eng::Ref<RoomList> self(this);
    float dummy = 0;
    // The tween serves as a one second timer and its own value is discarded. Each update moves the
    // ring by v and cuts v by a tenth, down to a tenth of the release speed: 2000 goes to 1800,
    // then 1620, and finally holds at 200.
    MoveT = eng::Tweens::To([dummy] { return dummy; }, [](float) {}, start / 50, kFlickTime)
                .SetEase(eng::Ease::Linear)
                .SetTarget(this)
                .OnUpdate([self, v, start] {
                    if (!self) return;
                    self->DoMove(*v * eng::Time::deltaTime());
                    *v *= 0.9f;
                    if (std::abs(*v) <= std::abs(start) * 0.1f) *v = start * 0.1f;
                })
                .OnComplete([self, tap] {
                    if (!self) return;
                    // The spin may have passed the card chosen at release, so the nearest one is
                    // picked before snapping.
                    self->ResetcurIndex();
                    self->UpEndPos(0, tap);
                });
}

eng::RectTransform* RoomList::GetWithOffset(int offset) const {
    const int n = static_cast<int>(children.size());
    return children[static_cast<size_t>(((curIndex + offset) % n + n) % n)].get();
}

// Picks the card nearest the centre. On a tie the lower index stays, and when no card qualifies
// curIndex keeps its value.
void RoomList::ResetcurIndex() {
    float best = 2600;
    for (size_t i = 0; i < children.size(); ++i) {
        eng::RectTransform* card = children[i].get();
        if (!card || std::abs(card->anchoredPosition().x) > hGap) continue;
        // Measured from the carousel's own centre, which is where the world origin sits for a camera canvas.
        const float distance = std::abs(card->position().x - rt->position().x);
        if (distance < best) {
            best = distance;
            curIndex = static_cast<int>(i);
        }
    }
}

void RoomList::UpEndPos(float, bool doClickAfterMoving) {
    eng::RectTransform* card = children[static_cast<size_t>(curIndex)].get();
    // A card at 150 turns the ring by -150, which brings it to 0.
    TurnBy(0, -X(card), kSnapTime, [this, doClickAfterMoving] { SnapEnded(doClickAfterMoving); });
}

void RoomList::SnapEnded(bool tap) {
    isSliding = false;
    eng::Debug::LogError("UpEndPos--->curIndex" + std::to_string(curIndex));
    eng::RectTransform* centred = Card(curIndex);
    PlayBtnAni(centred);
    if (tap) Enter(centred);
}

void RoomList::Enter(eng::RectTransform* card) {
    if (!card) return;
    // A tap on this card goes to the entry OnEnable left on show, and no scene is loaded from
    // here.
    if (card->gameObject()->name() == "TuiJian") {
        if (tuijianItem && tuijianIndex < static_cast<int>(tuijianItem->children().size()))
            if (auto* rec = tuijianItem->children()[static_cast<size_t>(tuijianIndex)]->gameObject()->GetComponent<RecItem2025>())
                rec->BtnClick();
        return;
    }
    auto* item = card->gameObject()->GetComponent<SelectItem>();
    const SceneNameType scene = item ? item->SceneName : SceneNameType::None;
    eng::Debug::LogError("UpEndPos---Click" + eng::EnumName(scene));
    if (scene == SceneNameType::None) return;
    SelectRoomMag::Instance()->NowSceneT = scene;
    DontDestory::Instance()->LoadSceneFakeAsync(scene, true);
    // Instance_LoadSceneDone switches the object on again when it runs with SelectRoom active.
    gameObject()->SetActive(false);
}
