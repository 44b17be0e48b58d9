/*
 * Takes a dropped item through two stages: a fall to the landing point on the surface, then a sink
 * below it. The end of the fall sets the tint line and calls InWaterGoodsMove, which fires
 * onInWater and picks the depth; items that float short of the full depth go on to Bob. All these
 * vertical moves use the item's moveY_Tween, so killing that one handle stops whichever stage is
 * running. The tint travels as a property block that is stored on the item and applied to its
 * renderers, while the material itself is shared.
 */
#include "game/interaction/WaterVessel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/interaction/IChara.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CoroutineUtils.h"
#include "game/framework/DelayToInvoke.h"
#include "game/interaction/Goods.h"
#include "game/interaction/HitSth.h"
#include "game/interaction/IInWaterGoods.h"

namespace {
constexpr float kSlideLimit = 0.2f;
constexpr float kFallFactor = 0.5f * 0.4f;
constexpr float kSinkSeconds = 0.5f;
constexpr float kBobSeconds = 1;
constexpr float kBobLimit = 0.1f;
constexpr float kFloatShare = 0.6f;
constexpr float kSwimRingLine = 0.5f;
constexpr float kDollLine = 0.8f;
constexpr float kSoundAfter = 1;

bool IsDoll(const Goods* item) { return item->gameObject()->GetComponent<IChara>() != nullptr; }

// Uses startScale rather than the current scale, so a scale tween in progress does not alter the
// result; abs covers mirrored items. Without a collider the height is 0, and so are the default
// float depth and the bob.
float RestHeight(Goods* item) {
    const eng::BoxCollider* box = item->this_Coll();
    return box ? box->size().y * std::abs(item->startScale.y) : 0;
}
}  // namespace

void WaterVessel::Reflect(eng::FieldTable<WaterVessel>& t) {
    t.Inherit<Vessel>();
    t.Field("waterDeep", &WaterVessel::waterDeep)
        .Field("maskColor", &WaterVessel::maskColor)
        .Field("blendAlpha", &WaterVessel::blendAlpha);
}

const std::shared_ptr<eng::Material>& WaterVessel::WaterMat() {
    static const std::shared_ptr<eng::Material> mat = [] {
        auto m = std::make_shared<eng::Material>(eng::Material::kWaterTintShader);
        // Off in the shared material; TintBlock turns it on per renderer, so the material alone
        // does not mask.
        m->SetFloat("_IfMask", 0);
        return m;
    }();
    return mat;
}

const std::shared_ptr<eng::Material>& WaterVessel::SpriteDefaultMat() {
    static const std::shared_ptr<eng::Material> mat = std::make_shared<eng::Material>(eng::Material::kDefaultShader);
    return mat;
}

void WaterVessel::Start() {
    Vessel::Start();
    // Items placed at the start sink silently.
    eng::Ref<WaterVessel> self(this);
    // An item that reaches the surface before this delay ends finds no sound listener. The
    // receptor may be gone by then, hence the test of self.
    CoroutineUtils::StartCoroutine_z(DelayToInvoke::DelayToInvokeDo(
        [self] {
            if (self)
                self->onInWater.Add(self.get(), [](Goods*) { AudioManager::Instance()->PlaySound(SoundType::inwater); });
        },
        kSoundAfter));
}

void WaterVessel::HowDoInVessel(Goods* inGoods, const eng::Vector3& dropPos) {
    eng::Vector3 end;
    HitSth::Instance()->_HitRock(inGoods, dropPos, this, end);
    HitSth::SortingGoods(this, end, inGoods);
    eng::Transform* t = inGoods->transform();
    const eng::Vector3 from = t->localPosition();
    const float tx = std::min(std::abs(from.x - end.x), kSlideLimit);
    // The fall never ends before the slide. With x off by 1 and y by 4, the slide takes min(1,
    // 0.2) = 0.2 s and the fall max(0.2, 2 * 0.2) = 0.4 s.
    const float ty = std::max(tx, std::sqrt(std::abs(from.y - end.y)) * kFallFactor);
    inGoods->moveX_Tween.Kill();
    inGoods->moveX_Tween = eng::DOLocalMoveX(t, end.x, tx);
    inGoods->moveY_Tween.Kill();
    eng::Ref<Goods> item(inGoods);
    eng::Ref<WaterVessel> self(this);
    inGoods->moveY_Tween = eng::DOLocalMoveY(t, end.y, ty).SetEase(eng::Ease::InQuad).OnComplete([item, self, end] {
        if (!item || !self) return;
        // The line is fixed in world space at the landing point, before the item sinks, so the
        // part that goes under it is tinted.
        float line = self->transform()->position().y + end.y;
        if (item->gameObject()->name() == "youyongquan") line -= kSwimRingLine;
        SetWaterMat(item.get(), self->maskColor, self->blendAlpha, line);
        self->InWaterGoodsMove(item.get(), end);
    });
}

// A "waterPos" child sets the depth by its height above the item's origin and is not capped by
// waterDeep. Otherwise, at the default waterDeep of 0.8, an item 1 high sinks 0.6, and one 2 high
// is held to 0.8 instead of 1.2.
float WaterVessel::FloatDepth(Goods* item) const {
    if (eng::Transform* mark = item->transform()->Find("waterPos"))
        return mark->position().y - item->transform()->position().y;
    return std::min(waterDeep, kFloatShare * RestHeight(item));
}

