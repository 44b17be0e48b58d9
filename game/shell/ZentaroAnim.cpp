/*
 * Plays the brand video and reports its end through onAnimFin. PlayAnim prepares the object once,
 * then a coroutine waits for the player and reveals the picture. The video's end and a tap on "bg"
 * both lead to FinAnim.
 */
#include "game/shell/ZentaroAnim.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/time/Waits.h"
#include "engine/ui/Button.h"
#include "game/framework/FindHelper.h"

ZentaroAnim* ZentaroAnim::Instance() {
    if (ZentaroAnim* known = instance_.get()) return known;
    // The search covers the root objects of the active scene and not their children, so the
    // component has to sit on a root.
    if (eng::EngineScene* scene = eng::World::Current().activeScene())
        for (eng::Transform* root : scene->rootTransforms())
            if (auto* found = root->gameObject()->GetComponent<ZentaroAnim>()) {
                instance_.Reset(found);
                break;
            }
    return instance_.get();
}

void ZentaroAnim::PlayAnim() {
    Prepare();
    StartCoroutine(PlayRoutine());
}

eng::Routine ZentaroAnim::PlayRoutine() {
    // Also true when the player is gone, so the wait cannot hang; the check after it ends the
    // routine.
    auto prepared = [this] { return !videoPlayer || videoPlayer->isPrepared(); };
    co_await eng::WaitUntil(prepared);
    if (!videoPlayer) co_return;
    videoPlayer->Play();
    // The picture stays transparent for one frame after Play, so it appears once playback is under
    // way.
    co_await eng::NextFrame();
    if (videoPlayer) videoPlayer->SetAlpha(1);
}

void ZentaroAnim::Prepare() {
    // A second PlayAnim must not attach the handlers again, or one ending would raise onAnimFin
    // twice.
    if (isInit) return;
    isInit = true;
    gameObject()->SetActive(true);
    if (!eng::FindObjectOfType<eng::AudioListener>()) gameObject()->AddComponent<eng::AudioListener>();
    videoPlayer.Reset(GetComponentInChildren<BrandVideoPlayer>(true));
    if (!videoPlayer) {
        eng::Debug::LogError("ZentaroAnim: no video player under " + gameObject()->name());
        return;
    }
    videoPlayer->loopPointReached.Add(this, [this] { FinAnim(); });
    videoPlayer->SetAlpha(0);
    videoPlayer->Prepare();
    if (eng::Transform* bg = FindHelper::FindChild(transform(), "bg"))
        if (auto* button = bg->gameObject()->GetComponent<eng::Button>()) button->onClick.Add(this, [this] { FinAnim(); });
}

void ZentaroAnim::FinAnim() {
    // Hidden before the event, so listeners run with the video already out of the way.
    gameObject()->SetActive(false);
    onAnimFin.Invoke();
}
