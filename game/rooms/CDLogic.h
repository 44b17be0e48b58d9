#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tween.h"
#include "game/framework/SoundType.h"
#include "game/interaction/MyCollButton.h"

class MusicManager;

// One record of the record player. Its first child is the tone arm; its second child turns by an
// authored tween animation while the record plays.
class CDLogic : public eng::MonoBehaviour {
public:
    static constexpr float kArmSeconds = 1;
    static constexpr float kArmUpDegrees = -90;

    eng::Ref<MusicManager> musicManager;
    eng::Ref<eng::Transform> zhizhen;
    eng::Ref<eng::TweenAnimation> tweener;
    SoundType soundType = SoundType::none;
    eng::Ref<MyCollButton> collButton;

    void Start() override;
    // The arm goes down onto the record, which then turns.
    void BeginMove();
    // The arm lifts and the record stops; back brings the room's music back.
    void EndMove(bool back);

    static void Reflect(eng::FieldTable<CDLogic>& t);

private:
    void OnClick();
    eng::Tween arm_;
};
