#pragma once
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "game/framework/SceneNameType.h"
#include "game/interaction/MyCollButton.h"

// A voice box: a tap switches it on or off; while on, its loudspeakers pulse every second, and
// they start again when its scene is shown again.
class PR_VoiceBox : public MyCollButton {
public:
    static constexpr const char* kPulseRoutine = "OpenVoiceBox";
    static constexpr float kPulseEvery = 1;

    // One loudspeaker and its punch.
    struct LaBaData {
        eng::Ref<eng::Transform> laBa_Tf;
        float duration = 0.6f;
        eng::Vector3 toScale{0.4f, 0.4f, 0};
        int vibrato = 18;

        static void Reflect(eng::FieldTable<LaBaData>& t);
    };

    bool isOpened = false;
    std::vector<LaBaData> laBas;
    SceneNameType nowSceneType = SceneNameType::None;

    void Start() override;
    eng::Routine OpenVoiceBox();

    static void Reflect(eng::FieldTable<PR_VoiceBox>& t);

private:
    void Toggle();
    void StartPulse();
    void Punch(size_t speaker);

    // Each speaker's resting scale and its running punch: a punch started on top of another would
    // take the swollen scale as its rest and leave the speaker that size.
    std::vector<eng::Vector3> restScales_;
    std::vector<eng::Tween> punches_;
};
