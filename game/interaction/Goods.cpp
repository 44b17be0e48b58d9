/*
 * Carries an item through its round of pick-up, drop and respawn. InitAll records the start place
 * and wires the touch events: a pick-up runs OutVessel and MouseDown, a release runs MouseUp,
 * which offers the item to the dolls and then to the receptor picked by ChooseReceptor, or drops
 * it to the ground line. RebuildAndInVessel resets the item and either hands it to the pool or
 * hides it until Respawn, a second later, puts it back. These steps share parentVessel,
 * wasInVessels and the tween handles, so a change to one step has to keep them in line.
 */
#include "game/interaction/Goods.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyConst.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/DragMoveCam.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/MyGroundLine.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/Vessel.h"
#include "game/interaction/WaterVessel.h"

namespace {
constexpr float kZeroSq = 1e-10f;
constexpr float kInsideDistance = 0.01f;
constexpr float kRespawnDelay = 1;
constexpr float kFreeRespawnZ = -3;

bool Contains(const std::vector<_MyTitleEnum>& titles, _MyTitleEnum t) {
    return std::find(titles.begin(), titles.end(), t) != titles.end();
}
}  // namespace

// A SortingGroup outranks the item's own sprite; with neither, the order reads as 0 and setting it
// has no effect.
int Goods::ThisSortingOrder() const {
    if (this_SG) return this_SG->sortingOrder;
    return this_SR ? this_SR->sortingOrder : 0;
}

void Goods::set_ThisSortingOrder(int order) {
    if (this_SG) this_SG->sortingOrder = order;
    else if (this_SR) this_SR->sortingOrder = order;
}

HitSth* Goods::hitSth() { return HitSth::Instance(); }

void Goods::Awake() {
    this_SG.Reset(GetComponent<eng::SortingGroup>());
    this_SR.Reset(GetComponent<eng::SpriteRenderer>());
    if (!this_SG && !this_SR)
        eng::Debug::LogWarning("Goods " + gameObject()->name() + ": no SortingGroup or SpriteRenderer to sort by");
}

void Goods::Start() {
    isInit = false;
    InitAll();
}

void Goods::InitAll() {
    isInit = true;
    eng::Transform* t = transform();
    startPosL = t->localPosition();
    startRotate = t->localEulerAngles();
    startParent.Reset(t->parent());
    // Recorded only while unset: a later InitAll may find the item enlarged by a drag or shrunk to
    // zero for a respawn, and that must not become its normal size.
    if (glm::dot(startScale, startScale) < kZeroSq) startScale = t->localScale();
    startSortingOrder = ThisSortingOrder();
    // Runs again on re-initialisation, so the trash title goes in once; short lists take it at the end.
    if (canInTrash && !Contains(hitTitles, _MyTitleEnum::trash))
        hitTitles.insert(hitTitles.begin() + static_cast<long>(std::min<size_t>(2, hitTitles.size())),
                         _MyTitleEnum::trash);
    parentVessel.Reset(NearestVessel());
    // While listed, these colliders are passed over by the drop search; the next pick-up clears
    // the list.
    if (parentVessel)
        for (eng::Collider2D* c : parentVessel->gameObject()->GetComponents<eng::Collider2D>()) wasInVessels.emplace_back(c);
    if (!subscribed_) {
        subscribed_ = true;
        // OutVessel has to run before MouseDown, which moves the item to the scene: after that the
        // item is no longer a child of its receptor and would not be counted out.
        MyOnTouchDown.Add(this, [this] { OutVessel(true); });
        OnInTrash.Add(this, [this] { RebuildAndInVessel(); });
        MyOnTouchDown.Add(this, [this] { MouseDown(); });
        MyOnTouchUp.Add(this, [this] { MouseUp(); });
        onOutVessel.Add(this, [this](Vessel*) { WaterReset(); });
        onInVessel.Add(this, [this](Vessel* v) { WaterTint(v); });
    }
    if (startInVessel) {
        eng::Ref<Goods> self(this);
        StartCoroutine(DelayToInvoke::DelayToInvokeFrame(
            [self] {
                if (self) self->InitHitVessel();
            },
            1));
    }
}

