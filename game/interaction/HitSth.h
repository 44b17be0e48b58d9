#pragma once
#include <map>
#include <utility>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "game/framework/CallBack.h"
#include "game/framework/MonoSingleton.h"
#include "game/interaction/ISortingOrder.h"
#include "game/interaction/ITf.h"
#include "game/interaction/_MyTitleEnum.h"

class CharaVessel;
class FoodTitle;
class Goods;
class ICharaMouseVessel;
class ICharaVesselPar;
class MyTitle;
class Vessel;

// The shared rules of placement: the drop on doll parts, the receptor hover, where an item lands on
// a receptor's surface and how it gets there, its depth inside a receptor, and the respawn pop-up.
class HitSth : public MonoSingleton<HitSth> {
public:
    // Hit radius of body parts that take an item near, not only under, the item.
    static const std::map<_MyTitleEnum, float>& hitCharaVesselDis();

    // Offers a released item to the dolls' body parts, front doll first; true when one took it.
    bool HitCharaVessel(Goods* item);
    template <class T>
    static std::vector<T*> FindAllTypes() {
        return eng::FindObjectsOfType<T>();
    }
    // Every frame while an item is carried: the arm of the front doll hand under it lifts and hand
    // becomes that hand (empty when none); arms it has left sink back.
    void _HitHand_OnDrag(Goods* item, eng::Ref<eng::Transform>& hand);
    // The front mouth that would take the carried food or drink now; false (and null) when none.
    bool _HitMouth_OnDrag(FoodTitle* food, ICharaMouseVessel*& mouth);
    // A prop hands its item to the nearer of this arm and its sibling.
    void _HitHand(eng::Transform* arm, eng::GameObject* stuff);
    // Pokes the hover of every receptor of the title straight below the collider's object.
    void _HitVessel_OnDrag(eng::BoxCollider* coll, _MyTitleEnum title);
    // An item pushed off a doll goes back under the room and searches from dropPos.
    void LastTfReInVessel(Goods* item, const eng::Vector2& dropPos);
    // Appear 0.6 above, grow to the start scale in 0.5 s, then drop 0.6 with a bounce in 0.3 s.
    void RebuildAnim(Goods* rebGoods, CallBack<> onRebuildComplate);
    void RebuildAnim_JustScale(Goods* rebGoods, CallBack<> onRebuildComplate);
    // A pooled effect tinted with colour, its tint undone when the effect is collected.
    void CreateFoodEffect(const eng::GameObject* effectTemplate, const eng::Vector3& pos, const eng::Color& colour);
    // The landing point on the receptor (local space), and the landing motion by its putInEase.
    void _HitRock(Goods* inGoods, const eng::Vector3& dropPos, Vessel* myVessel, eng::Vector3& endLocalPos);
    // The surface height under p on a polygon receptor; true when no part of the outline is above p.
    bool GreaterThan2Point(const eng::Vector3& p, const MyTitle* receptor, float& yGround) const;
    // Depth of an item inside a receptor: lower items nearer.
    template <class T>
    static void SortingGoods(Vessel* myVessel, const eng::Vector3& endLocalPos, T* item) {
        SortingGoods(myVessel, endLocalPos, static_cast<ISortingOrder*>(item), static_cast<ITf*>(item)->This_Tran());
    }
    static void SortingGoods(Vessel* myVessel, const eng::Vector3& endLocalPos, ISortingOrder* order,
                             eng::Transform* itemTf);

    static void Reflect(eng::FieldTable<HitSth>&) {}

private:
    struct Span {
        float min, max;
    };
    float LandingX(Goods* item, const eng::Vector3& dropPos, Vessel* vessel, int count) const;
    float LandingY(float x, const eng::Vector3& dropPos, Vessel* vessel, int count) const;
    Span SurfaceSpan(const eng::Vector3& dropPos, const MyTitle* receptor, int count) const;
    void StartLanding(Goods* item, Vessel* vessel, const eng::Vector3& endLocalPos, float landingY);
    // The live parts of the title on active, enabled objects with their switch on, front first.
    // Valid until the next call; rebuilt in place so the per-frame hover does not allocate.
    const std::vector<CharaVessel*>& HoverParts(_MyTitleEnum title);

    std::vector<eng::RaycastHit2D> hoverHits_;
    std::vector<std::pair<float, CharaVessel*>> partsByDepth_;
    std::vector<CharaVessel*> hoverParts_;
    std::vector<ICharaVesselPar*> dolls_;
};
