#include "game/dolls/Character_DB.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/Bed_Vessel.h"
#include "game/dolls/CharaVessel.h"
#include "game/dolls/CharacterPoint.h"
#include "game/dolls/CharacterPoints.h"
#include "game/dolls/CharacterThroughDoorPoint.h"
#include "game/dolls/FitScroll.h"
#include "game/dolls/ICharaVessel_LoadScene.h"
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
#include "game/shell/DontDestory.h"

namespace {

constexpr float kScaleTime = 0.1f;
constexpr float kMiniScale = 0.5f;
constexpr float kPullOutRise = 1.0f;

// The tray when the scene has one (never made on demand).
BanShi* Tray() { return BanShi::HasInstance() ? BanShi::Instance() : eng::FindObjectOfType<BanShi>(); }

FitScroll* TrayRow() {
    BanShi* tray = Tray();
    return tray ? tray->fitScroll() : nullptr;
}

}  // namespace

Character_DB::Character_DB() {
    // The same landing places as the sprite doll.
    using T = _MyTitleEnum;
    hitTitles = {T::ground,      T::groundVessel,      T::rock,      T::chair,      T::justCharacter,     T::door,
                 T::ground_mini, T::groundVessel_mini, T::rock_mini, T::chair_mini, T::justCharacter_mini};
    ignoreUI = true;
}

void Character_DB::Awake() {
    Goods::Awake();
    // Owner-bound: the subscriptions go with the doll.
    MyEvent::Instance()->startLoadingScene.Add(this, [this] {
        if (FingerID >= 0) MyOnTouchUp.Invoke();
    });
    MyEvent::Instance()->GetMyData.Add(this, [this] {
        if (!OnTray()) PutBackBan();
    });
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) { OnArrival(scene); });
}

void Character_DB::OnEnable() {
    if (charaVessels.empty()) CollectVessels();
}

void Character_DB::CollectVessels() {
    charaVessels.clear();
    for (CharaVessel* v : gameObject()->GetComponentsInChildren<CharaVessel>()) charaVessels.emplace_back(v);
}

void Character_DB::Start() {
    Goods::Start();
    startScale = transform()->localScale();
    CollectVessels();
    onInVessel.Add(this, [this](Vessel* v) { OnEnterVessel(v); });
    onOutVessel.Add(this, [this](Vessel* v) { OnLeaveVessel(v); });
}

bool Character_DB::OnTray() const {
    const eng::Transform* parent = transform()->parent();
    return parent && parent->gameObject()->name() == "ScrollRange";
}

// ---- face timers

void Character_DB::ChangeFaceAMinites(CharacterFace, float duration, CallBack<> endOfChange) {
    if (!canChangeFace) return;
    if (changeFace_Coro) StopCoroutine(changeFace_Coro);
    if (duration < 0) duration = eng::Random::Range(2.0f, 4.0f);
    changeFace_Coro = StartCoroutine(DelayToInvoke::DelayToInvokeDo(std::move(endOfChange), duration));
}

void Character_DB::ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange) {
    if (!canChangeFace) return;
    eng::Debug::Log("0");
    ChangeFaceAMinites(face, 0, std::move(endOfChange));
}

// ---- receptors and children

void Character_DB::SetBodyVesselCanUse(bool canUse) {
    for (const auto& v : charaVessels)
        if (v) v->canHitVessel = canUse;
}

void Character_DB::SetChildCanDrag(bool canDrag) {
    for (TouchItem* item : gameObject()->GetComponentsInChildren<TouchItem>(true))
        if (item != this) item->SetCanDrag(canDrag);
}

CharaVesselDic& Character_DB::ChildCharaVesselDic() {
    if (!childCharaVesselDic_.empty()) return childCharaVesselDic_;
    for (eng::Transform* child : transform()->children())
        if (CharaVessel* v = child->gameObject()->GetComponent<CharaVessel>())
            childCharaVesselDic_[v->Mytitle].emplace_back(v);
    return childCharaVesselDic_;
}

// Only the parts the figure has are switched.
void Character_DB::SetMiniPlayPartsOn(bool on) {
    CharaVesselDic& parts = ChildCharaVesselDic();
    const auto first = [&](_MyTitleEnum title, size_t count) {
        const auto it = parts.find(title);
        if (it == parts.end()) return;
        for (size_t i = 0; i < std::min(count, it->second.size()); ++i)
            if (CharaVessel* v = it->second[i].get()) v->SetVesselCanUse(on);
    };
    first(_MyTitleEnum::characters_Tou, 1);
    first(_MyTitleEnum::characters_body, 1);
    first(_MyTitleEnum::characters_hand, 2);
}

