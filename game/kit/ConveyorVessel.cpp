#include "game/kit/ConveyorVessel.h"

#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/MyFlurry.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"

namespace {
// The point of the segment a-b nearest to p (the projection clamped to the ends); a segment of
// zero length gives a.
eng::Vector2 NearestOnSegment(const eng::Vector2& p, const eng::Vector2& a, const eng::Vector2& b) {
    const eng::Vector2 ab = b - a;
    const float lengthSq = glm::dot(ab, ab);
    if (lengthSq <= 0) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / lengthSq, 0.0f, 1.0f);
}

eng::Vector2 Planar(const eng::Vector3& v) { return {v.x, v.y}; }
}  // namespace

void ConveyorVessel::GetOutVessel(Goods* outGoods) { Vessel::GetOutVessel(outGoods); }

void ConveyorVessel::OutGoodsMove(Goods* lastTfGoods) { Vessel::OutGoodsMove(lastTfGoods); }

int ConveyorVessel::PathLength() const { return std::min(pointCount, static_cast<int>(transform()->childCount())); }

void ConveyorVessel::HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    const int n = PathLength();
    // A path needs a segment; without one the item just lands like on any receptor.
    if (n < 2) return Vessel::HowDoInVessel(inGoods, dropPos);
    AudioManager::Instance()->PlaySound(SoundType::huati);
    MyFlurry::LogEvent("泳池玩滑梯的次数");
    const eng::Vector2 drop = Planar(dropPos);
    float best = std::numeric_limits<float>::max();
    eng::Vector2 nearest{0, 0};
    eng::Transform* leftPoint = transform()->GetChild(0);
    eng::Transform* rightPoint = transform()->GetChild(n - 1);
    for (int i = 1; i < n; ++i) {
        eng::Transform* hi = transform()->GetChild(i);
        eng::Transform* lo = transform()->GetChild(i - 1);
        const eng::Vector2 onSegment = NearestOnSegment(drop, Planar(hi->position()), Planar(lo->position()));
        const float distance = glm::length(onSegment - drop);
        // Strictly nearer only: at equal distance the earlier segment keeps the item.
        if (distance < best) {
            best = distance;
            nearest = onSegment;
            leftPoint = hi;
            rightPoint = lo;
        }
    }
    const eng::Vector3 at = transform()->position();
    const eng::Vector3 target{nearest.x - at.x, nearest.y - at.y, -at.z};
    HitSth::SortingGoods(this, target, inGoods);
    inGoods->move_Tween.Kill();
    eng::Ref<ConveyorVessel> self(this);
    eng::Ref<Goods> rider(inGoods);
    eng::Ref<eng::Transform> from(leftPoint), to(rightPoint);
    inGoods->move_Tween = eng::DOLocalMove(inGoods->transform(), target, kSnapSeconds).OnComplete([self, rider, from, to] {
        if (self && rider && from && to) self->ChuanSong(rider.get(), from.get(), to.get());
    });
}

int ConveyorVessel::IndexOf(const eng::Transform* point) const {
    const int n = PathLength();
    for (int i = 0; i < n; ++i)
        if (transform()->GetChild(i) == point) return i;
    return 0;
}

void ConveyorVessel::ChuanSong(Goods* inGoods, eng::Transform* leftPoint, eng::Transform* rightPoint) {
    const int start = IndexOf(direction == Direction::right ? leftPoint : rightPoint);
    MoveToNext(inGoods->transform(), inGoods, start);
}

void ConveyorVessel::MoveToNext(eng::Transform* tran, Goods* inGoods, int indexPoint) {
    const eng::Vector3 to = transform()->GetChild(indexPoint)->localPosition();
    // A speed that is not positive is taken as instant rather than dividing by it.
    const float duration = speed > 0 ? glm::length(Planar(to) - Planar(tran->localPosition())) / speed : 0;
    inGoods->move_Tween.Kill();
    eng::Ref<ConveyorVessel> self(this);
    eng::Ref<Goods> rider(inGoods);
    inGoods->move_Tween = eng::DOLocalMove(tran, to, duration).SetEase(eng::Ease::Linear).OnComplete([self, rider, indexPoint] {
        if (self && rider) self->LegDone(rider.get(), indexPoint);
    });
    StepMoved(inGoods, indexPoint);
}

void ConveyorVessel::LegDone(Goods* inGoods, int indexPoint) {
    const int next = direction == Direction::right ? indexPoint + 1 : indexPoint - 1;
    if (next >= 0 && next < PathLength()) return MoveToNext(inGoods->transform(), inGoods, next);
    // At the end of the path: let go only now, so the ride never writes slide coordinates under
    // the item's next holder.
    if (direction == Direction::right) {
        GetOutVessel(inGoods);
        OutGoodsMove(inGoods);
    }
    onMoveFinished.Invoke(inGoods);
}

void ConveyorVessel::Reflect(eng::FieldTable<ConveyorVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("speed", &ConveyorVessel::speed).Field("direction", &ConveyorVessel::direction);
}
