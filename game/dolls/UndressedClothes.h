#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "game/framework/CallBack.h"
#include "game/interaction/Goods.h"

class SetClothes;

// A loose garment: shows its outfit folded; released near a dressing slot it dresses it (the old
// outfit falls out beside it as a new garment), otherwise it drops like any item.
class UndressedClothes : public Goods {
public:
    static constexpr float kDressReach = 0.7f;
    static constexpr const char* kPoolKey = "floorClothes";
    static constexpr const char* kTemplate = "FloorClothes";

    std::string clothesName;
    eng::Ref<eng::SpriteRenderer> clothesSR;
    eng::Ref<eng::Transform> hand_Tf;

    UndressedClothes();
    // A garment of the outfit from the pool, at pos under the scene root; nullptr without the template.
    static UndressedClothes* Spawn(const std::string& outfit, const eng::Vector3& pos);

    // Once the garment is initialised: onReady, then the giver's finger carries the garment, or the
    // garment drops at once when that finger is already up.
    static eng::Routine TakeFrom(eng::Ref<TouchItem> giver, eng::Ref<UndressedClothes> garment, CallBack<> onReady);

    void SetClothes(const std::string& name);
    void Awake() override;
    void InitAll() override;
    void OnDisable() override;
    void ToHitAllVessel() override;
    // Carried: a doll hand below reaches for it, else the trash below opens.
    void OnTouchDrag() override;

    static void Reflect(eng::FieldTable<UndressedClothes>& t);

private:
    ::SetClothes* FindTarget();
    void DropOldOutfit(::SetClothes* target);
};
