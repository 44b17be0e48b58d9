#pragma once
#include <functional>

#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"

namespace eng {
class GameObject;
}

// The stand-in network's full-screen ad: a picture over the whole screen, above everything the
// game draws, so it takes every touch, with a close button in the top right corner. A press on
// the button removes the ad and tells the network, as a child closing a real ad would.
class InterstitialAdView : public eng::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "InterstitialAd";
    static constexpr const char* kCloseName = "Close";

    // A new ad on screen; onClose runs once, when the close button is pressed.
    static InterstitialAdView* Show(std::function<void()> onClose);

    static void Reflect(eng::FieldTable<InterstitialAdView>&) {}

private:
    void Close();
    std::function<void()> onClose_;
};
