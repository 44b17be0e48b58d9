#include "game/magic/RM_Hole.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/Goods.h"
#include "game/interaction/IChara.h"

namespace {
bool IsDoll(const Goods* g) { return g && g->gameObject()->GetComponent<IChara>(); }
}  // namespace

void RM_Hole::Reflect(eng::FieldTable<RM_Hole>& t) {
    t.Inherit<Vessel>();
    t.Field("tarHole", &RM_Hole::tarHole).Field("points", &RM_Hole::points);
}

void RM_Hole::Start() {
    Vessel::Start();
    const std::vector<eng::Vector2> floor = FloorPoints();
    if (!floor.empty()) {
        const auto [lo, hi] = std::minmax_element(floor.begin(), floor.end(),
                                                  [](const eng::Vector2& a, const eng::Vector2& b) { return a.x < b.x; });
        minMaxX = {lo->x, hi->x};
    }
    onChildAdded.Add(this, [this](Goods* g) {
        if (IsDoll(g) && tarHole) inCharas[g] = tarHole->GetEndPos();
    });
    onChildAddedFin.Add(this, [this](Goods* g) { MoveUp(g); });
    onChildRemoved.Add(this, [this](Goods* g) { inCharas.erase(g); });
}

std::vector<eng::Vector2> RM_Hole::FloorPoints() const {
    std::vector<eng::Vector2> out;
    for (const eng::Ref<eng::Transform>& p : points)
        if (p) out.emplace_back(p->position().x, p->position().y);
    return out;
}

// The floor line between the two points around x; an x outside every segment (points out of order,
// or past the ends) is brought onto the nearest end of the floor.
eng::Vector2 RM_Hole::GetEndPos(std::optional<float> x) const {
    const std::vector<eng::Vector2> floor = FloorPoints();
    if (floor.empty()) return {transform()->position().x, transform()->position().y};
    if (floor.size() == 1) return floor.front();
    const float at = x ? *x : eng::Random::Range(minMaxX.x + 0.01f, minMaxX.y - 0.01f);
    for (size_t i = 0; i + 1 < floor.size(); ++i) {
        const eng::Vector2 a = floor[i], b = floor[i + 1];
        if (a.x <= at && at < b.x) return {at, a.y + (at - a.x) * (b.y - a.y) / (b.x - a.x)};
    }
    const eng::Vector2 end = std::abs(at - floor.front().x) <= std::abs(at - floor.back().x) ? floor.front() : floor.back();
    return end;
}

eng::Vector2 RM_Hole::LandingOf(const Goods* goods) const {
    if (auto it = inCharas.find(goods); it != inCharas.end()) return it->second;
    return tarHole ? tarHole->GetEndPos() : GetEndPos();
}

void RM_Hole::MoveUp(Goods* goods) {
    if (!goods) return;
    // The reservation is read before the item leaves, since leaving gives it up.
    const eng::Vector2 land = LandingOf(goods);
    goods->OutVessel(true);
    goods->SetCanDrag(false);
    goods->set_ThisSortingOrder(0);
    eng::Transform* t = goods->transform();
    const float outX = tarHole ? tarHole->transform()->position().x : transform()->position().x;
    t->set_position({outX, t->position().y, t->position().z});
    goods->moveY_Tween.Kill();
    goods->moveX_Tween.Kill();
    eng::Ref<Goods> ref(goods);
    goods->moveY_Tween = eng::DOMoveY(t, land.y + kJumpAbove, kRiseSeconds).OnComplete([ref, land] {
        if (!ref) return;
        MyUtil::SetZ(ref->transform(), land.y);
        ref->SetCanDrag(true);
        ref->moveY_Tween = eng::DOMoveY(ref->transform(), land.y, kLandSeconds).SetEase(eng::Ease::OutBounce);
    });
    goods->moveX_Tween = eng::DOMoveX(t, land.x, kAcrossSeconds);
}

// A doll still falling in when the child leaves waits on the partner's floor where it would have
// landed; one without a reservation stays where it is. It leaves the pit, so the pit counts it out.
void RM_Hole::BackBan(Goods* chara) {
    if (!chara) return;
    const auto it = inCharas.find(chara);
    const eng::Vector3 now = chara->transform()->position();
    const eng::Vector2 land = it != inCharas.end() ? it->second : eng::Vector2{now.x, now.y};
    if (chara->parentVessel.get() == this) GetOutVessel(chara);
    inCharas.erase(chara);
    chara->KillTweens();
    eng::Transform* t = chara->transform();
    t->set_position({land.x, land.y, 0});
    MyUtil::SetZ(t, land.y);
    chara->set_ThisSortingOrder(0);
    chara->SetCanDrag(true);
}