// Entering a mini-play zone shrinks the figure; whether it counts as in mini play is the drag's call.
void Character_DB::OnEnterVessel(Vessel* vessel) {
    scaleTween.Kill();
    const bool mini = vessel && vessel->GetComponent<MiniPlayVessel>();
    if (mini) SetMiniPlayPartsOn(false);
    scaleTween = eng::DOScale(transform(), mini ? startScale * kMiniScale : startScale, kScaleTime);
}

void Character_DB::OnLeaveVessel(Vessel* vessel) {
    if (vessel && vessel->GetComponent<MiniPlayVessel>()) SetMiniPlayPartsOn(true);
}

// ---- touch

void Character_DB::MouseDown() {
    KillTweens();
    eng::Transform* t = transform();
    if (!isInMiniPlay) scaleTween = eng::DOScale(t, MyConst::dragScale, kScaleTime);
    rotateTween = eng::DORotate(t, {0, 0, 0}, 0.2f);
    const bool onTray = OnTray();
    if (onTray) {
        if (BanShi* tray = Tray()) tray->CloseBanshi_Coro();
        if (eng::ScrollRect* scroll = TrayScroll()) scroll->set_enabled(true);
    } else if (canMove) {
        if (eng::Transform* drag = MyGlobal::Instance()->ondragParent.get()) t->SetParent(drag, true);
        MyUtil::SetZ(t, static_cast<float>(MyGlobal::Instance()->ondragZPos));
    }
    const eng::Vector3 p = t->position();
    last_V3 = {p.x, p.y};
    if (canMove || onTray) set_ThisSortingOrder(MyConst::DragAddSorting);
}

void Character_DB::OnTouchDrag() {
    if (OnTray()) {
        if (canMove)
            PullOut();
        else if (touchPos_W.y - startTouchPos_W.y >= kPullOutRise) {
            canMove = true;
            if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = true;
        }
    }
    if (!canMove) return;
    DecInMiniPlay();
    const eng::Vector3 p = transform()->position();
    last_V3 = {p.x, p.y};
}

void Character_DB::DecInMiniPlay() {
    isInMiniPlay = false;
    const ScenePlayItem* zone = ScenePlayItem::Instance();
    if (!zone || zone->miniPlayRange.empty()) return;
    isInMiniPlay = zone->AreaAt(transform()->position()) >= 0;
    const float scale = isInMiniPlay ? kMiniScale * MyConst::dragScale : MyConst::dragScale;
    transform()->set_localScale({scale, scale, scale});
}

// The voice is the clip named after the doll; a doll with no clip of its name comes out silently.
void Character_DB::PlayVoice() {
    AudioManager* audio = AudioManager::Instance();
    nameSourceItem = audio->StopSound(nameSourceItem);
    std::string voice = gameObject()->name();
    std::transform(voice.begin(), voice.end(), voice.begin(), [](unsigned char c) { return std::tolower(c); });
    if (SoundType clip; eng::TryParseEnum(voice, clip)) nameSourceItem = audio->PlaySound(clip);
}

void Character_DB::PullOut() {
    ignoreUI = false;
    PlayVoice();
    eng::Transform* t = transform();
    if (eng::Transform* drag = MyGlobal::Instance()->ondragParent.get()) t->SetParent(drag, true);
    ShowOnTray(false);
    SetChildCanDrag(true);
    KillTweens();
    if (FitScroll* row = TrayRow()) row->RemoveCharacter(t);
    if (eng::ScrollRect* scroll = TrayScroll()) scroll->set_enabled(false);
    MyUtil::SetZ(t, static_cast<float>(MyGlobal::Instance()->ondragZPos));
}

void Character_DB::ShowOnTray(bool on) {
    if (eng::Image* image = GetComponent<eng::Image>()) image->set_enabled(on);
}

eng::ScrollRect* Character_DB::TrayScroll() {
    BanShi* tray = Tray();
    eng::Transform* renWu = tray ? FindHelper::FindChild(tray->transform(), "RenWu") : nullptr;
    return renWu ? renWu->gameObject()->GetComponent<eng::ScrollRect>() : nullptr;
}

