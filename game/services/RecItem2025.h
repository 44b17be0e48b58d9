#pragma once
#include <string>

#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// A promotion item on the carousel's recommendation card: a tap logs its event and opens its
// store page.
class RecItem2025 : public eng::MonoBehaviour {
public:
    std::string eventName;
    std::string packageName;

    void BtnClick();

    static void Reflect(eng::FieldTable<RecItem2025>& t);
};
