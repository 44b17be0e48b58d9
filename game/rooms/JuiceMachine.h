#pragma once
#include <optional>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Vessel.h"

// The juice machine: a juice fruit dropped in goes back to its place and sets the juice kind; the
// machine's window shows that juice and the jug standing at the machine is refilled with it, so
// the cups it fills get that juice. A jug put back is refilled once it has landed.
class JuiceMachine : public Vessel {
public:
    ENG_NESTED_ENUM(JuiceFruitType, int, orange, mango_green, grape_Purple)

    // One row of the juice table.
    struct JuiceInfo {
        JuiceFruitType juiceFruitType = JuiceFruitType::orange;
        eng::SpriteField mechineJuiceSpr;
        eng::SpriteField kettleJuiceSpr;
        eng::Color juiceColor = eng::Color::White();

        static void Reflect(eng::FieldTable<JuiceInfo>& t);
    };

    eng::Ref<eng::SpriteRenderer> juiceSR;
    eng::Ref<Vessel> juiceKettleVessel;
    JuiceFruitType nowJuiceType = JuiceFruitType::orange;
    std::vector<JuiceInfo> juiceInfos;

    void Start() override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;
    void ChangeJuice(JuiceFruitType kind, bool initial);
    // Fills the jug with the row's juice: its picture, its stream colour and the liquid it pours.
    void ChangeJuiceKettle(eng::Transform* jug, const JuiceInfo& row);

    static void Reflect(eng::FieldTable<JuiceMachine>& t);

private:
    void Smoke();
    // The jug standing at the machine: the child of the jug place right after its surface points.
    eng::Transform* StandingJug() const;

    std::optional<JuiceInfo> nowJuiceInfo_;
};
