/*
 * Moves a doll between the tray row and the scenes. A touch runs MouseDown, OnTouchDrag (with
 * PullOut for a tray doll), then MouseUp, which files the doll through PutInBanShi or places it
 * through HitVessel. On GetMyData a doll in the scene leaves a CharacterPoint record and returns
 * to the tray; on LoadSceneDone OnArrival brings it back from its record or through a door.
 * canMove gates carrying, while OnTray depends on the current parent, so the order of reparenting
 * matters.
 */
#include "game/dolls/TrayDoll.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/Bed_Vessel.h"
#include "game/interaction/CharaVessel.h"
#include "game/dolls/CharacterPoint.h"
#include "game/dolls/CharacterPoints.h"
#include "game/dolls/CharacterThroughDoorPoint.h"
#include "game/dolls/FitScroll.h"
#include "game/interaction/ICharaVessel_LoadScene.h"
#include "game/dolls/MiniPlayVessel.h"
#include "game/dolls/ScenePlayItem.h"
#include "game/framework/AudioManager.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/FindHelper.h"
#include "game/framework/MyConst.h"
#include "game/framework/MyEvent.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/DragMoveCam.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/TouchFrame.h"
#include "game/interaction/Vessel.h"
#include "game/interaction/DontDestory.h"

namespace {

constexpr float kScaleTime = 0.1f;
constexpr float kMiniScale = 0.5f;
constexpr float kPullOutRise = 1.0f;

// The tray when the scene has one (never made on demand).
BanShi* Tray() { return BanShi::HasInstance() ? BanShi::Instance() : eng::FindObjectOfType<BanShi>(); }

// Null without a tray; callers test the result before using the row.
FitScroll* TrayRow() {
    BanShi* tray = Tray();
    return tray ? tray->fitScroll() : nullptr;
}

}  // namespace

TrayDoll::TrayDoll() {
    using T = _MyTitleEnum;
    hitTitles = {T::ground,      T::groundVessel,      T::rock,      T::chair,      T::justCharacter,     T::door,
                 T::ground_mini, T::groundVessel_mini, T::rock_mini, T::chair_mini, T::justCharacter_mini};
    // A doll starts in its tray state. PullOut, PutInScene and ReadyInScene clear this flag, and a
    // return to the tray sets it again.
    ignoreUI = true;
}

void TrayDoll::Awake() {
    Goods::Awake();
    // Owner-bound: the subscriptions go with the doll.
    MyEvent::Instance()->startLoadingScene.Add(this, [this] {
        // A doll still held by a finger is released by raising its touch-up event before the scene
        // goes.
        if (FingerID >= 0) MyOnTouchUp.Invoke();
    });
    MyEvent::Instance()->GetMyData.Add(this, [this] {
        // A doll already on the tray has no place in the scene to record.
        if (!OnTray()) PutBackBan();
    });
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) { OnArrival(scene); });
}

void TrayDoll::OnEnable() {
    if (charaVessels.empty()) CollectVessels();
}

void TrayDoll::CollectVessels() {
    charaVessels.clear();
    for (CharaVessel* v : gameObject()->GetComponentsInChildren<CharaVessel>()) charaVessels.emplace_back(v);
}

void TrayDoll::Start() {
    Goods::Start();
    // The resting scale, read before the receptor handlers below are bound; OnEnterVessel,
    // DropInGroundLine and PutInBanShi return to it.
    startScale = transform()->localScale();
    SetUpFigure();
    // Collected again after SetUpFigure, so the handlers below are bound to the receptors present
    // by then.
    CollectVessels();
    onInVessel.Add(this, [this](Vessel* v) { OnEnterVessel(v); });
    onOutVessel.Add(this, [this](Vessel* v) { OnLeaveVessel(v); });
    for (const auto& v : charaVessels) {
        if (!v) continue;
        v->onChildAdded.Add(this, [this](Goods* item) { OnItemGiven(item); });
        v->onChildRemoved.Add(this, [this](Goods* item) {
            // Undoes the lock OnItemGiven puts on an item while the doll is on the tray.
            if (item && OnTray()) item->SetCanDrag(true);
        });
    }
    ChangeFace(CharacterFace::moren);
}

