#include "game/dolls/Character.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/dolls/BanShi.h"
#include "game/dolls/Bed_Vessel.h"
#include "game/dolls/CharaHandVessel.h"
#include "game/dolls/CharacterPoint.h"
#include "game/dolls/CharacterPoints.h"
#include "game/dolls/CharacterThroughDoorPoint.h"
#include "game/dolls/ICharaVessel_LoadScene.h"
#include "game/dolls/FitScroll.h"
#include "game/dolls/MiniPlayVessel.h"
#include "game/dolls/ScenePlayItem.h"
#include "game/dolls/SetClothes.h"
#include "game/framework/AudioManager.h"
#include "game/framework/DelayToInvoke.h"
#include "game/framework/GameObjectPool.h"
#include "game/interaction/DragMoveCam.h"
#include "game/framework/FindHelper.h"
#include "game/framework/MyConst.h"
#include "game/framework/MyEvent.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/MyGlobal.h"
#include "game/interaction/TouchFrame.h"
#include "game/services/MyFlurry.h"
#include "game/shell/DontDestory.h"
#include "game/interaction/Vessel.h"

namespace {

constexpr float kLimbSwingTime = 0.2f;
constexpr float kLimbResetTime = 0.5f;
constexpr float kSitLegAngle = 20;
constexpr float kScaleTime = 0.1f;
constexpr float kMiniScale = 0.5f;
constexpr float kPullOutRise = 1.0f;

// The tray when the scene has one (never made on demand).
BanShi* Tray() { return BanShi::HasInstance() ? BanShi::Instance() : eng::FindObjectOfType<BanShi>(); }

void KillAndStart(eng::Tween& handle, eng::Tween next) {
    handle.Kill();
    handle = std::move(next);
}

}  // namespace

Character::Character() {
    using T = _MyTitleEnum;
    hitTitles = {T::ground,      T::groundVessel,      T::rock,      T::chair,      T::justCharacter,     T::door,
                 T::ground_mini, T::groundVessel_mini, T::rock_mini, T::chair_mini, T::justCharacter_mini};
    ignoreUI = true;
}

Character::LimbAngles Character::LimbSwing(float dx, float dy) {
    return {std::clamp(-100 * dx + 200 * dy, -90.0f, 45.0f), std::clamp(-100 * dx - 200 * dy, -45.0f, 90.0f),
            std::clamp(-80 * dx + 130 * dy, -80.0f, 80.0f), std::clamp(-80 * dx - 130 * dy, -80.0f, 80.0f)};
}

void Character::Awake() {
    Goods::Awake();
    setClothes.Reset(GetComponent<SetClothes>());
    // Owner-bound: the subscription goes with the doll.
    MyEvent::Instance()->startLoadingScene.Add(this, [this] {
        if (FingerID >= 0) MyOnTouchUp.Invoke();
    });
    MyEvent::Instance()->GetMyData.Add(this, [this] {
        if (!OnTray()) PutBackBan();
    });
    MyEvent::Instance()->LoadSceneDone.Add(this, [this](SceneNameType scene) { OnArrival(scene); });
}

void Character::OnEnable() {
    if (charaVessels.empty()) CollectVessels();
}

void Character::CollectVessels() {
    charaVessels.clear();
    for (CharaVessel* v : gameObject()->GetComponentsInChildren<CharaVessel>()) charaVessels.emplace_back(v);
}

void Character::Start() {
    Goods::Start();
    startScale = transform()->localScale();
    FindParts();
    CollectVessels();  // the hands may have been added just now
    BindOutfit();
    onInVessel.Add(this, [this](Vessel* v) { OnEnterVessel(v); });
    onOutVessel.Add(this, [this](Vessel* v) { OnLeaveVessel(v); });
    ChangeFace(CharacterFace::moren);
}

void Character::FindParts() {
    eng::Transform* self = transform();
    lArm_Tf_.Reset(FindHelper::FindChild(self, "LArm"));
    rArm_Tf_.Reset(FindHelper::FindChild(self, "RArm"));
    lArm_Hand.Reset(FindHelper::FindChild<CharaHandVessel>(self, "LArm"));
    rArm_Hand.Reset(FindHelper::FindChild<CharaHandVessel>(self, "RArm"));
    LLeg_Tf.Reset(FindHelper::FindChild(self, "LLeg"));
    RLeg_Tf.Reset(FindHelper::FindChild(self, "RLeg"));
    if (eng::Transform* seat = FindHelper::FindChild(self, "Sit_Banshi")) banshiChair.Reset(seat->gameObject());
    if (eng::Transform* head = self->Find("Head"))
        face_UAC.Reset(head->gameObject()->GetComponentInChildren<eng::Armature>());
}

