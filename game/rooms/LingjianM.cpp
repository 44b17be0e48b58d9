/*
 * Runs the assembly game from the first hand-out to the end. OnEnable puts some parts in place and
 * starts SetFirst, which takes their places out of need and lets the hand bring the first loose
 * part. From then on CheckWin decides: it marks the place just filled and either calls BringNext
 * for another part or starts Ending. The container's first child is the part on offer, need's
 * children are the places, and index is read as the number filled. Meanwhile IdleTimer makes the
 * hand wiggle from time to time.
 */
#include "game/rooms/LingjianM.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/FindHelper.h"
#include "game/interaction/MyGlobal.h"
#include "game/rooms/DragLingjian.h"

namespace {

constexpr int kMostStartingParts = 16;
constexpr float kNarrowScreenScale = 0.83f;
constexpr float kFirstPartDelay = 0.1f;
constexpr float kHandOutFirst = 1;
constexpr float kHandLeg = 0.5f;
constexpr float kWiggleDegrees = 10;
constexpr float kWiggleLeg = 0.5f;
constexpr float kEndingStep = 1;

void ActivateOffered(eng::Transform* container) {
    if (!container || container->childCount() == 0) return;
    eng::GameObject* part = container->GetChild(0)->gameObject();
    part->SetActive(true);
    // Off and on again, so that the pointer finds the part where the hand now holds it.
    if (auto* box = part->GetComponent<eng::BoxCollider>()) {
        box->set_enabled(false);
        box->set_enabled(true);
    }
}

}  // namespace

eng::Transform* LingjianM::Container() const {
    return movehand && movehand->childCount() > 0 ? movehand->GetChild(0) : nullptr;
}

int LingjianM::StartingCount(int partCount) {
    const int wanted = eng::Random::Range(0, 2) == 0 ? kMostStartingParts : kMostStartingParts - 1;
    // With 20 parts the result is 16 or 15, with 5 it is 4, with 1 or 0 it is 0. The inner max
    // keeps the upper bound from falling below the lower, which std::clamp requires.
    return std::clamp(wanted, 0, std::max(partCount - 1, 0));
}

void LingjianM::OnEnable() {
    // Enabling the game again must not draw starting parts a second time.
    if (opened_) return;
    opened_ = true;
    PlaceStartingParts();
    // 1920 by 1080 is below 2 and shrinks the game to 0.83; 2400 by 1080 leaves it at 1, and so
    // does a height of 0, which is never divided by.
    const float scale = eng::Screen::height() > 0 && eng::Screen::width() / eng::Screen::height() < 2 ? kNarrowScreenScale : 1;
    transform()->set_localScale({scale, scale, scale});
    StartCoroutine(SetFirst());
}

// The starting parts are drawn from every part but the last, so the child always has one to place.
void LingjianM::PlaceStartingParts() {
    eng::Transform* container = Container();
    if (!container || !need) return;
    const int parts = std::min(container->childCount(), need->childCount());
    const int count = StartingCount(parts);
    std::vector<int> drawn;
    // Ends because count is at most parts - 1, the number of different values on offer: 5 parts
    // give 0 to 3, and at most four are wanted.
    while (static_cast<int>(drawn.size()) < count) {
        const int n = eng::Random::Range(0, parts - 1);
        if (std::find(drawn.begin(), drawn.end(), n) == drawn.end()) drawn.push_back(n);
    }
    // Parts leave the container as they are put in place, so look them up before placing any.
    std::vector<DragLingjian*> starting;
    for (const int i : drawn) starting.push_back(container->GetChild(i)->gameObject()->GetComponent<DragLingjian>());
    for (size_t k = 0; k < drawn.size(); ++k) {
        eng::Transform* place = need->GetChild(drawn[k]);
        if (starting[k]) starting[k]->End(place->position());
        // The place stays under need for now; moving it here would shift the indexes still waiting
        // in drawn.
        placedAtStart_.emplace_back(place);
    }
}

void LingjianM::Start() {
    // The rest position and angle that later moves and wiggles return to; SetFirst's delay lets
    // them be read before the hand first moves.
    loca = movehand ? movehand->localPosition() : eng::Vector3(0, 0, 0);
    oldang = movehand ? movehand->localEulerAngles().z : 0;
    StartCoroutine(IdleTimer());
}

