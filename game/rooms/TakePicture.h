#pragma once
#include <memory>
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/interaction/MyCollButton.h"
#include "game/rooms/TakePhoto.h"

// The photo booth's shutter. Released, it flashes, snaps what the booth camera sees and sends a
// new photo, a toy showing the snapshot, from the booth to the first free hook of the photo wall.
// The shutter breathes while it waits.
class TakePicture : public MyCollButton {
public:
    static constexpr float kFlashUp = 0.1f;
    static constexpr float kFlashDown = 1;
    static constexpr float kFlySeconds = 1;
    static constexpr float kBreath = 0.5f;
    static constexpr float kBreathScale = 0.9f;
    // This slot of the wall is never filled.
    static constexpr const char* kUnusedSlot = "Youxi1_50";

    // The booth camera; it draws only for a snapshot, into a target of renderTextureSize pixels.
    eng::Ref<eng::Camera> boothCamera;
    eng::Vector2 renderTextureSize{240, 180};
    // Prefab path of the photo.
    std::string photo_Obj;
    eng::Ref<eng::Transform> start_Tf;
    eng::Ref<eng::Transform> tree;
    eng::Ref<eng::Transform> startBtn;

    void Start() override;
    void TakeAPicture();
    // The first slot of the wall with only its hook, in child order; null when all are taken.
    eng::Transform* FreeSlot() const;

    static void Reflect(eng::FieldTable<TakePicture>& t);

private:
    void Press();
    void Release();
    void Breathe();
    void EaseShutterTo(float scale);
    void FlashTo(float alpha, float seconds, std::function<void()> done);
    void HangPhoto(eng::Transform* slot);

    TakePhoto takePhoto_;
    eng::Tween start_;
    eng::Ref<eng::SpriteRenderer> flashLight_Big, flashLight_Small;
};
