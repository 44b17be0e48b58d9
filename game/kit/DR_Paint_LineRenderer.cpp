/*
 * Runs a ring of runes on top of a line board. Press and drag draw lines in world space and feed
 * screen points to the recognizer; release asks it to score them against the current rune's key,
 * and OnScore turns a high score into a pooled object and advances nowIndex. CreateStuff clears
 * isFin and ShowHint sets it again once the object has grown or landed, so a release in between
 * asks for no score.
 */
#include "game/kit/DR_Paint_LineRenderer.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/LToolsEnum.h"
#include "game/framework/LToolStatesEnum.h"
#include "game/interaction/Goods.h"
#include "game/interaction/MoveCam.h"
#include "game/interaction/MyGlobal.h"
#include "game/kit/LToolStates.h"

namespace {

constexpr float kGrowDelay = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kDropSeconds = 0.6f;

}  // namespace

void DR_Paint_LineRenderer::Reflect(eng::FieldTable<DR_Paint_LineRenderer>& t) {
    t.Inherit<LineBoard>();
    t.Field("recognize", &DR_Paint_LineRenderer::recognize)
        .Field("stuffNames", &DR_Paint_LineRenderer::stuffNames)
        .Field("hintSprs", &DR_Paint_LineRenderer::hintSprs)
        .Field("stuffs", &DR_Paint_LineRenderer::stuffs)
        .Field("hintSR", &DR_Paint_LineRenderer::hintSR)
        .Field("defObj", &DR_Paint_LineRenderer::defObj);
}

int DR_Paint_LineRenderer::RuneCount() const {
    // The lists are read with one shared index, so the shortest sets the ring's length: sizes 5, 4
    // and 5 give 4 runes.
    return static_cast<int>(std::min({stuffNames.size(), hintSprs.size(), stuffs.size()}));
}

void DR_Paint_LineRenderer::Start() {
    thisColl.Reset(GetComponent<eng::Collider2D>());
    const LToolStatesEnum water = LToolStates::Get(LToolsEnum::HollyWater);
    // Holy water already in use or used up counts as conjured, so its rune is skipped from the
    // start.
    if (water == LToolStatesEnum::IsUsing || water == LToolStatesEnum::WasUsed) {
        isUnlockWater = true;
        nowIndex = FirstRune();
    }
    ShowHint();
}

void DR_Paint_LineRenderer::ShowHint() {
    if (hintSR && nowIndex < RuneCount()) hintSR->set_sprite(hintSprs[static_cast<size_t>(nowIndex)].sprite);
    isFin = true;
}

void DR_Paint_LineRenderer::OnMouseDown() {
    if (!canDraw) return;
    // The camera is held off during the stroke; OnMouseUp hands it back.
    MoveCam::Instance()->SetCanUse(false);
    StartLine(PointerWorldPoint());
    // The press point itself is not matched: only the drag draws the rune.
    if (recognize) recognize->AddStrokeId();
}

void DR_Paint_LineRenderer::OnMouseDrag() {
    if (!canDraw) return;
    const eng::Vector3 p = PointerWorldPoint();
    // Leaving the collider ends the line but not the stroke: nothing is scored until release.
    if (!thisColl || !thisColl->OverlapPoint({p.x, p.y})) {
        EndLine();
        return;
    }
    if (!ren) {
        // Back on the board: a new line, the same stroke for the matcher.
        StartLine(p);
    } else if (glm::distance(eng::Vector2(lastPos), eng::Vector2(p)) > kMinStep) {
        AddLinePoint(p);
        const eng::Vector3 screen = eng::Input::mousePosition();
        if (recognize) recognize->AddPoint(screen.x, screen.y);
    }
}