eng::Routine LingjianM::SetFirst() {
    co_await eng::WaitForSeconds(kFirstPartDelay);
    // From here `need` and the container list the missing parts only, in the same order.
    for (const eng::Ref<eng::Transform>& place : placedAtStart_)
        if (place) place->SetParent(transform());
    placedAtStart_.clear();
    OfferFirstPart();
    if (!movehand) co_return;
    eng::DOLocalMoveX(movehand.get(), kHandOutX, kHandOutFirst).SetEase(eng::Ease::Linear).OnComplete([self = eng::Ref<LingjianM>(this)] {
        if (!self) return;
        eng::DOLocalMoveX(self->movehand.get(), self->loca.x, kHandLeg).SetEase(eng::Ease::Linear).OnComplete([self] {
            if (self) self->Wiggle();
        });
    });
}

void LingjianM::OfferFirstPart() { ActivateOffered(Container()); }

eng::Routine LingjianM::IdleTimer() {
    for (;;) {
        co_await eng::WaitForSeconds(kIdleTick);
        tmptime += kIdleTick;
        if (tmptime >= kIdleSeconds) {
            tmptime = 0;
            Wiggle();
        }
    }
}

void LingjianM::Wiggle() {
    if (!movehand) return;
    // Stops whichever leg is still turning, so two wiggles never pull at the hand together. The
    // angles are absolute, so an interrupted wiggle adds no drift: from a rest angle of 30 it goes
    // to 20 and back to 30.
    wiggle_.Kill();
    wiggle_ = eng::DOLocalRotate(movehand.get(), {0, 0, oldang - kWiggleDegrees}, kWiggleLeg).OnComplete([self = eng::Ref<LingjianM>(this)] {
        if (self) self->wiggle_ = eng::DOLocalRotate(self->movehand.get(), {0, 0, self->oldang}, kWiggleLeg);
    });
}

void LingjianM::CheckWin() {
    if (!need || index <= 0 || index > need->childCount()) return;
    if (xingxing) {
        // Places count from 1 in index: at 3 the stars go to child 2, and if need has 3 children
        // that is also the win.
        xingxing->transform()->set_position(need->GetChild(index - 1)->position());
        xingxing->SetActive(true);
        if (auto* stars = xingxing->GetComponent<eng::ParticleSystem>()) stars->Play();
    }
    if (index == need->childCount()) {
        AudioManager::Instance()->PlaySound(SoundType::huanhu);
        StartCoroutine(Ending());
        return;
    }
    BringNext();
}

void LingjianM::BringNext() {
    if (!movehand) return;
    eng::DOLocalMoveX(movehand.get(), kHandOutX, kHandLeg).SetEase(eng::Ease::Linear).OnComplete([self = eng::Ref<LingjianM>(this)] {
        if (!self) return;
        // The part is switched on at the far end of the hand's move, so it travels in with the
        // hand.
        self->OfferFirstPart();
        AudioManager::Instance()->PlaySound(SoundType::lingjian);
        eng::DOLocalMoveX(self->movehand.get(), self->loca.x, kHandLeg).SetEase(eng::Ease::Linear).OnComplete([self] {
            if (self) self->Wiggle();
        });
    });
}

eng::Routine LingjianM::Ending() {
    if (eng::Transform* confetti = FindHelper::FindChild(transform(), "sahua")) confetti->gameObject()->SetActive(true);
    co_await eng::WaitForSeconds(kEndingStep);
    MyGlobal* global = MyGlobal::Instance();
    if (global->sceneObj.size() > 1 && global->sceneObj[1]) global->sceneObj[1]->SetActive(true);
    co_await eng::WaitForSeconds(kEndingStep);
    // A game that MyGlobal holds as its overlay is closed through it; otherwise the game destroys
    // its own object.
    if (global->Gameobj.get() == gameObject())
        global->CloseOverlay();
    else
        eng::Destroy(gameObject());
}

void LingjianM::Reflect(eng::FieldTable<LingjianM>& t) {
    t.Field("need", &LingjianM::need).Field("movehand", &LingjianM::movehand).Field("xingxing", &LingjianM::xingxing);
}
