#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// A pin of the app map: a live pin bobs and, tapped without a drag, opens its app's store page;
// a pin of an app still to come takes no taps.
class MapItem : public eng::MonoBehaviour {
public:
    static constexpr float kBobHeight = 0.3f;
    static constexpr float kBobSeconds = 0.8f;

    std::string itemName;
    bool isDownload = false;

    void Start() override;
    void OnMouseUpAsButton() override;

    static void Reflect(eng::FieldTable<MapItem>& t);
};
