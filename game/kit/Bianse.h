#pragma once
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/render/SpriteField.h"

// Steps the object's picture through All, wrapping, each time Changesp is called.
class Bianse : public eng::MonoBehaviour {
public:
    std::vector<eng::SpriteField> All;
    int index = 0;

    void Changesp();

    static void Reflect(eng::FieldTable<Bianse>& t) { t.Field("All", &Bianse::All).Field("index", &Bianse::index); }
};
