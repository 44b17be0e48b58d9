#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "game/interaction/IInWaterGoods.h"
#include "game/interaction/ISortingOrder.h"
#include "game/interaction/TouchItem.h"
#include "game/interaction/VantorEvent.h"
#include "game/interaction/_MyTitleEnum.h"

class HitSth;
class Vessel;

// Base of every item a child can pick up and drop: it leaves its receptor when a finger takes it,
// grows and rises while carried, and on release is offered to the dolls, then to a receptor under
// the drop point by its title list, else to the ground line. It respawns at its start place when
// thrown away or used up.
class Goods : public TouchItem, public ISortingOrder, public IInWaterGoods {
public:
    bool isInit = false;
    eng::Vector2 endPos{0, 0};
    // The five motion handles: starting a motion kills the one it replaces, a pick-up all five.
    eng::Tween moveY_Tween;
    eng::Tween moveX_Tween;
    eng::Tween move_Tween;
    eng::Tween rotateTween;
    eng::Tween scaleTween;
    // Receptor titles to land on; later entries win under the drop point.
    std::vector<_MyTitleEnum> hitTitles;
    std::vector<_MyTitleEnum> hitCharaTitles{_MyTitleEnum::characters_hand, _MyTitleEnum::characters_Tou};
    bool canRebuild = false;
    bool canInTrash = false;
    eng::Ref<eng::SortingGroup> this_SG;
    eng::Ref<eng::SpriteRenderer> this_SR;
    bool isUpHitAllVessel = true;
    std::vector<eng::Ref<eng::Collider2D>> wasInVessels;
    eng::Ref<Vessel> parentVessel;
    bool startInVessel = false;
    eng::Event<> OnInTrash;
    VantorEvent_Vessel onInVessel;
    VantorEvent_Vessel onOutVessel;
    eng::RoutineHandle fallDown_Coro;
    eng::Event<> OnFallDown;
    eng::Ref<eng::Transform> startParent;
    eng::Vector3 startPosL{0, 0, 0};
    eng::Vector3 startRotate{0, 0, 0};
    eng::Vector3 startScale{0, 0, 0};
    int startSortingOrder = 0;

    int ThisSortingOrder() const override;
    void set_ThisSortingOrder(int order) override;
    std::shared_ptr<eng::MaterialPropertyBlock> mpb() const override { return mpb_; }
    void set_mpb(std::shared_ptr<eng::MaterialPropertyBlock> block) override { mpb_ = std::move(block); }
    eng::Transform* This_Tran() override { return transform(); }

    void Awake() override;
    void Start() override;
    virtual void InitAll();
    virtual void InitHitVessel();
    virtual void MouseDown();
    virtual void MouseUp();
    virtual void ToHitAllVessel();
    virtual void HitVessel();
    // The drop search from a point (x, y).
    virtual void HitVessel(const eng::Vector2& rayOrigin);
    virtual void DropInGroundLine(const eng::Vector2& p);
    virtual void OutVessel(bool clearWasVessel);
    virtual void OutVesselAnim();
    virtual void RebuildAndInVessel();
    virtual void RebuildReset();

    HitSth* hitSth();
    void KillTweens();
    // Raises OnFallDown after timer seconds (as a fall meets its surface).
    void FallDown(float timer);

    static void Reflect(eng::FieldTable<Goods>& t);

private:
    eng::Routine FallDownRoutine(float timer);
    void Respawn();
    void WaitOutsideReceptor();
    void FallFromFullStartPlace();
    void BackToStartParent();
    Vessel* NearestVessel() const;
    // Leaving water gives back the own look; entering something that floats takes its tint.
    void WaterReset();
    void WaterTint(Vessel* into);
    Vessel* ChooseReceptor(const eng::Vector2& p);
    bool SkipReceptor(const Vessel* v, const eng::Collider2D* hitColl);
    bool WasIn(const eng::Collider2D* coll) const;

    std::shared_ptr<eng::MaterialPropertyBlock> mpb_;
    bool subscribed_ = false;
};
