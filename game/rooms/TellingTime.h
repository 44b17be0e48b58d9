#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/time/Routine.h"
#include "game/interaction/MyCollButton.h"

// A clock that tells the current time aloud when tapped, one recorded word after another
// ("now", the hour on a 12-hour dial, the minute, "am" or "pm"). Taps while it speaks are
// ignored. It carries its collider in scene data.
class TellingTime : public MyCollButton {
public:
    static constexpr const char* kClipPrefix = "time/en_sd_";

    bool isFinished = true;

    void Start() override;
    void TellTime();
    // A sentence cut short by the room going away leaves the clock ready for the next tap.
    void OnDisable() override;

    static std::vector<std::string> SpeakTime(int hour, int minute);
    static std::vector<std::string> GetSayNumber(int n);

    static void Reflect(eng::FieldTable<TellingTime>& t);

private:
    eng::Routine TellTime_Ienumer();
};
