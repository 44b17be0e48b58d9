#pragma once
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "game/interaction/ICharaVessel_LoadScene.h"
#include "game/interaction/Vessel.h"

class IInWaterGoods;

// A water surface: items slide to their landing point, sink to a depth of their own and bob; all
// of them below the water line is tinted by the renderer's water tint effect.
class WaterVessel : public Vessel, public ICharaVessel_LoadScene {
public:
    float waterDeep = 0.8f;
    eng::Color maskColor = eng::Color::White();
    float blendAlpha = 0.5f;
    eng::Event<Goods*> onInWater;

    // The tint material, and the plain sprite material items go back to; shared, made on first use.
    static const std::shared_ptr<eng::Material>& WaterMat();
    static const std::shared_ptr<eng::Material>& SpriteDefaultMat();

    void Start() override;
    void HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) override;
    virtual void InWaterGoodsMove(Goods* item, const eng::Vector3& endLocalPos);
    // A doll in this water goes to the tray untinted, and is tinted again when it comes back.
    void BackBan(Goods* chara) override;
    void BackScene(Goods* chara) override;

    // Tints an item below the world-y water line.
    static void SetWaterMat(IInWaterGoods* item, const eng::Color& maskColor, float blendAlpha, float waterPosY);
    // Tints an item like the item that block belongs to.
    static void SetWaterMat(IInWaterGoods* item, const std::shared_ptr<eng::MaterialPropertyBlock>& mpb);
    static void SetDefMat(IInWaterGoods* item);

    static void Reflect(eng::FieldTable<WaterVessel>& t);

private:
    static std::shared_ptr<eng::MaterialPropertyBlock> TintBlock(const eng::Color& maskColor, float blendAlpha,
                                                                 float waterPosY);
    static void ApplyTint(IInWaterGoods* item, const std::shared_ptr<eng::MaterialPropertyBlock>& meshBlock,
                          const eng::MaterialPropertyBlock& spriteBlock);
    float FloatDepth(Goods* item) const;
    void Bob(Goods* item, float bob);
};
