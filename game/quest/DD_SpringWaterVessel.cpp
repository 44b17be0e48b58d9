/*
 * Keeps a list of the items in the water, so that they can be tinted again when the colour
 * changes, and gives each bathing doll a bubble stream. The vessel's added and removed events
 * drive both: entering starts or resumes a stream, leaving stops its bubbles and schedules its
 * return to the object pool. The stream is found by name among the doll's children, and disposals_
 * remembers the scheduled returns so that they can be called off.
 */
#include "game/quest/DD_SpringWaterVessel.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/data/Resources.h"
#include "engine/render/ParticleSystem.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/Goods.h"
#include "game/interaction/IChara.h"

namespace {
constexpr const char* kStreamName = "dragBubble";

bool IsDoll(const Goods* g) { return g && g->gameObject()->GetComponent<IChara>(); }

void SetRate(eng::GameObject* stream, float rate) {
    if (!stream) return;
    for (eng::ParticleSystem* p : stream->GetComponentsInChildren<eng::ParticleSystem>(true)) p->rateOverTime = rate;
}
}  // namespace

void DD_SpringWaterVessel::Reflect(eng::FieldTable<DD_SpringWaterVessel>& t) {
    t.Inherit<WaterVessel>();
    t.Field("dragBubble", &DD_SpringWaterVessel::dragBubble);
}

void DD_SpringWaterVessel::Start() {
    WaterVessel::Start();
    onChildAdded.Add(this, [this](Goods* g) { Entered(g); });
    onChildRemoved.Add(this, [this](Goods* g) { Left(g); });
}

// Drops items that were destroyed or switched off while in the water, so neither the tinting nor
// the duplicate check in Entered meets them.
void DD_SpringWaterVessel::PruneList() {
    std::erase_if(inGoodsList, [](const eng::Ref<Goods>& g) { return !g || !g->gameObject()->activeInHierarchy(); });
}

void DD_SpringWaterVessel::ChangeWaterColor(const eng::Color& k) {
    maskColor = k;
    PruneList();
    for (const eng::Ref<Goods>& g : inGoodsList) {
        // An item that has not been tinted yet has no water line to keep; it takes the colour when it lands.
        const auto block = g->mpb();
        if (!block || !block->HasFloat("_MaskThreshold")) continue;
        SetWaterMat(g.get(), k, blendAlpha, block->GetFloat("_MaskThreshold"));
    }
}

void DD_SpringWaterVessel::Entered(Goods* g) {
    if (!g) return;
    PruneList();
    if (std::find(inGoodsList.begin(), inGoodsList.end(), g) == inGoodsList.end()) inGoodsList.emplace_back(g);
    if (IsDoll(g)) StartBubbles(g);
}

void DD_SpringWaterVessel::Left(Goods* g) {
    if (!g) return;
    std::erase(inGoodsList, eng::Ref<Goods>(g));
    if (!IsDoll(g)) return;
    eng::GameObject* stream = StreamOf(g, false);
    if (!stream) return;
    // Rate 0 only stops new bubbles; those already out live on until the stream is given back.
    SetRate(stream, 0);
    // An earlier return is called off first, so one stream never has two of them waiting.
    CancelDisposal(stream);
    eng::Ref<eng::GameObject> ref(stream);
    disposals_.push_back({ref, CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
                                   [ref] {
                                       if (ref) GameObjectPool::Instance()->MyDestory(ref.get());
                                   },
                                   kStreamAfterBath))});
}

// With make false this only looks for a running stream; with make true it takes one from the
// object pool if none is found. The result is null when there is no template or no object to be
// had.
eng::GameObject* DD_SpringWaterVessel::StreamOf(Goods* doll, bool make) {
    // A stream given back to the pool may still hang under the doll, inactive: only a live one counts.
    for (eng::Transform* c : doll->transform()->children())
        if (c->gameObject()->name() == kStreamName && c->gameObject()->activeSelf()) return c->gameObject();
    const eng::GameObject* prefab =
        make && !dragBubble.empty() ? eng::Resources::Load<eng::GameObject>(dragBubble) : nullptr;
    if (!prefab) return nullptr;
    eng::GameObject* stream =
        GameObjectPool::Instance()->CreateObject(prefab->name(), prefab, doll->transform()->position());
    if (!stream) return nullptr;
    // The search above goes by this name, so without it the next call would make a second stream.
    stream->set_name(kStreamName);
    stream->SetActive(true);
    stream->transform()->SetParent(doll->transform());
    return stream;
}

void DD_SpringWaterVessel::StartBubbles(Goods* doll) {
    eng::GameObject* stream = StreamOf(doll, true);
    if (!stream) return;
    SetRate(stream, kBubbleRate);
    // A doll that leaves at 0 s and is back at 3 s keeps its stream: the return due at 7 s must
    // not take it away.
    CancelDisposal(stream);
}

// Also clears out entries whose stream no longer exists; those have no routine stopped.
void DD_SpringWaterVessel::CancelDisposal(const eng::GameObject* stream) {
    std::erase_if(disposals_, [stream](const Disposal& d) {
        if (d.stream && d.stream.get() != stream) return false;
        if (d.stream) CoroutineUtils::StopCorounine_z(d.handle);
        return true;
    });
}

void DD_SpringWaterVessel::BackBan(Goods* chara) {
    WaterVessel::BackBan(chara);
    if (eng::GameObject* stream = StreamOf(chara, false)) {
        SetRate(stream, 0);
        // The stream goes back at once here, so a return still waiting would hand it in a second
        // time.
        CancelDisposal(stream);
        GameObjectPool::Instance()->MyDestory(stream);
    }
}

void DD_SpringWaterVessel::BackScene(Goods* chara) {
    WaterVessel::BackScene(chara);
    StartBubbles(chara);
}
