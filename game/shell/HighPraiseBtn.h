#pragma once
#include "engine/core/FieldTableFwd.h"
#include "engine/core/MonoBehaviour.h"

// The rating button: a UI button, or else a collider button, opens the app's store page.
class HighPraiseBtn : public eng::MonoBehaviour {
public:
    void Start() override;

    static void Reflect(eng::FieldTable<HighPraiseBtn>&) {}
};