void WaterVessel::InWaterGoodsMove(Goods* item, const eng::Vector3& endLocalPos) {
    onInWater.Invoke(item);
    item->moveY_Tween.Kill();
    if (IsDoll(item)) {
        item->moveY_Tween = eng::DOLocalMoveY(item->transform(), endLocalPos.y - waterDeep, kSinkSeconds);
        return;
    }
    const float h = FloatDepth(item);
    const float bob = std::min(kBobLimit * RestHeight(item), kBobLimit);
    eng::Ref<Goods> ref(item);
    eng::Ref<WaterVessel> self(this);
    item->moveY_Tween = eng::DOLocalMoveY(item->transform(), endLocalPos.y - h, kSinkSeconds).OnComplete([=] {
        // An item that sinks the full waterDeep or more stays still; only shallower ones bob.
        if (ref && self && h < self->waterDeep) self->Bob(ref.get(), bob);
    });
}

// Loops without end between the sunk height and bob above it, until moveY_Tween is killed.
void WaterVessel::Bob(Goods* item, float bob) {
    eng::Transform* t = item->transform();
    item->moveY_Tween = eng::DOLocalMoveY(t, t->localPosition().y + bob, kBobSeconds)
                            .SetEase(eng::Ease::InOutSine)
                            .SetLoops(-1, eng::LoopType::Yoyo);
}

void WaterVessel::BackBan(Goods* chara) { SetDefMat(chara); }

// The line is rebuilt from the doll's own height. A doll rests waterDeep below its landing point,
// so at the default 0.8 the line meets the surface again.
void WaterVessel::BackScene(Goods* chara) {
    SetWaterMat(chara, TintBlock(maskColor, blendAlpha, chara->This_Tran()->position().y + kDollLine));
}

std::shared_ptr<eng::MaterialPropertyBlock> WaterVessel::TintBlock(const eng::Color& maskColor, float blendAlpha,
                                                                   float waterPosY) {
    auto block = std::make_shared<eng::MaterialPropertyBlock>();
    block->SetFloat("_IfMask", 1);
    block->SetColor("_MaskColor", maskColor);
    block->SetFloat("_AlphaFactor", blendAlpha);
    block->SetFloat("_MaskThreshold", waterPosY);
    return block;
}

// Two separate blocks are built because the first is kept by the item, while the second is only a
// pattern for the sprite renderers.
void WaterVessel::SetWaterMat(IInWaterGoods* item, const eng::Color& maskColor, float blendAlpha, float waterPosY) {
    ApplyTint(item, TintBlock(maskColor, blendAlpha, waterPosY), *TintBlock(maskColor, blendAlpha, waterPosY));
}

void WaterVessel::SetWaterMat(IInWaterGoods* item, const std::shared_ptr<eng::MaterialPropertyBlock>& mpb) {
    if (!mpb) return;
    // Only the three tint values are copied, so nothing else set in mpb reaches the sprites. The
    // item itself keeps mpb, sharing it with its source.
    const auto sprites = TintBlock(mpb->GetColor("_MaskColor"), mpb->GetFloat("_AlphaFactor"),
                                   mpb->GetFloat("_MaskThreshold"));
    ApplyTint(item, mpb, *sprites);
}

void WaterVessel::ApplyTint(IInWaterGoods* item, const std::shared_ptr<eng::MaterialPropertyBlock>& meshBlock,
                            const eng::MaterialPropertyBlock& spriteBlock) {
    // Stored on the item so that its tint can later be handed to another item through the block
    // overload of SetWaterMat.
    item->set_mpb(meshBlock);
    eng::GameObject* go = item->This_Tran()->gameObject();
    std::vector<eng::MeshRenderer*> meshes;
    go->GetComponentsInChildren(meshes, true);
    for (eng::MeshRenderer* m : meshes) m->SetPropertyBlock(*meshBlock);
    std::vector<eng::SpriteRenderer*> sprites;
    go->GetComponentsInChildren(sprites, true);
    for (eng::SpriteRenderer* sr : sprites) {
        if (sr->sharedMaterial() != WaterMat()) sr->set_sharedMaterial(WaterMat());
        // A renderer without a sprite must not inherit the previous renderer's texture.
        eng::MaterialPropertyBlock block = spriteBlock;
        if (sr->sprite()) block.SetTexture("_MainTex", sr->sprite()->sharedTexture());
        sr->SetPropertyBlock(block);
    }
}

void WaterVessel::SetDefMat(IInWaterGoods* item) {
    if (!item) return;
    item->set_mpb(nullptr);
    eng::GameObject* go = item->This_Tran()->gameObject();
    // What rode on the item loses its tint with it, so none of them keeps a stale block.
    std::vector<Goods*> riders;
    go->GetComponentsInChildren(riders, true);
    for (Goods* g : riders) g->set_mpb(nullptr);
    std::vector<eng::SpriteRenderer*> sprites;
    go->GetComponentsInChildren(sprites, true);
    // Sprites with a material other than the water one keep it.
    for (eng::SpriteRenderer* sr : sprites)
        if (sr->sharedMaterial() == WaterMat()) sr->set_sharedMaterial(SpriteDefaultMat());
    std::vector<eng::MeshRenderer*> meshes;
    go->GetComponentsInChildren(meshes, true);
    // An empty block clears the tint values set on the mesh, whose material was never swapped.
    for (eng::MeshRenderer* m : meshes) m->SetPropertyBlock(eng::MaterialPropertyBlock());
}