Vessel* Goods::NearestVessel() const {
    for (eng::Transform* p = transform(); p; p = p->parent())
        if (Vessel* v = p->gameObject()->GetComponent<Vessel>()) return v;
    return nullptr;
}

void Goods::WaterReset() {
    // Works only while the item still hangs under the water, so onOutVessel has to be raised
    // before the item gets a new parent.
    if (GetComponentInParent<WaterVessel>()) WaterVessel::SetDefMat(this);
}

void Goods::WaterTint(Vessel* into) {
    // Something floating in the water passes its tint on to what is put on it.
    if (!into || !into->GetComponentInParent<WaterVessel>()) return;
    for (eng::Transform* t = transform(); t; t = t->parent()) {
        const Goods* g = t->gameObject()->GetComponent<Goods>();
        if (g && g->mpb()) {
            WaterVessel::SetWaterMat(this, g->mpb());
            return;
        }
    }
}

void Goods::InitHitVessel() {
    if (parentVessel) parentVessel->InVessel(this);
    else HitVessel();
}

void Goods::OutVessel(bool clearWasVessel) {
    // A pick-up in mid-fall must not raise OnFallDown for a landing that no longer happens.
    if (fallDown_Coro) StopCoroutine(fallDown_Coro);
    // A receptor that no longer holds the item (it fell to the ground or was passed straight on)
    // must not count it out.
    Vessel* v = parentVessel.get();
    if (v && transform()->IsChildOf(v->transform())) {
        v->GetOutVessel(this);
    } else {
        parentVessel.Reset();
        set_ThisSortingOrder(0);
        OutVesselAnim();
    }
    if (clearWasVessel) wasInVessels.clear();
}

void Goods::OutVesselAnim() {
    // The landing tweens aim at local positions in the old receptor and would pull the item astray
    // under a new parent.
    move_Tween.Kill();
    moveX_Tween.Kill();
    moveY_Tween.Kill();
    scaleTween.Kill();
    scaleTween = eng::DOScale(transform(), startScale, 0.2f);
    rotateTween.Kill();
    rotateTween = eng::DORotate(transform(), {0, 0, 0}, 0.2f);
}

void Goods::KillTweens() {
    rotateTween.Kill();
    scaleTween.Kill();
    moveX_Tween.Kill();
    moveY_Tween.Kill();
    move_Tween.Kill();
}

void Goods::MouseDown() {
    KillTweens();
    eng::Transform* t = transform();
    t->SetParent(MyGlobal::Instance()->ActiveScene_Tf());
    rotateTween = eng::DORotate(t, {0, 0, 1}, 0.2f);
    set_ThisSortingOrder(MyConst::DragAddSorting);
    scaleTween = eng::DOScale(t, startScale * MyConst::dragScale, 0.1f);
    MyUtil::SetZ(t, static_cast<float>(MyGlobal::Instance()->ondragZPos));
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = true;
}

void Goods::MouseUp() {
    eng::Debug::Log("oldtween");
    scaleTween.Kill();
    rotateTween.Kill();
    scaleTween = eng::DOScale(transform(), startScale, 0.1f);
    rotateTween = eng::DORotate(transform(), {0, 0, 0}, 0.2f);
    set_ThisSortingOrder(0);
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = false;
    // Comes last, because the landing may set a sorting order and start motions of its own, which
    // the lines above would overwrite.
    if (isUpHitAllVessel) ToHitAllVessel();
}

void Goods::ToHitAllVessel() {
    if (!hitSth()->HitCharaVessel(this)) HitVessel();
}

void Goods::HitVessel() { HitVessel(eng::Vector2(transform()->position())); }

void Goods::HitVessel(const eng::Vector2& rayOrigin) {
    const eng::Vector2 p = MyGlobal::Instance()->Fit_InScene(this_Coll(), rayOrigin);
    if (Vessel* target = ChooseReceptor(p)) target->InVessel(this, {p.x, p.y, 0});
    else DropInGroundLine(p);
}

