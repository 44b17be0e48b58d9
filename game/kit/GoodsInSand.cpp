/*
 * Paints an item as lying in sand until it is first touched. Start buries it and subscribes DigOut
 * to the item's touch-down, and DigOut restores the plain look and unsubscribes, so each start
 * gives one burial.
 */
#include "game/kit/GoodsInSand.h"

#include "engine/core/GameObject.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/Goods.h"
#include "game/interaction/WaterVessel.h"

void GoodsInSand::Start() {
    // A reference set by scene data wins. Otherwise the Goods on the same object is used, and with
    // neither the item stays buried.
    if (!goods) goods.Reset(GetComponent<Goods>());
    Bury();
    if (goods) goods->MyOnTouchDown.Add(this, [this] { DigOut(); });
}

void GoodsInSand::Bury() {
    for (eng::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>()) {
        sr->set_sharedMaterial(WaterVessel::WaterMat());
        // The material is shared, so this item's own values go into a property block on each
        // renderer.
        eng::MaterialPropertyBlock block;
        block.SetFloat("_IfMask", 1);
        block.SetColor("_MaskColor", maskColor);
        block.SetFloat("_AlphaFactor", 0);
        block.SetFloat("_MaskThreshold", maskY_W);
        block.SetFloat("_Magnitude", distortionMagnitude);
        block.SetFloat("_Frequency", 0);
        block.SetFloat("_InvWaveLength", distortionInverseWaveLength);
        sr->SetPropertyBlock(block);
    }
}

void GoodsInSand::DigOut() {
    for (eng::SpriteRenderer* sr : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>()) {
        sr->set_sharedMaterial(WaterVessel::SpriteDefaultMat());
        // An empty block drops the mask values, which would otherwise stay on the renderer.
        sr->SetPropertyBlock(eng::MaterialPropertyBlock());
    }
    if (goods) goods->MyOnTouchDown.RemoveOwner(this);
}

void GoodsInSand::Reflect(eng::FieldTable<GoodsInSand>& t) {
    t.Field("goods", &GoodsInSand::goods)
        .Field("maskColor", &GoodsInSand::maskColor)
        .Field("maskY_W", &GoodsInSand::maskY_W)
        .Field("distortionMagnitude", &GoodsInSand::distortionMagnitude)
        .Field("distortionInverseWaveLength", &GoodsInSand::distortionInverseWaveLength);
}