// What a doll in the tray is given stays with it there, and the child is still using the tray.
void TrayDoll::OnItemGiven(Goods* item) {
    if (!item || !OnTray()) return;
    item->SetCanDrag(false);
    if (BanShi* tray = Tray()) tray->CloseBanshi_Coro();
}

bool TrayDoll::OnTray() const {
    // Membership is purely the parent's name, so SetParent changes the answer at once. Code that
    // needs the earlier state must read it before reparenting.
    const eng::Transform* parent = transform()->parent();
    return parent && parent->gameObject()->name() == "ScrollRange";
}

// ---- face timers

void TrayDoll::CancelTimedFace() {
    if (changeFace_Coro) StopCoroutine(changeFace_Coro);
    changeFace_Coro = {};
}

void TrayDoll::ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange) {
    // When faces are locked nothing happens at all: a running timer continues and endOfChange is
    // not called.
    if (!canChangeFace) return;
    // The old timer goes first, otherwise its end would cut the new face short.
    CancelTimedFace();
    ChangeFace(face);
    // A negative duration asks for a random one between 2 and 4 seconds.
    if (duration < 0) duration = eng::Random::Range(2.0f, 4.0f);
    changeFace_Coro = StartCoroutine(DelayToInvoke::DelayToInvokeDo(std::move(endOfChange), duration));
}

void TrayDoll::ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange) {
    // The face's own length is used here; if FaceLength returns a negative value, the overload
    // below picks a random time instead.
    const float duration = FaceLength(face);
    eng::Debug::Log("face " + eng::EnumName(face) + " lasts " + std::to_string(duration));
    ChangeFaceAMinites(face, duration, std::move(endOfChange));
}

// ---- receptors and children

void TrayDoll::SetBodyVesselCanUse(bool canUse) {
    for (const auto& v : charaVessels)
        if (v) v->canHitVessel = canUse;
}

void TrayDoll::SetChildCanDrag(bool canDrag) {
    // Inactive items are included, and the doll itself is skipped so that it stays draggable while
    // its belongings are locked.
    for (TouchItem* item : gameObject()->GetComponentsInChildren<TouchItem>(true))
        if (item != this) item->SetCanDrag(canDrag);
}

CharaVesselDic& TrayDoll::ChildCharaVesselDic() {
    // Filled once and then reused, so direct children added later are not indexed unless the map
    // was still empty.
    if (!childCharaVesselDic_.empty()) return childCharaVesselDic_;
    for (eng::Transform* child : transform()->children())
        if (CharaVessel* v = child->gameObject()->GetComponent<CharaVessel>())
            childCharaVesselDic_[v->Mytitle].emplace_back(v);
    return childCharaVesselDic_;
}

// Only the parts the doll has are switched.
void TrayDoll::SetMiniPlayPartsOn(bool on) {
    CharaVesselDic& parts = ChildCharaVesselDic();
    const auto first = [&](_MyTitleEnum title, size_t count) {
        const auto it = parts.find(title);
        if (it == parts.end()) return;
        // The smaller of the two numbers is taken: a doll with one hand receptor and a count of 2
        // switches just that one.
        for (size_t i = 0; i < std::min(count, it->second.size()); ++i)
            if (CharaVessel* v = it->second[i].get()) v->SetVesselCanUse(on);
    };
    first(_MyTitleEnum::characters_Tou, 1);
    first(_MyTitleEnum::characters_body, 1);
    first(_MyTitleEnum::characters_hand, 2);
}

