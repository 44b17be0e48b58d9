/*
 * Runs the start scene from the brand video to the loading scene. Awake hides the UI objects;
 * Start hooks onto the video's end, plays it and sets up the user and ads services meanwhile.
 * OnAnimFin then brings up the screen and arms the button, whose click counts the start and loads
 * "Loading".
 */
#include "game/shell/Start_Anim.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/FieldTable.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/framework/AudioManager.h"
#include "game/framework/SaveReadInfo.h"
#include "game/interaction/SceneProperty.h"
#include "game/interaction/AdMobBannerAds.h"
#include "game/services/AdMobInterstitialAds.h"
#include "game/services/TazuUser.h"
#include "game/framework/MyFlurry.h"
#include "game/shell/ZentaroAnim.h"

namespace {

const eng::Color kPressedTint{0.78f, 0.78f, 0.78f, 1};

}  // namespace

void Start_Anim::Reflect(eng::FieldTable<Start_Anim>& t) {
    t.Field("startBtn", &Start_Anim::startBtn).Field("UIs", &Start_Anim::UIs);
}

void Start_Anim::Awake() {
    // Without a button or its "StartImg" child startSR stays empty, and presses then change no
    // colour.
    if (startBtn)
        if (eng::Transform* img = startBtn->transform()->Find("StartImg"))
            startSR.Reset(img->gameObject()->GetComponent<eng::SpriteRenderer>());
    for (const auto& ui : UIs)
        if (ui) ui->SetActive(false);
}

void Start_Anim::Start() {
    // The camera is looked up at each call and not captured here, so callers get the main camera
    // of that moment.
    SceneProperty::Instance()->SetMainCam_Func = [] { return eng::Camera::main(); };
    ZentaroAnim* video = ZentaroAnim::Instance();
    if (video) {
        // The handler is attached before playback begins, so the end of the video cannot be
        // missed.
        video->onAnimFin.Add(this, [this] { OnAnimFin(); });
        video->PlayAnim();
    } else {
        eng::Debug::LogError("Start_Anim: the start scene has no brand video");
    }
    TazuUser::DoInit();
    AdMobInterstitialAds::InitMobileAds();
    AdMobInterstitialAds::Instance()->InitInterstitialAds(1, false);
    AdMobBannerAds::Instance()->LoadBanner();
    // With no video nothing would raise onAnimFin, so the start screen is opened directly, after
    // the services have been set up.
    if (!video) OnAnimFin();
}

void Start_Anim::OnAnimFin() {
    if (!transform()->children().empty()) transform()->children().front()->gameObject()->SetActive(true);
    if (eng::Camera* cam = eng::Camera::main())
        if (auto* listener = cam->gameObject()->GetComponent<eng::AudioListener>()) listener->set_enabled(false);
    gameObject()->SetActive(true);
    ShowStartScreen();
}

void Start_Anim::ShowStartScreen() {
    AudioManager::Instance()->PlayMusic(SoundType::SelectRoom_Bg, true);
    for (const auto& ui : UIs)
        if (ui) ui->SetActive(true);
    if (!startBtn) return;
    startBtn->OnPressDown.Add(this, [this] {
        if (startSR) startSR->color = kPressedTint;
    });
    startBtn->OnPressUp.Add(this, [this] {
        // White is the neutral tint and brings back the picture's own colours.
        if (startSR) startSR->color = eng::Color::White();
    });
    startBtn->OnPressClick.Add(this, [this] { OnStartClick(); });
}

void Start_Anim::OnStartClick() {
    SaveReadInfo* save = SaveReadInfo::Instance();
    // Raised before CreateJson is called, so the save data already holds the new count by then.
    ++save->DataInfo().OpenGameTimes;
    MyFlurry::LogEvent("开始按钮");
    eng::World::Current().LoadScene("Loading");
    save->CreateJson();
}
