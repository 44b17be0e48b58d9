#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteField.h"
#include "engine/render/SpriteRenderer.h"

// Eyes that blink now and then: a blink every 2 to 4 s, and one time in four straight after the
// last one, as eyes do.
class EyeBlink : public eng::MonoBehaviour {
public:
    static constexpr float kClosedTime = 0.2f;

    eng::Ref<eng::SpriteRenderer> eye_SR;
    eng::SpriteField closeEye_Spr;
    std::shared_ptr<eng::Sprite> openEye_Spr;
    bool isInited = false;

    void OnEnable() override;

    static void Reflect(eng::FieldTable<EyeBlink>& t);

private:
    eng::Routine BlinkLoop();
    void Show(const std::shared_ptr<eng::Sprite>& eye) {
        if (eye_SR) eye_SR->set_sprite(eye);
    }
};
