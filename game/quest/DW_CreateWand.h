#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// Marks the designer's wand object in scene data; it has no behaviour of its own.
class DW_CreateWand : public eng::MonoBehaviour {
public:
    static void Reflect(eng::FieldTable<DW_CreateWand>&) {}
};
