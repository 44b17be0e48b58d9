/*
 * Seals items into a ready-made ice block by two routes: a drop comes in through HowDoInVessel,
 * while a timed loop finds items held over the area and passes them to IceGoods. Both use the
 * block in iceGo_ and then call InitIceGo for the next one, so nothing freezes while iceGo_ is
 * empty.
 */
#include "game/quest/DD_ColdVessel.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/time/Waits.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/IChara.h"
#include "game/interaction/TouchFrame.h"
#include "game/quest/DD_Ice.h"

namespace {
// Where the waiting block sits, out of sight.
const eng::Vector3 kWaitingPlace{25, -20, 0};

// Depth is ignored and touching edges count: an item from x 1 to 3 meets an area from x 3 to 5,
// since 3 <= 3.
bool OverlapsXY(const eng::Bounds& item, const eng::Bounds2D& area) {
    return item.min().x <= area.max.x && area.min.x <= item.max().x && item.min().y <= area.max.y &&
           area.min.y <= item.max().y;
}
}  // namespace

void DD_ColdVessel::Reflect(eng::FieldTable<DD_ColdVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("iceObjs", &DD_ColdVessel::iceObjs);
}

void DD_ColdVessel::Start() {
    Vessel::Start();
    InitIceGo();
}

void DD_ColdVessel::OnEnable() {
    Vessel::OnEnable();
    sampling_ = StartCoroutine(HitGoods());
}

void DD_ColdVessel::OnDisable() {
    Vessel::OnDisable();
    // Each enabling starts a new loop, so the old one must end here or two would sample side by
    // side.
    if (sampling_) StopCoroutine(sampling_);
}

void DD_ColdVessel::InitIceGo() {
    // Cleared first, so that a failure below leaves no block instead of the one just used.
    iceGo_.Reset();
    if (iceObjs.empty()) {
        eng::Debug::LogError("DD_ColdVessel on " + gameObject()->name() + ": no ice-block templates; nothing freezes");
        return;
    }
    const std::string& path = iceObjs[eng::Random::Range(0, static_cast<int>(iceObjs.size()))];
    const eng::GameObject* prefab = eng::Resources::Load<eng::GameObject>(path);
    if (!prefab) {
        eng::Debug::LogError("DD_ColdVessel on " + gameObject()->name() + ": no ice-block template \"" + path + "\"");
        return;
    }
    // The block waits beside the receptor rather than in it, so that it never counts as held there.
    eng::GameObject* block = GameObjectPool::Instance()->CreateObject(prefab->name(), prefab, kWaitingPlace,
                                                                      eng::Quaternion(1, 0, 0, 0), transform()->parent());
    iceGo_.Reset(block ? block->GetComponent<DD_Ice>() : nullptr);
    if (block && !iceGo_) eng::Debug::LogError("DD_ColdVessel: ice-block template " + prefab->name() + " has no DD_Ice");
}

bool DD_ColdVessel::CanFreeze(Goods* g) {
    return g && !g->GetComponent<IChara>() && !g->GetComponent<DD_Ice>();
}

std::vector<Goods*> DD_ColdVessel::hitGoods() {
    std::vector<Goods*> out;
    eng::Collider2D* area = this_Coll();
    if (!area || !area->enabled()) return out;
    const eng::Bounds2D b = area->bounds();
    for (const eng::Ref<TouchItem>& held : TouchFrame::Instance()->pressedTouchItems) {
        auto* g = dynamic_cast<Goods*>(held.get());
        // A touch item that is not Goods has become null in the cast, and CanFreeze turns null
        // down.
        if (!CanFreeze(g)) continue;
        if (eng::BoxCollider* box = g->this_Coll(); box && OverlapsXY(box->bounds(), b)) out.push_back(g);
    }
    return out;
}

eng::Routine DD_ColdVessel::HitGoods() {
    std::vector<eng::Ref<Goods>> lastSeen;
    while (true) {
        co_await eng::WaitForSeconds(kSampleSeconds);
        std::vector<eng::Ref<Goods>> seen;
        for (Goods* g : hitGoods()) seen.emplace_back(g);
        // An item must appear in two looks running. One first seen at 0.3 s freezes at 0.6 s at
        // the earliest; leaving and coming back between looks goes unnoticed.
        for (const eng::Ref<Goods>& g : seen)
            if (g && g->touchOn && std::find(lastSeen.begin(), lastSeen.end(), g) != lastSeen.end()) IceGoods(g.get());
        // Replaced, not added to, so an item missing from one look has to be seen twice again.
        lastSeen = std::move(seen);
    }
}

// Only x and y follow the item: for an item at (2, 3, 5) a block at z 0 goes to (2, 3, 0).
void DD_ColdVessel::MoveBlockTo(DD_Ice* block, const Goods* g) {
    const eng::Vector3 at = g->transform()->position();
    block->transform()->set_position({at.x, at.y, block->transform()->position().z});
}

void DD_ColdVessel::IceGoods(Goods* g) {
    DD_Ice* block = iceGo_.get();
    if (!block) return;
    // Read before the release below, because the block is to take over this same finger.
    const int finger = g->FingerID;
    g->SetCanDrag(false);
    MoveBlockTo(block, g);
    TouchFrame* touch = TouchFrame::Instance();
    const bool carried = touch->AddTouchItem_Down(block, finger);
    // The item's release must not look for a receptor: it is going into the block, and a receptor
    // that took it now would go on counting it.
    const bool dropSearch = g->isUpHitAllVessel;
    g->isUpHitAllVessel = false;
    touch->RemoveTouchItem_Up(g);
    // Restored so that the item's later releases search as they did before.
    g->isUpHitAllVessel = dropSearch;
    block->PutInIce(g);
    g->wasInVessels.clear();
    block->startTouchPos_W = {100, 100, 0};
    // A block that the touch frame did not take on the finger looks for its receptor at once, as
    // after a drop.
    if (!carried) block->HitVessel();
    // The block now holds an item, so iceGo_ has to move on or the next item would go into the
    // same one.
    InitIceGo();
}

void DD_ColdVessel::HowDoInVessel(Goods* inGoods, const eng::Vector3&) {
    // Taken out before the check, since the item does not stay here either way: it goes into the
    // block or, if refused, on to look for another receptor.
    GetOutVessel(inGoods);
    if (!CanFreeze(inGoods) || !inGoods->canTouch || !iceGo_) {
        inGoods->HitVessel();
        return;
    }
    DD_Ice* block = iceGo_.get();
    MoveBlockTo(block, inGoods);
    block->PutInIce(inGoods);
    block->HitVessel();
    InitIceGo();
}
