#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// A recommended-app card: the room carousels call BtnClick when its slot is tapped, and a card
// that is a button of its own opens the same store page on a tap; both through the parents' gate.
class RecItem2025 : public eng::MonoBehaviour {
public:
    std::string appleId;
    std::string packageName;
    std::string eventName;

    void BtnClick();
    void Start() override;

    static void Reflect(eng::FieldTable<RecItem2025>& t);
};