void TrayDoll::OnEnterVessel(Vessel* vessel) {
    // A scale tween still running would compete with the one started below.
    scaleTween.Kill();
    const bool mini = vessel && vessel->GetComponent<MiniPlayVessel>();
    if (mini) {
        OnEnterMiniPlay();
        SetMiniPlayPartsOn(false);
    }
    // With a startScale of 1 the doll settles at 0.5 on a mini surface and at 1 anywhere else, a
    // null vessel included.
    scaleTween = eng::DOScale(transform(), mini ? startScale * kMiniScale : startScale, kScaleTime);
}

void TrayDoll::OnLeaveVessel(Vessel* vessel) {
    // Reverses the switch made on entering, so head, body and hands accept items again.
    if (vessel && vessel->GetComponent<MiniPlayVessel>()) SetMiniPlayPartsOn(true);
}

// ---- touch

void TrayDoll::MouseDown() {
    KillTweens();
    ResetLimbsRotate();
    eng::Transform* t = transform();
    // Inside a mini area the doll keeps its small scale; DecInMiniPlay sets the scale once it is
    // dragged.
    if (!isInMiniPlay) scaleTween = eng::DOScale(t, MyConst::dragScale, kScaleTime);
    rotateTween = eng::DORotate(t, {0, 0, 0}, 0.2f);
    // Read once before any reparenting, because the choice below and the face change at the end
    // need the same answer.
    const bool onTray = OnTray();
    if (onTray) {
        OnTrayTouched();
        if (BanShi* tray = Tray()) tray->CloseBanshi_Coro();
        // The row can scroll while the doll is still in it; PullOut turns this off.
        if (eng::ScrollRect* scroll = TrayScroll()) scroll->set_enabled(true);
    } else if (canMove) {
        if (eng::Transform* drag = MyGlobal::Instance()->ondragParent.get()) t->SetParent(drag, true);
        MyUtil::SetZ(t, static_cast<float>(MyGlobal::Instance()->ondragZPos));
    }
    const eng::Vector3 p = t->position();
    // Starting point for the movement deltas; without it the first drag would report the distance
    // from the previous touch.
    last_V3 = {p.x, p.y};
    if (canMove || onTray) {
        set_ThisSortingOrder(MyConst::DragAddSorting);
        ChangeFace(CharacterFace::xiao);
    }
}

void TrayDoll::OnTouchDrag() {
    if (OnTray()) {
        // Leaving the tray takes two drag calls. The first with a rise of at least 1 sets canMove
        // (from y 2 to y 3 is enough, to 2.9 is not), and the next one calls PullOut.
        if (canMove)
            PullOut();
        else if (touchPos_W.y - startTouchPos_W.y >= kPullOutRise) {
            canMove = true;
            if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = true;
        }
    }
    if (!canMove) return;
    const eng::Vector3 p = transform()->position();
    // Passes on the movement since the last call, so last_V3 must be updated only afterwards.
    OnCarried({p.x - last_V3.x, p.y - last_V3.y});
    DecInMiniPlay();
    last_V3 = {p.x, p.y};
}

void TrayDoll::DecInMiniPlay() {
    // Decided anew on each drag call. Without a zone, or before its outlines are built, the flag
    // stays false and the scale is left alone.
    isInMiniPlay = false;
    const ScenePlayItem* zone = ScenePlayItem::Instance();
    if (!zone || zone->miniPlayRange.empty()) return;
    isInMiniPlay = zone->AreaAt(transform()->position()) >= 0;
    // Half of the drag scale over an area, the full drag scale outside. It is set directly, so the
    // size changes as soon as the border is crossed.
    const float scale = isInMiniPlay ? kMiniScale * MyConst::dragScale : MyConst::dragScale;
    transform()->set_localScale({scale, scale, scale});
}

