#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// The desktop's stand-in for a native alert: a panel with a title, a message and a row of
// buttons over a dimmed screen, above everything the game draws, so it takes every touch until
// a button is pressed. The press closes it and reports the button's index, in the order given.
class StandInAlertView : public eng::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "NativeAlert";

    static StandInAlertView* Show(const std::string& title, const std::string& message,
                                  const std::vector<std::string>& buttons, std::function<void(int index)> onPressed);

    static void Reflect(eng::FieldTable<StandInAlertView>&) {}

private:
    void Press(int index);
    std::function<void(int)> onPressed_;
};
