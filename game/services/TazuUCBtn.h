#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// The button that opens the user centre, every time it is pressed. Needs a UI button beside it.
class TazuUCBtn : public eng::MonoBehaviour {
public:
    void Start() override;
    static void Reflect(eng::FieldTable<TazuUCBtn>&) {}
};