void TrayDoll::PlayVoice() {
    AudioManager* audio = AudioManager::Instance();
    // The previous voice is stopped first, so repeated pulls do not overlap.
    nameSourceItem = audio->StopSound(nameSourceItem);
    std::string voice = gameObject()->name();
    std::transform(voice.begin(), voice.end(), voice.begin(), [](unsigned char c) { return std::tolower(c); });
    // The lower-cased object name must match a SoundType name: an object called Doll1 looks for
    // doll1. Without a match the doll is silent.
    if (SoundType clip; eng::TryParseEnum(voice, clip)) nameSourceItem = audio->PlaySound(clip);
}

void TrayDoll::PullOut() {
    ignoreUI = false;
    PlayVoice();
    eng::Transform* t = transform();
    // From here OnTray is false, so later drag calls carry the doll instead of pulling it out
    // again. World position is kept to avoid a jump.
    if (eng::Transform* drag = MyGlobal::Instance()->ondragParent.get()) t->SetParent(drag, true);
    ShowOnTray(false);
    // Items were locked while the doll was on the tray; in the scene they can be taken again.
    SetChildCanDrag(true);
    KillTweens();
    ResetLimbsRotate();
    // The row is told only after the doll has left its hierarchy.
    if (FitScroll* row = TrayRow()) row->RemoveCharacter(t);
    // Keeps the row from scrolling along with the carrying finger; MouseUp enables it again when
    // no finger is left.
    if (eng::ScrollRect* scroll = TrayScroll()) scroll->set_enabled(false);
    MyUtil::SetZ(t, static_cast<float>(MyGlobal::Instance()->ondragZPos));
}

void TrayDoll::ShowOnTray(bool on) {
    // The image is shown only for the tray state; a doll without one is unaffected.
    if (eng::Image* image = GetComponent<eng::Image>()) image->set_enabled(on);
}

eng::ScrollRect* TrayDoll::TrayScroll() {
    // Any missing link in the chain gives null, and the callers then leave scrolling as it is.
    BanShi* tray = Tray();
    eng::Transform* renWu = tray ? FindHelper::FindChild(tray->transform(), "RenWu") : nullptr;
    return renWu ? renWu->gameObject()->GetComponent<eng::ScrollRect>() : nullptr;
}

bool TrayDoll::OverTray() {
    // The tray's collider is looked up while unset and then kept, since this test runs at each
    // release of a movable doll.
    if (!ban_Coll)
        if (BanShi* tray = Tray())
            if (eng::Transform* ban = FindHelper::FindChild(tray->transform(), "Ban"))
                ban_Coll.Reset(ban->gameObject()->GetComponent<eng::BoxCollider>());
    const eng::BoxCollider* box = this_Coll();
    // Depth is ignored because a carried doll is moved to its own drag z. A doll or tray without a
    // collider counts as not over it.
    return ban_Coll && box && MyUtil::Intersects_IgnoreZ(box->bounds(), ban_Coll->bounds());
}

void TrayDoll::MouseUp() {
    KillTweens();
    ResetLimbsRotate();
    // With another finger still down, the row stays as it is.
    if (TouchFrame::Instance()->fingerCount <= 0)
        if (eng::ScrollRect* scroll = TrayScroll()) scroll->set_enabled(true);
    const bool onTray = OnTray();
    if (canMove || onTray) {
        set_ThisSortingOrder(0);
        // A mini doll is not grown here; the receptor it lands in, or the ground drop, decides its
        // scale. The tween has its own handle so that PutInBanShi can stop it separately.
        if (!isInMiniPlay) releaseScaleTween_ = eng::DOScale(transform(), 1.0f, kScaleTime);
        ChangeFace(CharacterFace::moren);
    }
    // A tray doll that was touched but not pulled up ends here and stays in the row.
    if (!canMove) return;
    if (OverTray()) {
        Tray()->CloseBanshi_Coro();
        // If the finger lifts before PullOut has run, the doll is still in the row and must not be
        // added a second time.
        if (!onTray) {
            SetChildCanDrag(false);
            ignoreUI = true;
            PutInBanShi();
        }
        return;
    }
    // Leaves the drag parent before the receptor search, so a doll that finds no receptor still
    // belongs to the scene.
    transform()->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    HitVessel();
}

