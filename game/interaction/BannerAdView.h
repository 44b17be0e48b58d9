#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// The stand-in network's banner on screen: a striped strip along the top edge, in the band the
// game's camera leaves free, so it covers no play. It takes no touches.
class BannerAdView : public eng::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "BannerAd";

    // A new, hidden banner that lives across scene loads.
    static BannerAdView* Create();
    // Full width, heightPixels high, at the top of the screen.
    void Place(float heightPixels);

    static void Reflect(eng::FieldTable<BannerAdView>&) {}
};