bool Character_DB::OverTray() {
    if (!ban_Coll)
        if (BanShi* tray = Tray())
            if (eng::Transform* ban = FindHelper::FindChild(tray->transform(), "Ban"))
                ban_Coll.Reset(ban->gameObject()->GetComponent<eng::BoxCollider>());
    const eng::BoxCollider* box = this_Coll();
    return ban_Coll && box && MyUtil::Intersects_IgnoreZ(box->bounds(), ban_Coll->bounds());
}

void Character_DB::MouseUp() {
    KillTweens();
    if (TouchFrame::Instance()->fingerCount <= 0)
        if (eng::ScrollRect* scroll = TrayScroll()) scroll->set_enabled(true);
    const bool onTray = OnTray();
    if (canMove || onTray) {
        set_ThisSortingOrder(0);
        if (!isInMiniPlay) releaseScaleTween_ = eng::DOScale(transform(), 1.0f, kScaleTime);
    }
    if (!canMove) return;
    if (OverTray()) {
        Tray()->CloseBanshi_Coro();
        if (!onTray) {
            SetChildCanDrag(false);
            ignoreUI = true;
            PutInBanShi();
        }
        return;
    }
    transform()->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    HitVessel();
}

void Character_DB::DropInGroundLine(const eng::Vector2& p) {
    scaleTween.Kill();
    scaleTween = eng::DOScale(transform(), startScale, kScaleTime);
    Goods::DropInGroundLine(p);
}

// ---- placement

void Character_DB::PutInScene(const eng::Vector3& targetPosW, Vessel* parentVessel) {
    ShowOnTray(false);
    canMove = true;
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = true;
    KillTweens();
    eng::Transform* t = transform();
    const bool wasOnTray = OnTray();
    t->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    if (wasOnTray)
        if (FitScroll* row = TrayRow()) row->RemoveCharacter(t);
    t->set_localScale({1, 1, 1});
    SetChildCanDrag(true);
    ignoreUI = false;
    t->set_position(targetPosW);
    if (parentVessel)
        parentVessel->InVessel(this);
    else
        HitVessel();
}

void Character_DB::PutInBanShi() {
    BanShi* tray = Tray();
    FitScroll* row = tray ? tray->fitScroll() : nullptr;
    if (!row) {
        eng::Debug::LogWarning("doll " + gameObject()->name() + ": no doll tray in this scene; it stays where it is");
        return;
    }
    eng::Transform* t = transform();
    ignoreUI = true;
    canMove = false;
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = false;
    t->set_localRotation(eng::Quaternion(1, 0, 0, 0));
    t->SetParent(row->transform(), true);
    // A release tween still running would carry a tray scale other than 1 away.
    releaseScaleTween_.Kill();
    t->set_localScale(startScale);
    PlaceInRow(row->transform(), tray);
    ShowOnTray(true);
    row->AddCharacter(t);
}

void Character_DB::PlaceInRow(eng::Transform* row, const BanShi* tray) {
    eng::RectTransform* rt = gameObject()->rectTransform();
    eng::Transform* t = transform();
    const int count = row->childCount();
    if (count < 2 || !rt) {
        t->set_localPosition({0, 0, 0});
        if (rt) endPos = rt->anchoredPosition();
        return;
    }
    const float x = t->position().x;
    eng::Transform* neighbour = row->GetChild(count - 2);
    float side = 1;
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
    const eng::Vector2 nEnd = n ? n->endPos : eng::Vector2{0, 0};
    const float half = tray->isSizeDeltaDis ? FitScroll::Width(neighbour) / 2 : 0;
    endPos = {nEnd.x + side * (half + tray->characterSpacingInBanshi), nEnd.y};
    rt->set_anchoredPosition(endPos);
}

// ---- travel

// The record keeps the figure's place, order, receptor flags and body turn; there is no face or
// limb to keep, and the renderers' masking stays as the data set it.
void Character_DB::PutBackBan() {
    eng::Transform* t = transform();
    eng::Transform* parent = t->parent();
    eng::Debug::Log((parent ? parent->gameObject()->name() : std::string("none")) + "***" + gameObject()->name());
    if (ICharaVessel_LoadScene* holder = gameObject()->GetComponentInParent<ICharaVessel_LoadScene>(true)) holder->BackBan(this);
    canTouch = true;
    KillTweens();

    eng::GameObject* recordGo = eng::GameObject::Create("CharacterPoint", parent);
    recordGo->transform()->set_position(t->position());
    CharacterPoint* record = recordGo->AddComponent<CharacterPoint>();
    CharacterPoints::Instance()->characterPoints[MyGlobal::Instance()->ActiveScene_Enum].emplace_back(record);
    record->characterName = gameObject()->name();
    record->sortingOrder = ThisSortingOrder();
    set_ThisSortingOrder(0);
    record->parentVessel = parentVessel;
    parentVessel.Reset();
    wasInVessels.clear();
    recordGo->transform()->set_localRotation(t->localRotation());
    recordGo->transform()->set_localScale(t->localScale());
    SetChildCanDrag(false);
    for (const auto& v : charaVessels)
        if (v) record->charaVesselCanUse.emplace_back(v, v->canHitVessel);
    SetBodyVesselCanUse(true);
    record->body_Rotate = t->localRotation();
    PutInBanShi();
}