void TrayDoll::DropInGroundLine(const eng::Vector2& p) {
    // Overrides any running scale change, so a mini doll dropped on the ground grows back to its
    // resting size.
    scaleTween.Kill();
    scaleTween = eng::DOScale(transform(), startScale, kScaleTime);
    Goods::DropInGroundLine(p);
}

// ---- placement

void TrayDoll::PutInScene(const eng::Vector3& targetPosW, Vessel* parentVessel) {
    ShowOnTray(false);
    canMove = true;
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = true;
    KillTweens();
    eng::Transform* t = transform();
    // Must be read before SetParent, after which OnTray is false and the row would keep its entry.
    const bool wasOnTray = OnTray();
    t->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    if (wasOnTray)
        if (FitScroll* row = TrayRow()) row->RemoveCharacter(t);
    t->set_localScale({1, 1, 1});
    SetChildCanDrag(true);
    ignoreUI = false;
    // Placed before the search below, as HitVessel has only the doll's own position to go by when
    // no receptor is given.
    t->set_position(targetPosW);
    if (parentVessel)
        parentVessel->InVessel(this);
    else
        HitVessel();
}

void TrayDoll::PutInBanShi() {
    BanShi* tray = Tray();
    FitScroll* row = tray ? tray->fitScroll() : nullptr;
    // Checked before anything is changed, so without a row the doll keeps its parent, scale and
    // movability.
    if (!row) {
        eng::Debug::LogWarning("doll " + gameObject()->name() + ": no doll tray in this scene; it stays where it is");
        return;
    }
    eng::Transform* t = transform();
    ignoreUI = true;
    // The next touch has to pull the doll upwards again before it can be carried.
    canMove = false;
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = false;
    t->set_localRotation(eng::Quaternion(1, 0, 0, 0));
    // Parented before PlaceInRow, which counts the doll among the row's children. The world
    // position is kept because its x decides the slot.
    t->SetParent(row->transform(), true);
    // A release tween still running would carry a tray scale other than 1 away.
    releaseScaleTween_.Kill();
    t->set_localScale(startScale);
    PlaceInRow(row->transform(), tray);
    ShowOnTray(true);
    row->AddCharacter(t);
}

void TrayDoll::PlaceInRow(eng::Transform* row, const BanShi* tray) {
    eng::RectTransform* rt = gameObject()->rectTransform();
    eng::Transform* t = transform();
    // The count includes the doll itself, so below 2 means it is alone and goes to the origin.
    const int count = row->childCount();
    if (count < 2 || !rt) {
        t->set_localPosition({0, 0, 0});
        if (rt) endPos = rt->anchoredPosition();
        return;
    }
    const float x = t->position().x;
    // The doll was just appended as the last child, so this is the one that was last before it.
    eng::Transform* neighbour = row->GetChild(count - 2);
    float side = 1;
    // With others at x 1, 3 and 5 and the doll at 2, the first child not left of it is the one at
    // 3; the doll takes that child's sibling index and goes on its left. A doll right of the last
    // neighbour stays at the end.
    if (x <= neighbour->position().x) {
        side = -1;
        for (eng::Transform* child : row->children())
            if (child != t && child->position().x >= x) {
                neighbour = child;
                break;
            }
        t->SetSiblingIndex(neighbour->GetSiblingIndex());
    }
    const Goods* n = neighbour->gameObject()->GetComponent<Goods>();
    // The neighbour's target is used rather than its current position, which may still be moving.
    // One without Goods counts as (0, 0).
    const eng::Vector2 nEnd = n ? n->endPos : eng::Vector2{0, 0};
    const float half = tray->isSizeDeltaDis ? FitScroll::Width(neighbour) / 2 : 0;
    // With a neighbour target of 300, a half width of 50 and a spacing of 20, the doll goes to 230
    // on the left or 370 on the right.
    endPos = {nEnd.x + side * (half + tray->characterSpacingInBanshi), nEnd.y};
    rt->set_anchoredPosition(endPos);
}