// The doll starts in the outfit its body sprite is named after ("<outfit>_...").
void Character::BindOutfit() {
    figure_.Bind(transform());
    if (!setClothes) {
        eng::Debug::LogWarning("doll " + gameObject()->name() + " has no SetClothes; it cannot be dressed");
        return;
    }
    setClothes->forHitPoint.Reset(transform()->Find("Body/HitBodyPoint"));
    if (eng::SpriteRenderer* body = figure_.Part(BodyEnum::CBody); body && body->sprite()) {
        std::string sprite = body->sprite()->name();
        sprite.erase(0, sprite.rfind('/') + 1);  // a loose image is named by its path
        setClothes->clothesName = sprite.substr(0, sprite.find('_'));
    }
    setClothes->undressClothes = [this] { figure_.Undress(); };
    setClothes->changeClothes = [this](const std::string& name) {
        if (!figure_.Dress(name, *setClothes)) return;
        if (eng::GameObject* effect = MyGlobal::Instance()->ChangeClothes_Effect())
            GameObjectPool::Instance()->CreateObject(effect->name(), effect, transform()->position(),
                                                    eng::Quaternion(1, 0, 0, 0), transform());
    };
}

clothesType Character::OutfitType() const { return setClothes ? setClothes->clothesType : clothesType::normal; }

bool Character::OnTray() const {
    const eng::Transform* parent = transform()->parent();
    return parent && parent->gameObject()->name() == "ScrollRange";
}

// ---- faces

void Character::CancelTimedFace() {
    if (changeFace_Coro) StopCoroutine(changeFace_Coro);
    changeFace_Coro = {};
}

float Character::ChangeFace(CharacterFace face) {
    if (!canChangeFace) return 0;
    CancelTimedFace();
    if (!face_UAC) return 0;
    const std::string name = eng::EnumName(face);
    face_UAC->Play(name);
    return face_UAC->GetAnimationDuration(name);
}

void Character::ChangeFaceAMinites(CharacterFace face, float duration, CallBack<> endOfChange) {
    if (!canChangeFace) return;
    ChangeFace(face);
    if (duration < 0) duration = eng::Random::Range(2.0f, 4.0f);
    changeFace_Coro = StartCoroutine(DelayToInvoke::DelayToInvokeDo(std::move(endOfChange), duration));
}

void Character::ChangeFaceAMinites(CharacterFace face, CallBack<> endOfChange) {
    const float duration = face_UAC ? face_UAC->GetAnimationDuration(eng::EnumName(face)) : 0;
    eng::Debug::Log("face " + eng::EnumName(face) + " lasts " + std::to_string(duration));
    ChangeFaceAMinites(face, duration, std::move(endOfChange));
}

CharacterFace Character::GetNowFace() const {
    if (!face_UAC) return CharacterFace::moren;
    const std::optional<int64_t> v = eng::TableOf<CharacterFace>().ValueOf(face_UAC->lastAnimationName());
    return v ? static_cast<CharacterFace>(*v) : CharacterFace::moren;
}

// ---- receptors and children

void Character::SetBodyVesselCanUse(bool canUse) {
    for (const auto& v : charaVessels)
        if (v) v->canHitVessel = canUse;
}

void Character::SetChildCanDrag(bool canDrag) {
    for (TouchItem* item : gameObject()->GetComponentsInChildren<TouchItem>(true))
        if (item != this) item->SetCanDrag(canDrag);
}

CharaVesselDic& Character::ChildCharaVesselDic() {
    if (!childCharaVesselDic_.empty()) return childCharaVesselDic_;
    for (eng::Transform* child : transform()->children())
        if (CharaVessel* v = child->gameObject()->GetComponent<CharaVessel>())
            childCharaVesselDic_[v->Mytitle].emplace_back(v);
    return childCharaVesselDic_;
}