void Character_DB::OnArrival(SceneNameType scene) {
    if (isThroughDoor) {
        ArriveThroughDoor(scene);
        return;
    }
    if (CharacterPoint* record = CharacterPoints::Instance()->Find(scene, gameObject()->name())) PutBackScene(record);
}

void Character_DB::LeaveTrayRow() {
    if (!OnTray()) return;
    transform()->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    if (FitScroll* row = TrayRow()) row->RemoveCharacter(transform());
}

void Character_DB::ReadyInScene() {
    ShowOnTray(false);
    canMove = true;
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = true;
    ignoreUI = false;
}

void Character_DB::PutBackScene(CharacterPoint* point) {
    point->characterName.clear();
    CharacterPoints::Instance()->Remove(MyGlobal::Instance()->ActiveScene_Enum, point);
    KillTweens();
    LeaveTrayRow();
    ReadyInScene();
    eng::Transform* t = transform();
    eng::Transform* place = point->transform();
    t->SetParent(place->parent(), true);
    t->set_position(place->position());
    t->set_localScale(place->localScale());
    parentVessel = point->parentVessel;
    if (parentVessel)
        for (eng::Collider2D* c : parentVessel->gameObject()->GetComponents<eng::Collider2D>()) wasInVessels.emplace_back(c);
    set_ThisSortingOrder(point->sortingOrder);
    SetChildCanDrag(true);
    for (const auto& [vessel, canUse] : point->charaVesselCanUse)
        if (vessel) vessel->canHitVessel = canUse;
    point->charaVesselCanUse.clear();
    t->set_localRotation(point->body_Rotate);
    if (ICharaVessel_LoadScene* holder = point->gameObject()->GetComponentInParent<ICharaVessel_LoadScene>(true))
        holder->BackScene(this);
    eng::Destroy(point->gameObject());
}

void Character_DB::ArriveThroughDoor(SceneNameType scene) {
    isThroughDoor = false;
    const SceneNameType from = DontDestory::Instance()->lastSceneName;
    CharacterThroughDoorPoint* arrival = nullptr;
    for (CharacterThroughDoorPoint* p : eng::FindObjectsOfType<CharacterThroughDoorPoint>())
        if (std::find(p->lastSceneName.begin(), p->lastSceneName.end(), from) != p->lastSceneName.end()) arrival = p;
    if (!arrival) return;
    VoidRecords(scene);
    SetChildCanDrag(true);
    LeaveTrayRow();
    KillTweens();
    eng::Transform* t = transform();
    t->SetParent(arrival->transform()->parent(), true);
    t->set_position(arrival->transform()->position());
    t->set_localScale({1, 1, 1});
    set_ThisSortingOrder(arrival->sortingOrder);
    ReadyInScene();
}

// The doll's waiting places in the arriving scene are given up; a bed it slept in wakes up.
void Character_DB::VoidRecords(SceneNameType scene) {
    for (const auto& record : CharacterPoints::Instance()->characterPoints[scene]) {
        if (!record || record->characterName != gameObject()->name()) continue;
        record->characterName.clear();
        record->gameObject()->SetActive(false);
        eng::Transform* holder = record->transform()->parent();
        if (MyTitle* receptor = holder ? holder->gameObject()->GetComponent<MyTitle>() : nullptr)
            receptor->itemCount = std::max(0, receptor->itemCount - 1);
        if (Bed_Vessel* bed = holder ? holder->gameObject()->GetComponent<Bed_Vessel>() : nullptr) bed->DollLeft(this);
    }
}

void Character_DB::Reflect(eng::FieldTable<Character_DB>& t) {
    t.Inherit<Goods>();
    t.Field("isThroughDoor", &Character_DB::isThroughDoor);
    t.Field("canChangeFace", &Character_DB::canChangeFace);
}
