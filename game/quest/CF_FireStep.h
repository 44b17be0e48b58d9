#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/quest/CF_Drag.h"

// The fire under the dish: held down (it does not follow the finger), it fills the heat bar and
// browns the dish; full, it lets go, and a second later leaves with the bar.
class CF_FireStep : public CF_Drag {
public:
    static constexpr float kAwayY = 11;
    static constexpr float kBarHiddenY = -90;
    static constexpr float kBarShownY = 90;
    static constexpr float kMoveSeconds = 1;
    static constexpr float kFullWait = 1;

    eng::Ref<eng::Image> img;
    float speed = 0.4f;
    float startLPosY = 0;

    void DragMove() override {}
    void OnTouchDrag() override;

    static void Reflect(eng::FieldTable<CF_FireStep>& t);

protected:
    // The sprites that fade in as the dish bakes; asked once, at set-up.
    virtual std::vector<eng::SpriteRenderer*> BakedSprites() const = 0;
    // What the finished baking changes on the dish beyond the baked sprites.
    virtual void Baked() = 0;

private:
    void SetUp() override;
    void MouseDown();
    void MouseUp();
    void Finished();
    void SetRate(float rate);
    eng::RectTransform* BarHolder() const;

    eng::Ref<eng::ParticleSystem> par;
    float rateOverTime = 0;
    std::vector<eng::Ref<eng::SpriteRenderer>> baked_;
    bool full_ = false;
};