void Character::SetMiniPlayPartsOn(bool on) {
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

void Character::OnEnterVessel(Vessel* vessel) {
    scaleTween.Kill();
    if (vessel && vessel->GetComponent<MiniPlayVessel>()) {
        isInMiniPlay = true;
        SetMiniPlayPartsOn(false);
        scaleTween = eng::DOScale(transform(), startScale * kMiniScale, kScaleTime);
    } else {
        scaleTween = eng::DOScale(transform(), startScale, kScaleTime);
    }
}

void Character::OnLeaveVessel(Vessel* vessel) {
    if (vessel && vessel->GetComponent<MiniPlayVessel>()) SetMiniPlayPartsOn(true);
}

// ---- limbs

void Character::RotateLimb(eng::Tween& handle, eng::Transform* limb, float angle, float duration) {
    if (!limb) return;
    KillAndStart(handle, eng::DOLocalRotate(limb, {0, 0, angle}, duration));
}

void Character::SwingLimbs(const eng::Vector2& delta) {
    const LimbAngles a = LimbSwing(delta.x, delta.y);
    if (!(lArm_Hand && lArm_Hand->isHold)) RotateLimb(lArm_Tween, lArm_Tf_.get(), a.lArm, kLimbSwingTime);
    if (!(rArm_Hand && rArm_Hand->isHold)) RotateLimb(rArm_Tween, rArm_Tf_.get(), a.rArm, kLimbSwingTime);
    if (OutfitType() == clothesType::dress) return;
    RotateLimb(LLeg_Tween, LLeg_Tf.get(), a.lLeg, kLimbSwingTime);
    RotateLimb(RLeg_Tween, RLeg_Tf.get(), a.rLeg, kLimbSwingTime);
}

void Character::ResetArmRotate() {
    lArm_Tween.Kill();
    rArm_Tween.Kill();
    if (!(lArm_Hand && lArm_Hand->isHold)) RotateLimb(lArm_Tween, lArm_Tf_.get(), 0, kLimbResetTime);
    if (!(rArm_Hand && rArm_Hand->isHold)) RotateLimb(rArm_Tween, rArm_Tf_.get(), 0, kLimbResetTime);
}

void Character::ResetLimbsRotate() {
    ResetArmRotate();
    RotateLimb(LLeg_Tween, LLeg_Tf.get(), 0, kLimbResetTime);
    RotateLimb(RLeg_Tween, RLeg_Tf.get(), 0, kLimbResetTime);
}

void Character::SitDown() {
    if (OutfitType() == clothesType::dress) return;
    RotateLimb(LLeg_Tween, LLeg_Tf.get(), -kSitLegAngle, kLimbSwingTime);
    RotateLimb(RLeg_Tween, RLeg_Tf.get(), kSitLegAngle, kLimbSwingTime);
}

// ---- touch

void Character::MouseDown() {
    KillTweens();
    ResetLimbsRotate();
    eng::Transform* t = transform();
    if (!isInMiniPlay) scaleTween = eng::DOScale(t, MyConst::dragScale, kScaleTime);
    rotateTween = eng::DORotate(t, {0, 0, 0}, 0.2f);
    if (OnTray()) {
        MyFlurry::LogEvent(gameObject()->name() + "点击次数");
        if (BanShi* tray = Tray()) tray->CloseBanshi_Coro();
        if (eng::ScrollRect* scroll = TrayScroll()) scroll->set_enabled(true);
        ChangeFace(CharacterFace::xiao);
    } else if (canMove) {
        if (eng::Transform* drag = MyGlobal::Instance()->ondragParent.get()) t->SetParent(drag, true);
        MyUtil::SetZ(t, static_cast<float>(MyGlobal::Instance()->ondragZPos));
    }
    const eng::Vector3 p = t->position();
    last_V3 = {p.x, p.y};
    if (canMove || OnTray()) {
        set_ThisSortingOrder(MyConst::DragAddSorting);
        ChangeFace(CharacterFace::xiao);
    }
}

void Character::OnTouchDrag() {
    if (OnTray()) {
        if (canMove)
            PullOut();
        else if (touchPos_W.y - startTouchPos_W.y >= kPullOutRise) {
            canMove = true;
            if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = true;
        }
    }
    if (!canMove) return;
    const eng::Vector3 p = transform()->position();
    SwingLimbs({p.x - last_V3.x, p.y - last_V3.y});
    DecInMiniPlay();
    last_V3 = {p.x, p.y};
}

void Character::DecInMiniPlay() {
    isInMiniPlay = false;
    const ScenePlayItem* zone = ScenePlayItem::Instance();
    if (!zone || zone->miniPlayRange.empty()) return;
    isInMiniPlay = zone->AreaAt(transform()->position()) >= 0;
    const float scale = isInMiniPlay ? kMiniScale * MyConst::dragScale : MyConst::dragScale;
    transform()->set_localScale({scale, scale, scale});
}

void Character::PullOut() {
    ignoreUI = false;
    AudioManager* audio = AudioManager::Instance();
    nameSourceItem = audio->StopSound(nameSourceItem);
    std::string voice = gameObject()->name();
    std::transform(voice.begin(), voice.end(), voice.begin(), [](unsigned char c) { return std::tolower(c); });
    if (SoundType clip; eng::TryParseEnum(voice, clip)) nameSourceItem = audio->PlaySound(clip);
    eng::Transform* t = transform();
    if (eng::Transform* drag = MyGlobal::Instance()->ondragParent.get()) t->SetParent(drag, true);
    ShowOnTray(false);
    SetChildCanDrag(true);
    KillTweens();
    ResetLimbsRotate();
    if (BanShi* tray = Tray())
        if (FitScroll* row = tray->fitScroll()) row->RemoveCharacter(t);
    if (eng::ScrollRect* scroll = TrayScroll()) scroll->set_enabled(false);
    MyUtil::SetZ(t, static_cast<float>(MyGlobal::Instance()->ondragZPos));
}

void Character::ShowOnTray(bool on) {
    if (banshiChair) banshiChair->SetActive(on);
    if (eng::Image* image = GetComponent<eng::Image>()) image->set_enabled(on);
}

eng::ScrollRect* Character::TrayScroll() {
    BanShi* tray = Tray();
    eng::Transform* renWu = tray ? FindHelper::FindChild(tray->transform(), "RenWu") : nullptr;
    return renWu ? renWu->gameObject()->GetComponent<eng::ScrollRect>() : nullptr;
}

bool Character::OverTray() {
    if (!ban_Coll)
        if (BanShi* tray = Tray())
            if (eng::Transform* ban = FindHelper::FindChild(tray->transform(), "Ban"))
                ban_Coll.Reset(ban->gameObject()->GetComponent<eng::BoxCollider>());
    const eng::BoxCollider* box = this_Coll();
    return ban_Coll && box && MyUtil::Intersects_IgnoreZ(box->bounds(), ban_Coll->bounds());
}

void Character::MouseUp() {
    KillTweens();
    ResetLimbsRotate();
    if (TouchFrame::Instance()->fingerCount <= 0)
        if (eng::ScrollRect* scroll = TrayScroll()) scroll->set_enabled(true);
    const bool onTray = OnTray();
    if (canMove || onTray) {
        set_ThisSortingOrder(0);
        if (!isInMiniPlay) releaseScaleTween_ = eng::DOScale(transform(), 1.0f, kScaleTime);
        ChangeFace(CharacterFace::moren);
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

void Character::DropInGroundLine(const eng::Vector2& p) {
    scaleTween.Kill();
    scaleTween = eng::DOScale(transform(), startScale, kScaleTime);
    Goods::DropInGroundLine(p);
}

// ---- placement

void Character::PutInScene(const eng::Vector3& targetPosW, Vessel* parentVessel) {
    ShowOnTray(false);
    canMove = true;
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = true;
    KillTweens();
    eng::Transform* t = transform();
    const bool wasOnTray = OnTray();
    t->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    if (wasOnTray)
        if (BanShi* tray = Tray())
            if (FitScroll* row = tray->fitScroll()) row->RemoveCharacter(t);
    t->set_localScale({1, 1, 1});
    SetChildCanDrag(true);
    ignoreUI = false;
    t->set_position(targetPosW);
    if (parentVessel)
        parentVessel->InVessel(this);
    else
        HitVessel();
}

void Character::PutInBanShi() {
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
    if (banshiChair) banshiChair->SetActive(true);
    t->set_localRotation(eng::Quaternion(1, 0, 0, 0));
    t->SetParent(row->transform(), true);
    // A release tween still running would carry a tray scale other than 1 away.
    releaseScaleTween_.Kill();
    t->set_localScale(startScale);
    PlaceInRow(row->transform(), tray);
    ShowOnTray(true);
    row->AddCharacter(t);
}

void Character::PlaceInRow(eng::Transform* row, const BanShi* tray) {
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

void Character::PutBackBan() {
    eng::Transform* t = transform();
    eng::Transform* parent = t->parent();
    eng::Debug::Log((parent ? parent->gameObject()->name() : std::string("none")) + "***" + gameObject()->name());
    if (ICharaVessel_LoadScene* holder = gameObject()->GetComponentInParent<ICharaVessel_LoadScene>(true)) holder->BackBan(this);
    for (eng::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true))
        sr->maskInteraction = eng::SpriteMaskInteraction::None;
    canTouch = true;
    KillTweens();
    ResetLimbsRotate();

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
    record->face = GetNowFace();
    ChangeFace(CharacterFace::moren);
    SetChildCanDrag(false);
    for (const auto& v : charaVessels)
        if (v) record->charaVesselCanUse.emplace_back(v, v->canHitVessel);
    SetBodyVesselCanUse(true);
    const auto rotation = [](const eng::Ref<eng::Transform>& limb) {
        return limb ? limb->localRotation() : eng::Quaternion(1, 0, 0, 0);
    };
    record->body_Rotate = t->localRotation();
    record->LArm_Rotate = rotation(lArm_Tf_);
    record->RArm_Rotate = rotation(rArm_Tf_);
    record->LLeg_Rotate = rotation(LLeg_Tf);
    record->RLeg_Rotate = rotation(RLeg_Tf);
    PutInBanShi();
}

void Character::OnArrival(SceneNameType scene) {
    if (isThroughDoor) {
        ArriveThroughDoor(scene);
        return;
    }
    if (CharacterPoint* record = CharacterPoints::Instance()->Find(scene, gameObject()->name())) PutBackScene(record);
}

void Character::LeaveTrayRow() {
    if (!OnTray()) return;
    transform()->SetParent(MyGlobal::Instance()->ActiveScene_Tf(), true);
    if (BanShi* tray = Tray())
        if (FitScroll* row = tray->fitScroll()) row->RemoveCharacter(transform());
}

void Character::ReadyInScene() {
    ShowOnTray(false);
    canMove = true;
    if (DragMoveCam* scroll = GetDragMoveCam()) scroll->canMove = true;
    ignoreUI = false;
}

void Character::PutBackScene(CharacterPoint* point) {
    point->characterName.clear();
    CharacterPoints::Instance()->Remove(MyGlobal::Instance()->ActiveScene_Enum, point);
    KillTweens();
    LeaveTrayRow();
    ReadyInScene();
    eng::Transform* t = transform();
    eng::Transform* place = point->transform();
    t->SetParent(place->parent(), true);
    t->set_position(place->position());
    t->set_localRotation(place->localRotation());
    t->set_localScale(place->localScale());
    parentVessel = point->parentVessel;
    if (parentVessel)
        for (eng::Collider2D* c : parentVessel->gameObject()->GetComponents<eng::Collider2D>()) wasInVessels.emplace_back(c);
    set_ThisSortingOrder(point->sortingOrder);
    ChangeFace(point->face == CharacterFace::huazhuang ? CharacterFace::moren : point->face);
    SetChildCanDrag(true);
    for (const auto& [vessel, canUse] : point->charaVesselCanUse)
        if (vessel) vessel->canHitVessel = canUse;
    point->charaVesselCanUse.clear();
    t->set_localRotation(point->body_Rotate);
    if (lArm_Tf_) lArm_Tf_->set_localRotation(point->LArm_Rotate);
    if (rArm_Tf_) rArm_Tf_->set_localRotation(point->RArm_Rotate);
    if (LLeg_Tf) LLeg_Tf->set_localRotation(point->LLeg_Rotate);
    if (RLeg_Tf) RLeg_Tf->set_localRotation(point->RLeg_Rotate);
    if (ICharaVessel_LoadScene* holder = point->gameObject()->GetComponentInParent<ICharaVessel_LoadScene>(true))
        holder->BackScene(this);
    eng::Destroy(point->gameObject());
}

void Character::ArriveThroughDoor(SceneNameType scene) {
    isThroughDoor = false;
    const SceneNameType from = DontDestory::Instance()->lastSceneName;
    CharacterThroughDoorPoint* arrival = nullptr;
    for (CharacterThroughDoorPoint* p : eng::FindObjectsOfType<CharacterThroughDoorPoint>())
        if (std::find(p->lastSceneName.begin(), p->lastSceneName.end(), from) != p->lastSceneName.end()) {
            eng::Debug::Log("arrival point under " + (p->transform()->parent() ? p->transform()->parent()->gameObject()->name() : std::string("none")));
            arrival = p;
        }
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
void Character::VoidRecords(SceneNameType scene) {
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

void Character::Reflect(eng::FieldTable<Character>& t) {
    t.Inherit<Goods>();
    t.Field("isThroughDoor", &Character::isThroughDoor);
    t.Field("canChangeFace", &Character::canChangeFace);
}
