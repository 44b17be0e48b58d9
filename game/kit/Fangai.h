#pragma once
#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"

// A marker the scene data carries on some props; it does nothing.
class Fangai : public eng::MonoBehaviour {
public:
    static void Reflect(eng::FieldTable<Fangai>&) {}
};