bool Goods::WasIn(const eng::Collider2D* coll) const {
    return std::any_of(wasInVessels.begin(), wasInVessels.end(),
                       [coll](const eng::Ref<eng::Collider2D>& c) { return c == coll; });
}

bool Goods::SkipReceptor(const Vessel* v, const eng::Collider2D* hitColl) {
    if (WasIn(hitColl) || !v->enabled() || !Contains(hitTitles, v->Mytitle)) return true;
    // A receptor on the item itself, such as a slice's own pile, would make the item a child of
    // its own child.
    if (v->transform()->IsChildOf(transform())) return true;
    if (!v->limitWidth && !v->limitHeight) return false;
    const eng::BoxCollider* box = this_Coll();
    // The shrinking tween has only just begun at release, so the box still has its carried size;
    // with a dragScale of 1.25, a width of 2.5 would count as 2. Without a box the size is 0 and
    // fits.
    const eng::Vector3 rest = box ? box->bounds().size / MyConst::dragScale : eng::Vector3(0);
    const eng::Vector2 size = hitColl->bounds().size();
    return (v->limitWidth && size.x < rest.x) || (v->limitHeight && size.y < rest.y);
}

// Casts a ray down from the drop point and sorts the usable receptors into those around the point
// and those under it. Receptors around it are tried first, ranked by title from the back of
// hitTitles: with {chair, hangtoys} a hook beats a chair. Those under it are tried in hit order,
// whatever their title rank. Null sends the item to the ground line.
Vessel* Goods::ChooseReceptor(const eng::Vector2& p) {
    // The search is not re-entered before it returns, so its lists can be kept between calls.
    static std::vector<eng::RaycastHit2D> hits;
    static std::vector<Vessel*> inside, below;
    inside.clear();
    below.clear();
    eng::Physics2D::RaycastNonAlloc(p, {0, -1}, hits);
    bool passedGround = false;
    for (const eng::RaycastHit2D& hit : hits) {
        // Relies on hits coming in order of distance: receptors met after the ground line are too
        // low to land on, though one around the point still counts.
        if (hit.collider->gameObject()->name() == "GroundLine") passedGround = true;
        Vessel* v = hit.collider->GetComponent<Vessel>();
        if (!v || SkipReceptor(v, hit.collider)) continue;
        if (hit.distance < kInsideDistance) inside.push_back(v);
        else if (!passedGround) below.push_back(v);
    }
    for (auto title = hitTitles.rbegin(); title != hitTitles.rend(); ++title)
        for (Vessel* v : inside)
            if (v->Mytitle == *title && v->maxCount != 0 && v->CanInVessel(this)) return v;
    for (Vessel* v : below) {
        // An onlyInclude receptor takes no item from above, except one with maxCount 0, which the
        // first pass leaves out.
        if (v->onlyInclude && v->maxCount != 0) continue;
        if (v->CanInVessel(this)) return v;
    }
    return nullptr;
}

void Goods::DropInGroundLine(const eng::Vector2& p) { MyGroundLine::Instance()->DropDown(this, {p.x, p.y, 0}); }

void Goods::FallDown(float timer) {
    if (!gameObject()->activeInHierarchy()) return;
    fallDown_Coro = StartCoroutine(FallDownRoutine(timer));
}

eng::Routine Goods::FallDownRoutine(float timer) {
    co_await eng::WaitForSeconds(timer);
    OnFallDown.Invoke();
}

void Goods::RebuildReset() {
    // A tween still running would overwrite the position, rotation or scale restored below.
    KillTweens();
    SetCanDrag(true);
    eng::Transform* t = transform();
    t->SetParent(startParent ? startParent.get() : MyGlobal::Instance()->ActiveScene_Tf());
    t->set_localPosition(startPosL);
    t->set_localEulerAngles(startRotate);
    t->set_localScale(startScale);
    set_ThisSortingOrder(startSortingOrder);
}

