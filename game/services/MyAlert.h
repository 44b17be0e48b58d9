#pragma once
#include <string>
#include <vector>

#include "engine/core/FieldTableFwd.h"
#include "game/framework/CallBack.h"
#include "game/framework/MonoSingleton.h"

// The small alert-view plug-in: an alert of a title, a message and one or more buttons. The
// tapped button's index goes to the CallBack set when the alert was shown, on the main thread.
class MyAlert : public MonoSingleton<MyAlert> {
public:
    // The plug-in's proxy for one alert: it holds the callback that was current when the alert
    // showed, so a later alert cannot take over an earlier one's tap.
    class AlertViewCallback {
    public:
        explicit AlertViewCallback(::CallBack<int> handler) : alertHandler(std::move(handler)) {}
        void onButtonTapped(int index) const;

        ::CallBack<int> alertHandler;
    };

    static inline ::CallBack<int> CallBack;

    // strings: title, message and one or more buttons.
    static void ShowAlertDialog(const std::vector<std::string>& strings);

    void Init() override;
    static void Reflect(eng::FieldTable<MyAlert>&) {}
};
