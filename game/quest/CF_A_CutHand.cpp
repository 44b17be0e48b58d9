/*
 * Cuts five apples in four downward strokes. ToLine brings the hand to the current line and
 * unlocks it, SetPosition lets it be dragged downward only, and OnTouchDrag calls FinCutOne once
 * the tip is low enough. FinCutOne swaps the apple for its pieces and sends them flying; the last
 * piece of the cut calls ToLine for the next line or, after the final cut, Leave, which ends the
 * step.
 */
#include "game/quest/CF_A_CutHand.h"

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/SceneProperty.h"
#include "game/quest/CF_CookApplePieCtrl.h"
#include "game/quest/CF_Flight.h"
#include "game/quest/CF_Recipe.h"

namespace {
constexpr int kCuts = 4;
constexpr int kApples = 5;
// Must equal the sum of PiecesOf over all cuts, 2 + 3 + 3 + 5 = 13, because the end of the step is
// recognised by this count.
constexpr int kPieces = 13;
const eng::Vector3 kAway{-7.9f, -12, 0};

// Pieces of cut c: 2, 3, 3, 5; the last cut takes two apples.
int PiecesOf(int cut) { return cut == 0 ? 2 : cut == 3 ? 5 : 3; }
}  // namespace

void CF_A_CutHand::Reflect(eng::FieldTable<CF_A_CutHand>& t) { t.Inherit<CF_Drag>(); }

// Includes hitPoint, so SetUp has to look up the tip before it asks. ToLine and FinCutOne index
// the lists without size checks and depend on this test.
bool CF_A_CutHand::SceneDataComplete() const {
    const CF_CookApplePieCtrl* ctrl = CF_CookApplePieCtrl::Instance();
    return ctrl->applePlace && ctrl->applePlace->apples.size() >= kApples &&
           ctrl->applePlace->lines.size() >= kCuts && ctrl->applePieces.size() >= kPieces && hitPoint;
}

void CF_A_CutHand::SetUp() {
    CF_Drag::SetUp();
    hitPoint.Reset(FindHelper::FindChild(transform(), "Hit"));
    canTouch = false;
    canMove = false;
    // Too few apples, lines or pieces would index past the lists: the step is skipped instead.
    if (!SceneDataComplete()) {
        eng::Debug::LogError("CF_A_CutHand: the apple board needs 5 apples, 4 lines, 13 pieces and a \"Hit\" tip");
        gameObject()->SetActive(false);
        // Reports the step as finished, so that whoever waits for onFin can go on without it.
        onFin.Invoke();
        return;
    }
    const CF_CookApplePieCtrl* ctrl = CF_CookApplePieCtrl::Instance();
    for (const auto& piece : ctrl->applePieces)
        if (piece) piece->gameObject()->SetActive(false);
    panTf.Reset(ctrl->applePieces.front() ? ctrl->applePieces.front()->parent() : nullptr);
    if (panTf) {
        const float w = SceneProperty::Instance()->HalfScreenWidth_World();
        // Starts beyond the left edge: with a half width of 9, x is -11. Show then slides the pan
        // in.
        panTf->set_position({-2 - w, 3.381f, -2.6f});
        panTf->gameObject()->SetActive(true);
    }
    transform()->set_position(kAway);
    Show();
}

void CF_A_CutHand::Show() {
    ToLine(kShowSeconds);
    if (panTf) eng::DOLocalMoveX(panTf.get(), -4.5f, kShowSeconds);
}

void CF_A_CutHand::ToLine(float seconds) {
    const eng::Transform* line = CF_CookApplePieCtrl::Instance()->applePlace->lines[static_cast<size_t>(nowCutIndex)].get();
    // Shifts the hand by the gap between tip and line, so that the tip, not the hand's origin,
    // lands on the line.
    const eng::Vector3 target =
        (line ? line->position() : transform()->position()) - hitPoint->position() + transform()->position();
    eng::Ref<CF_A_CutHand> self(this);
    eng::DOLocalMove(transform(), target, seconds).OnComplete([self] {
        if (!self) return;
        // Unlocked only on arrival, so a stroke can't begin while the hand is travelling.
        self->canTouch = true;
        self->canMove = true;
    });
}

void CF_A_CutHand::SetPosition(const eng::Vector3& posW) {
    const eng::Vector3 here = transform()->position();
    if (posW.y > here.y) {
        // An upward move leaves the hand in place and sets the offset to the present gap between
        // hand and finger: hand at 2 and finger at 3 give -1.
        offset.y = here.y - touchPos_W.y;
        return;
    }
    transform()->set_position({here.x, posW.y, kDragZ});
}

void CF_A_CutHand::OnTouchDrag() {
    if (!canTouch || !hitPoint || hitPoint->position().y > finPosY) return;
    LetGoOfFinger();
    canMove = false;
    FinCutOne();
}

void CF_A_CutHand::FinCutOne() {
    CF_CookApplePieCtrl* ctrl = CF_CookApplePieCtrl::Instance();
    const int c = nowCutIndex;
    const auto& apples = ctrl->applePlace->apples;
    auto hide = [](const eng::Ref<eng::Transform>& t) {
        if (t) t->gameObject()->SetActive(false);
    };
    hide(ctrl->applePlace->lines[static_cast<size_t>(c)]);
    hide(apples[static_cast<size_t>(c)]);
    // The last cut, index 3, goes through apples 3 and 4.
    if (c > 2) hide(apples[static_cast<size_t>(c + 1)]);
    const int n = PiecesOf(c);
    const eng::Vector3 from = transform()->localPosition();
    eng::Ref<CF_A_CutHand> self(this);
    for (int i = 0; i < n; ++i) {
        // Pieces are used in list order: cut 2 starts at 2 + 3 = 5 and takes 5 to 7, cut 3 takes 8
        // to 12.
        const int index = nextApplePicesIndex + i;
        eng::Transform* piece = ctrl->applePieces[static_cast<size_t>(index)].get();
        if (!piece) continue;
        // In the last cut the first two pieces come from apple 3 and the other three from apple 4.
        const bool secondApple = c > 2 && i >= 2;
        const eng::Transform* source = apples[static_cast<size_t>(secondApple ? c + 1 : c)].get();
        // The end pose is taken before the lines below move, turn and scale the piece.
        const CF_Flight::EndPose end = CF_Flight::PoseOf(piece, true);
        const eng::Vector3 at = source ? source->position() : transform()->position();
        piece->set_position(at + eng::Vector3(secondApple ? 0.5f : -0.5f, -1, 0));
        piece->set_rotation(transform()->rotation());
        piece->set_localScale({1, 1, 1});
        piece->gameObject()->SetActive(true);
        const bool lastOfCut = i + 1 == n;
        const bool lastOfAll = index + 1 == kPieces;
        CF_Flight::Fly(piece, from, end, static_cast<float>(i) * kPieceGap, nullptr, [self, lastOfCut, lastOfAll] {
            if (!self) return;
            // Tested first, because the final piece is also the last of its cut, and ToLine has no
            // fifth line to go to.
            if (lastOfAll) self->Leave();
            else if (lastOfCut) self->ToLine(kNextLineSeconds);
        });
    }
    // Advanced here so that ToLine, called when the last piece lands, reads the next cut's index.
    ++nowCutIndex;
    nextApplePicesIndex += n;
}

void CF_A_CutHand::Leave() {
    CF_Recipe::PlayStepStars(this);
    eng::Ref<CF_A_CutHand> self(this);
    eng::DOMove(transform(), kAway, kShowSeconds).OnComplete([self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        self->onFin.Invoke();
    });
}
