#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "game/interaction/MyCollButton.h"

// A room prop that opens the parts-assembly play overlay when it is clicked: the overlay is made
// from its template in front of the main camera and held in MyGlobal::Gameobj while the room's
// touch routing and camera pan rest; the back button closes it again.
class Clicktoshow : public eng::MonoBehaviour {
public:
    // Resource path of the overlay's template.
    std::string target;
    eng::Ref<MyCollButton> collButton;

    void Start() override;
    void Open();

    static void Reflect(eng::FieldTable<Clicktoshow>& t);
};
