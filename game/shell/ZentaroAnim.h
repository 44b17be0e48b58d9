#pragma once
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/shell/BrandVideoPlayer.h"

// The brand video of the start scene: it plays once through the video player among its
// children; a tap on its child button "bg" ends it early. onAnimFin is raised either way.
class ZentaroAnim : public eng::MonoBehaviour {
public:
    eng::Event<> onAnimFin;
    eng::Ref<BrandVideoPlayer> videoPlayer;
    bool isInit = false;

    static ZentaroAnim* Instance();
    void PlayAnim();
    void FinAnim();

    static void Reflect(eng::FieldTable<ZentaroAnim>&) {}

private:
    void Prepare();
    eng::Routine PlayRoutine();

    static inline eng::Ref<ZentaroAnim> instance_;
};
