#pragma once
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "game/interaction/MyCollButton.h"

// Two hands that knock the mix, one knock a tap, in the order flapType gives, until flapCount
// knocks are done; the dish changes a little with every knock. A hand is busy for half a second
// from the start of its knock; a tap meanwhile knocks nothing.
class CF_KneadStep : public MyCollButton {
public:
    ENG_NESTED_ENUM(FlapHandType, int, lHand, rHand)

    static constexpr float kEnterY = 7;
    static constexpr float kEnterSeconds = 1;
    static constexpr float kProgressDelay = 0.2f;
    static constexpr float kProgressSeconds = 0.2f;

    eng::Ref<eng::Transform> lZhua;
    eng::Ref<eng::Transform> rZhua;
    std::vector<FlapHandType> flapType{FlapHandType::lHand, FlapHandType::rHand};
    int nextFlapIndex = 0;
    int flapCount = 8;
    float upLPosY = 5;
    float downLPosY = 0;
    bool lFin = true;
    bool rFin = true;
    int nowFlapCount = 0;
    bool isFin = false;
    eng::Event<> onFin;

    void Start() override;

    static void Reflect(eng::FieldTable<CF_KneadStep>& t);

protected:
    // The dish as the kneading starts.
    virtual void SetUpDish() = 0;
    // Starts the dish's change to a share p (0..1) of the knocks: kProgressDelay seconds after the
    // tap, over kProgressSeconds.
    virtual void ShowProgress(float p) = 0;
    // What the kneading used up leaves the dish.
    virtual void HideUsedUp() = 0;

private:
    eng::Routine Flap();
    void Finish();
    bool& FreeFlag(FlapHandType hand) { return hand == FlapHandType::lHand ? lFin : rFin; }
};