// ---- travel

// The record keeps the doll's place, order, receptor flags and body turn; the rest of its pose is
// the hook's.
void TrayDoll::PutBackBan() {
    eng::Transform* t = transform();
    // The holder is found through the doll's parents, so it must be told while the doll is still
    // in the scene hierarchy.
    if (ICharaVessel_LoadScene* holder = gameObject()->GetComponentInParent<ICharaVessel_LoadScene>(true)) holder->BackBan(this);
    // Read after the hook: a holder may let the doll go to where it will wait.
    eng::Transform* parent = t->parent();
    eng::Debug::Log((parent ? parent->gameObject()->name() : std::string("none")) + "***" + gameObject()->name());
    canTouch = true;
    KillTweens();
    ResetLimbsRotate();

    // Created under the doll's current parent, so the local scale copied below means the same when
    // PutBackScene applies it.
    eng::GameObject* recordGo = eng::GameObject::Create("CharacterPoint", parent);
    recordGo->transform()->set_position(t->position());
    CharacterPoint* record = recordGo->AddComponent<CharacterPoint>();
    CharacterPoints::Instance()->characterPoints[MyGlobal::Instance()->ActiveScene_Enum].emplace_back(record);
    // The name is the key by which OnArrival finds this record; clearing it marks the record as
    // used up.
    record->characterName = gameObject()->name();
    record->sortingOrder = ThisSortingOrder();
    set_ThisSortingOrder(0);
    // The receptor link moves to the record, so the doll belongs to no receptor while it waits on
    // the tray.
    record->parentVessel = parentVessel;
    parentVessel.Reset();
    wasInVessels.clear();
    recordGo->transform()->set_localRotation(t->localRotation());
    recordGo->transform()->set_localScale(t->localScale());
    SetChildCanDrag(false);
    // Each flag is saved before the next call switches all receptors on; in the other order the
    // saved values would all be true.
    for (const auto& v : charaVessels)
        if (v) record->charaVesselCanUse.emplace_back(v, v->canHitVessel);
    SetBodyVesselCanUse(true);
    // Rotation and pose are saved before PutInBanShi, which resets the body's rotation.
    record->body_Rotate = t->localRotation();
    KeepPose(*record);
    PutInBanShi();
}

void TrayDoll::OnArrival(SceneNameType scene) {
    // A doll that went through a door arrives at the door even if it also has a waiting place in
    // this scene.
    if (isThroughDoor) {
        ArriveThroughDoor(scene);
        return;
    }
    if (CharacterPoint* record = CharacterPoints::Instance()->Find(scene, gameObject()->name())) PutBackScene(record);
}

void TrayDoll::LeaveTrayRow() {
    if (!OnTray()) return;
    // Reparented before the row is told; on a doll that is not on the tray this method does
    // nothing.
    transform()->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    if (FitScroll* row = TrayRow()) row->RemoveCharacter(transform());
}

void TrayDoll::ReadyInScene() {
    ShowOnTray(false);
    canMove = true;
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = true;
    ignoreUI = false;
}

