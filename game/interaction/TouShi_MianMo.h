#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/TouShi.h"

// A face mask: put on a face it cannot be taken off; 3 s later it fades away in 1 s and comes
// back at its start place in its carried form.
class TouShi_MianMo : public TouShi {
public:
    eng::Ref<eng::SpriteRenderer> maskInFaceSR;
    eng::Ref<eng::GameObject> maskHold;

    void Start() override;
    void EnableColl(bool isInTou) override;
    void RebuildReset() override;

    static void Reflect(eng::FieldTable<TouShi_MianMo>& t);

private:
    eng::SpriteRenderer* MaskInFace();
    void SitOnFace();
    void FadeAndLeave();
};
