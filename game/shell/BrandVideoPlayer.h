#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

// Our stand-in for a video player: there is neither the brand video nor a decoder here. It is
// prepared on the frame after Prepare, then shows the brand's placeholder picture for `length`
// seconds and raises loopPointReached.
class BrandVideoPlayer : public eng::MonoBehaviour {
public:
    float length = 2;
    eng::Event<> loopPointReached;

    void Prepare();
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    void Play();
    // The picture's opacity (0 hides it until the first frame is shown).
    void SetAlpha(float alpha);

    void Update() override;

    static void Reflect(eng::FieldTable<BrandVideoPlayer>& t);

private:
    eng::Routine PrepareRoutine();

    bool prepared_ = false;
    bool playing_ = false;
    float elapsed_ = 0;
};