void TrayDoll::PutBackScene(CharacterPoint* point) {
    // Cleared and taken off the list first, so the record cannot be found again while it is being
    // used.
    point->characterName.clear();
    CharacterPoints::Instance()->Remove(MyGlobal::Instance()->ActiveScene_Enum, point);
    KillTweens();
    // Must precede the reparenting below, because a doll already moved away would no longer count
    // as on the tray and its row entry would remain.
    LeaveTrayRow();
    ReadyInScene();
    eng::Transform* t = transform();
    eng::Transform* place = point->transform();
    // The parent comes first, since the recorded scale and rotation are local to it.
    t->SetParent(place->parent(), true);
    t->set_position(place->position());
    t->set_localScale(place->localScale());
    parentVessel = point->parentVessel;
    // Rebuilds the collider list PutBackBan emptied. The link is restored directly, without
    // calling InVessel.
    if (parentVessel)
        for (eng::Collider2D* c : parentVessel->gameObject()->GetComponents<eng::Collider2D>()) wasInVessels.emplace_back(c);
    set_ThisSortingOrder(point->sortingOrder);
    SetChildCanDrag(true);
    // Receptors destroyed in the meantime are skipped; the others get back the flag they had
    // before the tray.
    for (const auto& [vessel, canUse] : point->charaVesselCanUse)
        if (vessel) vessel->canHitVessel = canUse;
    point->charaVesselCanUse.clear();
    t->set_localRotation(point->body_Rotate);
    RestorePose(*point);
    // Looked up from the record, which still stands where the doll was left, and called only once
    // the pose is restored.
    if (ICharaVessel_LoadScene* holder = point->gameObject()->GetComponentInParent<ICharaVessel_LoadScene>(true))
        holder->BackScene(this);
    // Last, because the steps above still read the record and its parents.
    eng::Destroy(point->gameObject());
}

void TrayDoll::ArriveThroughDoor(SceneNameType scene) {
    // The flag serves one arrival and is cleared even when no matching door point is found.
    isThroughDoor = false;
    const SceneNameType from = DontDestory::Instance()->lastSceneName;
    CharacterThroughDoorPoint* arrival = nullptr;
    // A point matches when its list holds the scene the doll came from; if several match, the last
    // one found is used.
    for (CharacterThroughDoorPoint* p : eng::FindObjectsOfType<CharacterThroughDoorPoint>())
        if (std::find(p->lastSceneName.begin(), p->lastSceneName.end(), from) != p->lastSceneName.end()) arrival = p;
    // Without a point the doll and its records stay untouched.
    if (!arrival) return;
    // The doll now stands at the door, so an older waiting place must not bring it back a second
    // time.
    VoidRecords(scene);
    SetChildCanDrag(true);
    LeaveTrayRow();
    KillTweens();
    eng::Transform* t = transform();
    t->SetParent(arrival->transform()->parent(), true);
    t->set_position(arrival->transform()->position());
    // Set after the parenting, so the scale of 1 is relative to the arrival point's parent.
    t->set_localScale({1, 1, 1});
    set_ThisSortingOrder(arrival->sortingOrder);
    ReadyInScene();
}

// The doll's waiting places in the arriving scene are given up; a bed it slept in wakes up.
void TrayDoll::VoidRecords(SceneNameType scene) {
    for (const auto& record : CharacterPoints::Instance()->characterPoints[scene]) {
        if (!record || record->characterName != gameObject()->name()) continue;
        // With the name empty, a later pass over this list skips the record, which stays there
        // inactive.
        record->characterName.clear();
        record->gameObject()->SetActive(false);
        eng::Transform* holder = record->transform()->parent();
        // The waiting doll was counted by its receptor, so the count drops by one but not below
        // zero: 1 becomes 0, and 0 stays 0.
        if (MyTitle* receptor = holder ? holder->gameObject()->GetComponent<MyTitle>() : nullptr)
            receptor->itemCount = std::max(0, receptor->itemCount - 1);
        if (Bed_Vessel* bed = holder ? holder->gameObject()->GetComponent<Bed_Vessel>() : nullptr) bed->DollLeft(this);
    }
}

// Adds the two travel and face switches to the fields inherited from Goods; the other state is
// built at run time.
void TrayDoll::Reflect(eng::FieldTable<TrayDoll>& t) {
    t.Inherit<Goods>();
    t.Field("isThroughDoor", &TrayDoll::isThroughDoor);
    t.Field("canChangeFace", &TrayDoll::canChangeFace);
}
