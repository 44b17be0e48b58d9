/*
 * Runs the seat's motion and creak from the chair's add and remove events. SitDown starts the
 * sound and a looping tween, StandUp stops both and restores the rest pose, and LateUpdate keeps
 * the rider on the moving part. Disabling silences the creak but leaves the tween alone, so
 * OnEnable only has to bring the sound back.
 */
#include "game/rooms/RotaChair.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/Chair.h"
#include "game/framework/AudioManager.h"

void RotaChair::Start() {
    if (!chair) chair.Reset(GetComponentInChildren<Chair>(true));
    // Guards against a second pair of handlers if Start runs again.
    if (!chair || subscribed_) return;
    subscribed_ = true;
    chair->onChildAdded.Add(this, [this](Goods*) { SitDown(); });
    chair->onChildRemoved.Add(this, [this](Goods*) { StandUp(); });
}

void RotaChair::OnEnable() {
    // Looked up here too, so this does not depend on Start having run.
    if (!chair) chair.Reset(GetComponentInChildren<Chair>(true));
    // Back in the room with a doll still on the seat: the creak again, the motion never stopped.
    if (chair && chair->itemCount > 0) PlayCreak();
}

void RotaChair::OnDisable() { StopCreak(); }

void RotaChair::LateUpdate() {
    // The rider stays on the seat point however the moving part springs or swings.
    eng::Transform* moving = MovingPart();
    if (!chair || !moving || moving->childCount() == 0 || chair->itemCount != 1) return;
    eng::Transform* seat = chair->transform();
    // The rider is taken to be the seat's second child, hence at least two children.
    if (seat->childCount() < 2) return;
    seat->GetChild(1)->set_position(moving->GetChild(0)->position());
}

void RotaChair::SitDown() {
    PlayCreak();
    tweener.Kill();
    if (updown) {
        if (eng::Transform* moving = MovingPart())
            tweener = eng::DOScaleY(moving, kBounceScaleY, kBounceSeconds)
                          .SetEase(eng::Ease::InOutQuad)
                          .SetLoops(-1, eng::LoopType::Yoyo);
        return;
    }
    eng::Ref<RotaChair> self(this);
    // A half-second lead-in reaches +5 degrees; the endless loop then swings between +5 and -5,
    // one second each way.
    tweener = eng::DOLocalRotate(transform(), {0, 0, kRockAngle}, kRockInSeconds)
                  .SetEase(eng::Ease::InOutQuad)
                  .OnComplete([self] {
                      if (!self) return;
                      self->tweener = eng::DOLocalRotate(self->transform(), {0, 0, -kRockAngle}, kRockSeconds)
                                          .SetEase(eng::Ease::InOutQuad)
                                          .SetLoops(-1, eng::LoopType::Yoyo);
                  });
}

void RotaChair::StandUp() {
    StopCreak();
    tweener.Kill();
    // Killing a tween leaves its target in mid-motion, so scale and rotation are put back by hand.
    if (eng::Transform* moving = MovingPart()) moving->set_localScale({1, 1, 1});
    transform()->set_localScale({1, 1, 1});
    transform()->set_rotation(eng::Quaternion(1, 0, 0, 0));
}

void RotaChair::PlayCreak() {
    // A held handle means the creak was already started; a second loop would overlay it.
    if (!sourceItem) sourceItem = AudioManager::Instance()->PlaySound(SoundType::qiuqian3, true);
}

void RotaChair::StopCreak() {
    // A stale handle (the pooled player went on to another sound) stops nothing.
    sourceItem = AudioManager::Instance()->StopSound(sourceItem);
}

eng::Transform* RotaChair::MovingPart() const {
    return transform()->childCount() > 0 ? transform()->GetChild(0) : nullptr;
}

void RotaChair::Reflect(eng::FieldTable<RotaChair>& t) { t.Field("updown", &RotaChair::updown); }