void Goods::RebuildAndInVessel() {
    // The reset takes the item away from its receptor (the trash, an oven) without a word; that
    // receptor stops counting it, and nothing else of it is told.
    Vessel* v = parentVessel.get();
    if (v && transform()->IsChildOf(v->transform())) v->itemCount = std::max(0, v->itemCount - 1);
    parentVessel.Reset();
    RebuildReset();
    if (!canRebuild) {
        SetCanDrag(true);
        GameObjectPool::Instance()->MyDestory(gameObject());
        return;
    }
    transform()->set_localScale({0, 0, 0});
    WaitOutsideReceptor();
    eng::Ref<Goods> self(this);
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self] {
            if (!self) return;
            self->BackToStartParent();
            self->Respawn();
        },
        kRespawnDelay));
}

void Goods::WaitOutsideReceptor() {
    // Unseen and uncounted, it must not sit among a receptor's items meanwhile: a full receptor
    // pushes out by child position and could push out the waiting item instead of a held one.
    if (NearestVessel()) transform()->SetParent(transform()->root());
}

void Goods::BackToStartParent() {
    if (!startParent || transform()->parent() == startParent.get()) return;
    eng::Transform* t = transform();
    // Scale is not restored here: it has to stay zero until the grow-in starts.
    t->SetParent(startParent.get());
    t->set_localPosition(startPosL);
    t->set_localEulerAngles(startRotate);
}

// Chooses the way back by what holds the start place. A receptor that now refuses the item lets it
// fall to the ground; one that accepts takes it in; a plain parent just has it grow in place. With
// no parent at all it appears at the camera's x and y, unless startInVessel is set, and goes
// through a normal drop search.
void Goods::Respawn() {
    Vessel* v = NearestVessel();
    parentVessel.Reset(v);
    eng::Debug::Log(gameObject()->name() + " respawns in " + (v ? v->gameObject()->name() : std::string("no receptor")));
    if (v && v->Mytitle != _MyTitleEnum::trash && !v->CanInVessel(this)) {
        FallFromFullStartPlace();
        return;
    }
    if (v) {
        // An item whose nearest receptor is the trash searches for a landing place from where it
        // is, instead of being put back in.
        if (v->Mytitle == _MyTitleEnum::trash) HitVessel();
        else v->InVessel_Rebuild(this);
        // Stops the landing motion just started, since the grow-in lifts the item and lowers it by
        // the same height from where it is.
        KillTweens();
        hitSth()->RebuildAnim(this, nullptr);
        // Read again, because the landing may have changed or cleared parentVessel since v was
        // found.
        if (parentVessel) parentVessel->onGoodsRebuildInVessel.Invoke(this);
        return;
    }
    if (startParent) {
        hitSth()->RebuildAnim(this, nullptr);
        return;
    }
    if (!startInVessel) {
        if (eng::Camera* cam = SceneProperty::Instance()->MainCam()) {
            const eng::Vector3 c = cam->transform()->position();
            transform()->set_position({c.x, c.y, kFreeRespawnZ});
        }
    }
    eng::Ref<Goods> self(this);
    hitSth()->RebuildAnim_JustScale(this, [self] {
        if (self) self->HitVessel();
    });
}

// Its start receptor is full: it grows in above its start place, outside any receptor, and then
// falls to the ground line under it.
void Goods::FallFromFullStartPlace() {
    parentVessel.Reset();
    transform()->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    KillTweens();
    eng::Ref<Goods> self(this);
    hitSth()->RebuildAnim_JustScale(this, [self] {
        if (self) MyGroundLine::Instance()->DropDown(self.get());
    });
}

void Goods::Reflect(eng::FieldTable<Goods>& t) {
    t.Inherit<TouchItem>();
    t.Field("endPos", &Goods::endPos);
    t.Field("hitTitles", &Goods::hitTitles);
    t.Field("hitCharaTitles", &Goods::hitCharaTitles);
    t.Field("canRebuild", &Goods::canRebuild);
    t.Field("canInTrash", &Goods::canInTrash);
    t.Field("isUpHitAllVessel", &Goods::isUpHitAllVessel);
    t.Field("startInVessel", &Goods::startInVessel);
}
