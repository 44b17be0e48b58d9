/*
 * Hands an alert to the plug-in's view and carries the tapped button's index back to the callback,
 * moving from the plug-in's thread to the main one on the way.
 */
#include "game/services/MyAlert.h"

#include "game/framework/SdkWorker.h"
#include "game/services/StandInAlertView.h"
#include "game/services/StandInPlugins.h"

void MyAlert::Init() { eng::World::Current().DontDestroyOnLoad(gameObject()); }

void MyAlert::ShowAlertDialog(const std::vector<std::string>& strings) {
    if (strings.size() < 3) {
        eng::Debug::LogError("AlertView requires at least 3 strings");
        return;
    }
    // The length check above guarantees at least one button after the title and message.
    const std::vector<std::string> buttons(strings.begin() + 2, strings.end());
    AlertViewCallback proxy(CallBack);
    // The plug-in answers from its own thread; the tap reaches the game on the main thread.
    StandInAlertView::Show(strings[0], strings[1], buttons, [proxy](int index) {
        // Without a worker the tap is dropped, not run on the plug-in's thread.
        if (SdkWorker* thread = StandInPlugins::Thread()) thread->Report([proxy, index] { proxy.onButtonTapped(index); });
    });
}

void MyAlert::AlertViewCallback::onButtonTapped(int index) const {
    eng::Debug::Log("Button tapped: " + std::to_string(index));
    if (alertHandler) alertHandler(index);
}
