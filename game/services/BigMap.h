#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// The map of the maker's other apps. It never opens: the panel stays empty.
class BigMap : public eng::MonoBehaviour {
public:
    void ShowBigMap() {}

    static void Reflect(eng::FieldTable<BigMap>&) {}
};