void DR_Paint_LineRenderer::OnMouseUp() {
    if (!canDraw) return;
    MoveCam::Instance()->canUse = true;
    EndLine();
    if (!isFin || !recognize || nowIndex >= RuneCount()) return;
    // The board may be gone by the time the score arrives, so the callback holds a Ref and checks
    // it.
    recognize->RecognizeClick(stuffNames[static_cast<size_t>(nowIndex)], [self = eng::Ref<DR_Paint_LineRenderer>(this)](float s) {
        if (self) self->OnScore(s);
    });
}

void DR_Paint_LineRenderer::OnScore(float score) {
    // The negated test turns away a score of exactly kMatchScore, and a NaN too.
    if (!(score > kMatchScore)) return;
    CreateStuff(nowIndex);
    // CreateStuff must run first: for rune 0 it sets isUnlockWater, which FirstRune reads here.
    // With 4 runes, finishing rune 3 gives 4 and wraps to 1, or to 0 while the water is still
    // locked.
    if (++nowIndex >= RuneCount()) nowIndex = FirstRune();
}

void DR_Paint_LineRenderer::CreateStuff(int index) {
    if (index < 0 || index >= RuneCount()) return;
    const std::string& path = stuffs[static_cast<size_t>(index)];
    const eng::GameObject* templ = eng::Resources::Load<eng::GameObject>(path);
    if (!templ) {
        eng::Debug::LogError("DR_Paint_LineRenderer on " + gameObject()->name() + ": no template \"" + path + "\"");
        return;
    }
    // Cleared only after the template has loaded; on the early return above no tween would follow
    // to set it again.
    isFin = false;
    const eng::Transform* hintPlace = hintSR && hintSR->transform()->parent() ? hintSR->transform()->parent() : transform();
    eng::GameObject* stuff = GameObjectPool::Instance()->CreateObject(templ->name(), templ, hintPlace->position(),
                                                                      eng::Quaternion(1, 0, 0, 0),
                                                                      MyGlobal::Instance()->ActiveScene_Tf());
    stuff->SetActive(true);
    if (index == 0) isUnlockWater = true;
    TouchItem* item = stuff->GetComponent<TouchItem>();
    // The item can't be dragged while it grows; Grown gives dragging back.
    if (item) item->SetCanDrag(false);
    eng::Transform* t = stuff->transform();
    t->set_localScale({0, 0, 0});
    eng::Ref<DR_Paint_LineRenderer> self(this);
    eng::Ref<eng::GameObject> grown(stuff);
    // The object stays at scale 0 for 0.5 s, then grows for 0.5 s, so Grown runs about a second
    // after the match.
    eng::DOScale(t, 1.0f, kGrowSeconds).SetDelay(kGrowDelay).OnComplete([self, grown, index] {
        if (self && grown) self->Grown(grown.get(), index);
    });
}

void DR_Paint_LineRenderer::Grown(eng::GameObject* stuff, int index) {
    TouchItem* item = stuff->GetComponent<TouchItem>();
    // Later runes are usable as soon as they are grown, and goods look for a vessel on the spot.
    // Rune 0 first has to fall.
    if (index != 0) {
        if (item) item->SetCanDrag(true);
        if (auto* goods = dynamic_cast<Goods*>(item)) goods->HitVessel();
        ShowHint();
        return;
    }
    // The resting height comes from the template, since the copy itself was placed at the hint.
    const float restY = eng::Resources::Load<eng::GameObject>(stuffs[0])->transform()->position().y;
    eng::Ref<DR_Paint_LineRenderer> self(this);
    eng::Ref<TouchItem> water(item);
    eng::DOMoveY(stuff->transform(), restY, kDropSeconds).SetEase(eng::Ease::OutBounce).OnComplete([self, water] {
        if (water) water->SetCanDrag(true);
        if (self) self->ShowHint();
    });
}

void DR_Paint_LineRenderer::CleanAllLine() {
    LineBoard::CleanAllLine();
    for (const eng::Ref<eng::GameObject>& obj : defObj)
        if (obj) obj->SetActive(false);
    // Emptied so that later clears have nothing left to hide.
    defObj.clear();
    if (recognize) recognize->ClearClick();
}
