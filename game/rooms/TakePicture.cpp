/*
 * Runs a photo booth button from press to hung picture. Releasing the button starts a flash; at
 * its peak a free slot on the tree is chosen, and once the flash has faded HangPhoto creates the
 * photo, fills it from the camera and flies it to the slot. canClick stays false from the release
 * until the photo is created or found impossible, so sequences do not overlap. The shutter
 * button's scale animation runs independently in start_.
 */
#include "game/rooms/TakePicture.h"

#include "engine/core/FieldTable.h"
#include "engine/data/Resources.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/MyFlurry.h"
#include "game/framework/MyUtil.h"
#include "game/interaction/HangVessel.h"
#include "game/interaction/Toys.h"

namespace {

eng::SpriteRenderer* FlashChild(eng::Transform* t, std::string_view name) {
    eng::Transform* child = t->Find(name);
    return child ? child->GetComponent<eng::SpriteRenderer>() : nullptr;
}

}  // namespace

void TakePicture::Start() {
    MyCollButton::Start();
    if (!start_Tf && transform()->childCount() > 0) start_Tf.Reset(transform()->GetChild(0));
    flashLight_Big.Reset(FlashChild(transform(), "FlashLight_Big"));
    flashLight_Small.Reset(FlashChild(transform(), "FlashLight_Small"));
    // The flashes start fully transparent, and FlashTo only changes their alpha.
    for (eng::SpriteRenderer* flash : {flashLight_Big.get(), flashLight_Small.get()})
        if (flash) MyUtil::SetColorA(flash, 0);
    takePhoto_.renderTexture = std::make_shared<eng::RenderTexture>(static_cast<int>(renderTextureSize.x),
                                                                    static_cast<int>(renderTextureSize.y));
    takePhoto_.camera = boothCamera;
    // The camera draws into the same target that takePhoto_ reads, so both must be given this one
    // object.
    if (boothCamera) boothCamera->targetTexture = takePhoto_.renderTexture;
    OnPressDown.Add(this, [this] { Press(); });
    OnPressUp.Add(this, [this] { Release(); });
    Breathe();
}

void TakePicture::Breathe() {
    if (!startBtn) return;
    start_.Kill();
    // The loop runs between the current scale and kBreathScale. After Release it starts from 1 and
    // pulses; after Press it starts at kBreathScale itself, so the held button stays still.
    start_ = eng::DOScale(startBtn.get(), kBreathScale, kBreath).SetLoops(-1, eng::LoopType::Yoyo);
}

void TakePicture::EaseShutterTo(float scale) {
    if (!startBtn) return;
    start_.Kill();
    eng::Ref<TakePicture> self(this);
    start_ = eng::DOScale(startBtn.get(), scale, kBreath).OnComplete([self] {
        if (self) self->Breathe();
    });
}

void TakePicture::Press() { EaseShutterTo(kBreathScale); }

void TakePicture::Release() {
    // Only the photo is blocked while a sequence runs; the shutter still eases back on every
    // release.
    if (canClick) TakeAPicture();
    EaseShutterTo(1);
}

void TakePicture::TakeAPicture() {
    AudioManager::Instance()->PlaySound(SoundType::pressCam);
    MyFlurry::LogEvent("派对屋拍照的次数");
    canClick = false;
    eng::Ref<TakePicture> self(this);
    FlashTo(1, kFlashUp, [self] {
        if (!self) return;
        // Held as a Ref because the slot may be destroyed during the fade; then, as with no free
        // slot, the button is simply enabled again.
        eng::Ref<eng::Transform> slot(self->FreeSlot());
        self->FlashTo(0, kFlashDown, [self, slot] {
            if (!self) return;
            if (slot) self->HangPhoto(slot.get());
            else self->canClick = true;
        });
    });
}

// The small flash's fade carries the sequence on; without one, the next step follows at once.
void TakePicture::FlashTo(float alpha, float seconds, std::function<void()> done) {
    // Nothing waits for the big flash; it only fades alongside.
    if (flashLight_Big) eng::DOFade(flashLight_Big.get(), alpha, seconds);
    if (flashLight_Small) eng::DOFade(flashLight_Small.get(), alpha, seconds).OnComplete(std::move(done));
    else done();
}

eng::Transform* TakePicture::FreeSlot() const {
    if (!tree) return nullptr;
    for (eng::Transform* slot : tree->children())
        if (slot->childCount() == 1 && slot->gameObject()->name() != kUnusedSlot) return slot;
    return nullptr;
}

void TakePicture::HangPhoto(eng::Transform* slot) {
    eng::Transform* from = start_Tf ? start_Tf.get() : transform();
    const eng::GameObject* prefab = eng::Resources::Load<eng::GameObject>(photo_Obj);
    eng::GameObject* photo = prefab ? GameObjectPool::Instance()->CreateObject(prefab->name(), prefab, from->position(),
                                                                              from->rotation(), transform())
                                    : nullptr;
    // Set before the null check, so a photo that could not be created does not leave the button
    // locked.
    canClick = true;
    if (!photo) return;
    // Parented to the slot before the flight, so the local target (0, 0, 0) is the slot's own
    // origin.
    photo->transform()->SetParent(slot);
    photo->SetActive(true);
    // The picture is taken here, after the flash has faded, not at the moment of the click.
    if (eng::Transform* picture = photo->transform()->Find("Photo"))
        if (auto* renderer = picture->GetComponent<eng::SpriteRenderer>()) renderer->set_sprite(takePhoto_.GetPhoto());
    auto* toy = photo->GetComponent<Toys>();
    eng::Ref<Toys> hung(toy);
    eng::Ref<HangVessel> hook(slot->GetComponent<HangVessel>());
    // The hook receives the toy only on landing. Both objects are held as Refs, since either may
    // be gone by then.
    eng::Tween flight = eng::DOLocalMove(photo->transform(), {0, 0, 0}, kFlySeconds).OnComplete([hung, hook] {
        if (!hung) return;
        if (hook) hook->InVessel(hung.get());
        hung->canMove = true;
        hung->canTouch = true;
    });
    if (toy) toy->move_Tween = flight;
}

void TakePicture::Reflect(eng::FieldTable<TakePicture>& t) {
    t.Inherit<MyCollButton>()
        .Field("boothCamera", &TakePicture::boothCamera)
        .Field("renderTextureSize", &TakePicture::renderTextureSize)
        .Field("photo_Obj", &TakePicture::photo_Obj)
        .Field("start_Tf", &TakePicture::start_Tf)
        .Field("tree", &TakePicture::tree)
        .Field("startBtn", &TakePicture::startBtn);
}
