/*
 * A press flips isOpened and starts or stops one named routine that punches every speaker's scale
 * once a second. Start fills restScales_ and punches_ in step with laBas, so the list must keep
 * its length and order from then on. CloseLoading restarts the routine if the box's own scene is
 * shown while isOpened is set.
 */
#include "game/magic/PR_VoiceBox.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/time/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/MyEvent.h"
#include "game/interaction/MyGlobal.h"

void PR_VoiceBox::LaBaData::Reflect(eng::FieldTable<LaBaData>& t) {
    t.Field("laBa_Tf", &LaBaData::laBa_Tf)
        .Field("duration", &LaBaData::duration)
        .Field("toScale", &LaBaData::toScale)
        .Field("vibrato", &LaBaData::vibrato);
}

void PR_VoiceBox::Reflect(eng::FieldTable<PR_VoiceBox>& t) {
    t.Inherit<MyCollButton>();
    t.Field("isOpened", &PR_VoiceBox::isOpened).Field("laBas", &PR_VoiceBox::laBas);
}

void PR_VoiceBox::Start() {
    MyCollButton::Start();
    nowSceneType = MyGlobal::Instance()->ActiveScene_Enum;
    // A speaker without a transform still gets an entry, so that one index fits all three lists.
    for (const LaBaData& speaker : laBas)
        restScales_.push_back(speaker.laBa_Tf ? speaker.laBa_Tf->localScale() : eng::Vector3(1));
    punches_.resize(laBas.size());
    // The pulse is a routine of the box, so it ends when the scene is hidden; it comes back with it.
    MyEvent::Instance()->CloseLoading.Add(this, [this](SceneNameType scene) {
        if (scene == nowSceneType && isOpened && gameObject()->activeInHierarchy()) StartPulse();
    });
    OnPressClick.Add(this, [this] { Toggle(); });
}

// Switched off, the punches already running finish; switched on, a pulse starts at once.
void PR_VoiceBox::Toggle() {
    if (isOpened) StopCoroutine(kPulseRoutine);
    else StartPulse();
    isOpened = !isOpened;
}

void PR_VoiceBox::StartPulse() {
    // Stopped first, so that a restart while the routine still runs cannot leave two of them
    // pulsing.
    StopCoroutine(kPulseRoutine);
    StartCoroutine(kPulseRoutine, OpenVoiceBox());
}

void PR_VoiceBox::Punch(size_t speaker) {
    eng::Transform* t = laBas[speaker].laBa_Tf.get();
    if (!t) return;
    // The default punch lasts 0.6 s and is over before the next second; one can still be running
    // after a quick off and on, or with a longer duration.
    punches_[speaker].Kill();
    t->set_localScale(restScales_[speaker]);
    const LaBaData& d = laBas[speaker];
    punches_[speaker] = eng::DOPunchScale(t, d.toScale, d.duration, d.vibrato, 1);
}

eng::Routine PR_VoiceBox::OpenVoiceBox() {
    while (true) {
        for (size_t i = 0; i < laBas.size(); ++i) Punch(i);
        co_await eng::WaitForSeconds(kPulseEvery);
    }
}
