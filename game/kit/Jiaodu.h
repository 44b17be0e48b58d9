#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Math.h"
#include "engine/core/MonoBehaviour.h"

// A prop that jumps to another of its preset angles each time Changeangle is called.
class Jiaodu : public eng::MonoBehaviour {
public:
    std::vector<eng::Vector3> all;
    int index = 0;

    void Changeangle();

    static void Reflect(eng::FieldTable<Jiaodu>& t) { t.Field("all", &Jiaodu::all).Field("index", &Jiaodu::index); }
};
